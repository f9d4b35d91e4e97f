#pragma once

#include "platform/window/types.h"

#include <string>
#include <vector>

namespace orvane::platform {

struct MenuItem {
    /// 0, with no submenu, makes a separator.
    int id = 0;
    std::u16string text;
    bool enabled = true;
    bool checked = false;
    std::vector<MenuItem> submenu;

    bool IsSeparator() const { return id == 0 && submenu.empty(); }
};

using Menu = std::vector<MenuItem>;

/// Shows the menu at a point of the screen, or as near to it as fits, until the user chooses. Answers the
/// item's id, or 0 when the menu was dismissed. The owner is first sent `WM_INITMENUPOPUP`, and keeps the
/// focus.
int TrackPopupMenu(Menu menu, Point at, WindowHandle owner);

} // namespace orvane::platform
