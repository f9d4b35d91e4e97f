#pragma once

#include "platform/base/color.h"
#include "platform/base/geometry.h"

// Any thread may ask these.

namespace orvane::platform {

enum SystemMetric {
    SM_CXSCREEN,
    SM_CYSCREEN,
    /// The border unit: 2 when the screen's shorter side was 480 or more at the start, else 1.
    SM_CXBORDER,
    SM_CYBORDER,
    SM_CXICON,
    SM_CYICON,
    SM_CXSMICON,
    SM_CYSMICON,
    SM_CXVSCROLL,
    SM_CYHSCROLL,
};

int GetSystemMetrics(SystemMetric metric);

Size GetScreenSize();
/// `count` times `SM_CXBORDER`.
int BorderUnits(int count = 1);

inline constexpr int kScreenBitsPerPixel = 16;

inline constexpr int COLOR_SCROLLBAR = 0;
inline constexpr int COLOR_BACKGROUND = 1;
inline constexpr int COLOR_ACTIVECAPTION = 2;
inline constexpr int COLOR_INACTIVECAPTION = 3;
inline constexpr int COLOR_MENU = 4;
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWFRAME = 6;
inline constexpr int COLOR_MENUTEXT = 7;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_CAPTIONTEXT = 9;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_STATIC = 25;
inline constexpr int COLOR_STATICTEXT = 26;
/// May be added to an index, and changes nothing.
inline constexpr int SYS_COLOR_INDEX_FLAG = 0x40000000;

/// Black for an unknown index.
ColorRef GetSysColor(int index);

} // namespace orvane::platform
