/*
 * Answers questions about sizes and colours. Sizes come from the `WindowSystem`'s screen, and
 * those of borders, icons and scroll bars are multiples of its border unit, so they grow together;
 * colours are a fixed table.
 */
#include "platform/window/metrics.h"

#include "platform/window/detail/window_system.h"

namespace orvane::platform {

int GetSystemMetrics(SystemMetric metric)
{
    switch (metric) {
    case SM_CXSCREEN:
        return GetScreenSize().width;
    case SM_CYSCREEN:
        return GetScreenSize().height;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return BorderUnits();
    case SM_CXICON:
    case SM_CYICON:
        // 32 pixels with a border unit of 1, and 64 with a unit of 2.
        return BorderUnits(32);
    case SM_CXSMICON:
    case SM_CYSMICON:
        return BorderUnits(16);
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return BorderUnits(13);
    }
    // Reached only by a value that is none of the enumerators, since the switch handles each of
    // them.
    return 0;
}

Size GetScreenSize()
{
    return detail::GetWindowSystem().screen.GetSize();
}

int BorderUnits(int count)
{
    return count * detail::GetWindowSystem().screen.GetBorderUnit();
}

/// They follow the default skin's theme, so that native windows look like a part of it.
ColorRef GetSysColor(int index)
{
    // The flag is masked off first, so 0x40000005 finds the same colour as `COLOR_WINDOW`, which
    // is 5.
    switch (index & ~SYS_COLOR_INDEX_FLAG) {
    case COLOR_BACKGROUND:
    case COLOR_STATIC:
        return Rgb(16, 20, 24);
    case COLOR_WINDOW:
        return Rgb(24, 28, 33);
    case COLOR_MENU:
    case COLOR_BTNFACE:
    case COLOR_INACTIVECAPTION:
        return Rgb(49, 53, 58);
    case COLOR_WINDOWFRAME:
    case COLOR_BTNSHADOW:
    case COLOR_SCROLLBAR:
        return Rgb(74, 77, 82);
    case COLOR_GRAYTEXT:
        return Rgb(123, 130, 140);
    case COLOR_WINDOWTEXT:
    case COLOR_MENUTEXT:
    case COLOR_BTNTEXT:
    case COLOR_STATICTEXT:
        return Rgb(239, 240, 242);
    case COLOR_HIGHLIGHT:
    case COLOR_ACTIVECAPTION:
        return Rgb(90, 166, 255);
    case COLOR_HIGHLIGHTTEXT:
    case COLOR_CAPTIONTEXT:
        return Rgb(8, 20, 33);
    default:
        return Rgb(0, 0, 0);
    }
}

} // namespace orvane::platform
