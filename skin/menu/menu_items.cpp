/*
 * Appends items to a menu list, cutting each text to 31 characters and giving a sub-menu item an
 * empty child list instead of a command.
 */
#include "skin/menu/menu_items.h"

#include "foundation/settings/language.h"

namespace orvane::skin {

MenuItem& CMenuItemList::AppendItem(int id, std::u16string_view text, MenuItemFlags flags, int icon,
                                    int caption)
{
    MenuItem& item = items_.emplace_back();
    item.text = text.substr(0, MenuItem::kMaxTextLength);
    item.flags = flags;
    item.icon = icon;
    item.caption = caption;
    // The new list points back to this one, which therefore has to outlive it; the item's id stays
    // 0.
    if (flags.Has(MIF_SUBMENU))
        item.submenu = std::make_unique<CMenuItemList>(this);
    else
        item.id = id;
    return item;
}

MenuItem& CMenuItemList::AppendItemById(int id, MenuItemFlags flags, int icon, int caption)
{
    return AppendItem(id, foundation::LoadResStringShared(id), flags, icon, caption);
}

} // namespace orvane::skin
