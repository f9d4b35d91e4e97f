#pragma once

namespace orvane::platform {

struct OsVersion {
    int major = 0;
    int minor = 0;
    int build = 0;
};

/// The version of the device's system, not the desktop's.
constexpr OsVersion GetVersionEx()
{
    return {.major = 5, .minor = 1, .build = 14847};
}

} // namespace orvane::platform
