#pragma once

#include "platform/base/geometry.h"

#include <cstdint>

namespace orvane::platform {

using MessageId = std::uint32_t;
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

/// Names a window. Handles are never reused, so one that outlives its window is harmless: calls with it do
/// nothing.
struct WindowHandle {
    std::uint32_t id = 0;

    constexpr explicit operator bool() const { return id != 0; }
    friend constexpr bool operator==(const WindowHandle&, const WindowHandle&) = default;
};

using WindowProcedure = LResult (*)(WindowHandle window, MessageId message, WParam wparam, LParam lparam);

struct Message {
    WindowHandle window;
    MessageId message = 0;
    WParam wparam = 0;
    LParam lparam = 0;
    /// The tick at which it was queued.
    std::uint32_t time = 0;
    /// Where the stylus last was, on the screen.
    Point point;
};

constexpr int LowWord(std::uintptr_t word)
{
    return static_cast<int>(word & 0xFFFF);
}
constexpr int HighWord(std::uintptr_t word)
{
    return static_cast<int>(word >> 16 & 0xFFFF);
}
constexpr WParam MakeWParam(int low, int high)
{
    return (static_cast<WParam>(low) & 0xFFFF) | (static_cast<WParam>(high) & 0xFFFF) << 16;
}
constexpr LParam MakeLParam(int low, int high)
{
    return static_cast<LParam>(MakeWParam(low, high));
}

constexpr LParam ToLParam(Point point)
{
    return MakeLParam(point.x, point.y);
}
constexpr LParam ToLParam(Size size)
{
    return MakeLParam(size.width, size.height);
}
constexpr LParam ToLParam(WindowHandle window)
{
    return window.id;
}
template <typename T>
LParam ToLParam(T* pointer)
{
    return reinterpret_cast<LParam>(pointer);
}

constexpr Point PointFrom(LParam lparam)
{
    return {static_cast<std::int16_t>(LowWord(lparam)), static_cast<std::int16_t>(HighWord(lparam))};
}
constexpr Size SizeFrom(LParam lparam)
{
    return {LowWord(lparam), HighWord(lparam)};
}
constexpr WindowHandle WindowFrom(LParam lparam)
{
    return {static_cast<std::uint32_t>(lparam)};
}

/// The pointer that a parameter or a result carries.
template <typename T>
T* PointerFrom(LParam word)
{
    return reinterpret_cast<T*>(word); // NOLINT(performance-no-int-to-ptr): the word was made by ToLParam
}

} // namespace orvane::platform
