#pragma once

#include "browser/list/browser_list_view.h"
#include "skin/menu/menu_items.h"

namespace orvane::browser {

enum class MenuOption : std::uint32_t {
    /// The items go into a submenu of their own, which ends with Back.
    Submenu = 0x2,
    /// With `OtherLook`: the list shows its details, so the icons are on offer.
    ShowsDetails = 0x10000,
    AddGpsPosition = 0x20000,
    OtherLook = 0x40000,
};
using MenuOptions = Flags<MenuOption>;

/// Appends the commands of a group, such as `CMD_SEND_TO` or `CMD_SORT`. A caption becomes their header.
void AddCommandSubmenu(skin::CMenuItemList& menu, int group, std::u16string_view caption, int image,
                       MenuOptions options);

// Each shows a menu over the owner, and answers the command chosen or 0.
int ShowMainMenu(skin::CControl& owner, catalog::BrowseMode mode, ViewLook look);
int ShowItemMenu(skin::CControl& owner, const catalog::CItem& item, catalog::BrowseMode mode);
int ShowActionsMenu(skin::CControl& owner);

} // namespace orvane::browser
