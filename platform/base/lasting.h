#pragma once

namespace orvane::platform {

/// The program's one `T`, made at first use and never destroyed: an abandoned thread may still use it while
/// the program exits.
template <typename T>
T& Lasting()
{
    static T* const object = new T();
    return *object;
}

} // namespace orvane::platform
