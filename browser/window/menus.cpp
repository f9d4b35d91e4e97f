/*
 * Builds the popup menus of the list and its entries and answers the command chosen; running it is
 * left to the caller. Each Show function fills a menu that lives for the one call, picking the
 * items by browse mode, look and kind of entry, and then tracks it over the owner. Grouped
 * commands come from one table, filtered by group and by option flags, so the same rows serve as a
 * submenu or directly in a menu. The sort group also reads the present order from the browser's
 * settings, so it can be built only while a browser exists.
 */
#include "browser/window/menus.h"

#include "browser/command_ids.h"
#include "browser/window/browser_window.h"
#include "foundation/settings/language.h"
#include "imaging/formats/format_registry.h"
#include "skin/menu/popup_menu.h"
#include "skin/string_ids.h"

namespace orvane::browser {

using namespace catalog;
using namespace skin;

namespace {

// Cells of a skin's icon strip.
constexpr int kGroupImage = 2;
constexpr int kHeaderImage = 14;

struct Row {
    int group;
    int command;
    int image = kNoMenuIcon;
    /// The row is there only with these.
    MenuOptions needs = {};
};

// The table is scanned from top to bottom, so the rows of a group appear in the menu in the order
// they have here. A new command needs only a row, unless it depends on a state that no
// `MenuOption` expresses yet.
constexpr Row kRows[] = {
    {CMD_UPLOAD_TO, CMD_UPLOAD_FLICKR, 2},
    {CMD_UPLOAD_TO, CMD_UPLOAD_FACEBOOK, 2},
    {CMD_SEND_TO, CMD_SEND_IRDA, 0},
    {CMD_SEND_TO, CMD_SEND_BLUETOOTH, 1},
    {CMD_SEND_TO, CMD_SEND_EMAIL, 2},
    {CMD_SEND_TO, CMD_SEND_MMS, 2},
    {CMD_EDIT, CMD_EDIT_NOTES, 1},
    {CMD_EDIT, CMD_ADD_GPS_POSITION, 1, MenuOption::AddGpsPosition},
    {CMD_EDIT, CMD_RESET_ITEM, 1},
    {CMD_SAVE, CMD_SAVE_AS, 12},
    {CMD_SAVE, CMD_SET_TO_CONTACT, 13},
    {CMD_SAVE, CMD_SET_AS_HOME_SCREEN, 17},
    {CMD_FILE, CMD_COPY_TO_FOLDER, 0},
    {CMD_FILE, CMD_MOVE_TO_FOLDER, 1},
    {CMD_FILE, CMD_RENAME, 2},
    {CMD_FILE, CMD_DELETE, 2},
    {CMD_SORT, CMD_SORT_NAME},
    {CMD_SORT, CMD_SORT_DATE},
    {CMD_SORT, CMD_SORT_SIZE},
    {CMD_OPTIONS, CMD_SETTINGS},
};

// Any key other than size or date counts as name, so exactly one row of the sort group gets the
// check mark.
int GetPresentSortCommand()
{
    const SortKey key = GetBrowser()->GetSettings().GetSortOrder().key;
    if (key == SortKey::Size)
        return CMD_SORT_SIZE;
    return key == SortKey::Date ? CMD_SORT_DATE : CMD_SORT_NAME;
}

/// A submenu under its own name.
void AddGroup(CMenuItemList& menu, int group, MenuOptions options = {}, int image = kNoMenuIcon)
{
    AddCommandSubmenu(menu, group, foundation::LoadResString(group), image, options | MenuOption::Submenu);
}

// Goes by the name alone and does not open the file. It compares the default extension of the
// format found, not the name's own, so another extension registered for that format counts too. A
// name without a known format is no JPEG.
bool IsJpeg(const CItem& item)
{
    const imaging::ImageFormatEntry* const format = imaging::GetImageFormatEntry(item.GetName());
    return format && format->default_extension == u"jpg";
}

// Decides both whether the place can be added to the favorites and, with two more modes, whether
// the other look is on offer.
bool IsOneFolder(BrowseMode mode)
{
    return mode == BROWSE_DEVICE || mode == BROWSE_FOLDER || mode == BROWSE_PICKED_TREE ||
           mode == BROWSE_PICKED_FOLDER;
}

void AddListCommands(CMenuItemList& menu, BrowseMode mode, ViewLook look)
{
    if (IsOneFolder(mode))
        menu.AppendItemById(CMD_ADD_FAVORITE);
    menu.AppendItemById(CMD_CREATE_ALBUM);
    menu.AppendItemById(CMD_SLIDESHOW);
    AddGroup(menu, CMD_SORT, {}, kGroupImage);

    // `ShowsDetails` has no effect without `OtherLook`. A folder shown with details sets both, and
    // the submenu then offers `CMD_VIEW_ICONS`; in an album's list `OtherLook` is missing, so no
    // look is offered.
    MenuOptions options;
    options.Set(MenuOption::OtherLook,
                IsOneFolder(mode) || mode == BROWSE_CAMERAROLL || mode == BROWSE_FAVORITE_FOLDER);
    options.Set(MenuOption::ShowsDetails, look == ViewLook::Details);
    AddGroup(menu, CMD_OPTIONS, options, kGroupImage);
}

void AddPictureCommands(CMenuItemList& menu, const CItem& picture)
{
    for (const int group : {CMD_SEND_TO, CMD_UPLOAD_TO, CMD_FILE, CMD_SAVE})
        AddGroup(menu, group);
    // The flag lets the row of `CMD_ADD_GPS_POSITION` through. For other formats the submenu keeps
    // just the notes and the reset.
    AddGroup(menu, CMD_EDIT, IsJpeg(picture) ? MenuOption::AddGpsPosition : MenuOptions{});
    if (IsJpeg(picture))
        menu.AppendItemById(CMD_LOCATE_ON_MAP);
    menu.AppendItemById(CMD_PROPERTIES);
}

void AddFolderCommands(CMenuItemList& menu, BrowseMode mode)
{
    // Entries of the Home screen get only the two commands at the end. Among the favorites,
    // removing takes the place of adding, since the entry is one already.
    if (mode != BROWSE_HOME) {
        AddGroup(menu, CMD_UPLOAD_TO);
        AddGroup(menu, CMD_FILE);
        menu.AppendItemById(mode == BROWSE_FAVORITES ? CMD_DELETE_FAVORITE : CMD_ADD_FAVORITE);
    }
    menu.AppendItemById(CMD_PROPERTIES);
    menu.AppendItemById(CMD_RESET_ITEM);
}

} // namespace

void AddCommandSubmenu(CMenuItemList& menu, int group, std::u16string_view caption, int image,
                       MenuOptions options)
{
    const bool is_submenu = options.Has(MenuOption::Submenu);
    // Everything below goes into `list`, which is either the new item's submenu or the caller's
    // own menu. The icon is used only for the submenu's item.
    CMenuItemList& list = is_submenu ? *menu.AppendItemById(group, MIF_SUBMENU, image).submenu : menu;
    if (!caption.empty())
        list.AppendItem(0, caption, MIF_HEADER, kHeaderImage);
    if (group == CMD_OPTIONS && options.Has(MenuOption::OtherLook))
        list.AppendItemById(options.Has(MenuOption::ShowsDetails) ? CMD_VIEW_ICONS : CMD_VIEW_DETAILS);

    // Outside the sort group, 0 means that no row is to be checked, and the browser is not asked.
    const int checked = group == CMD_SORT ? GetPresentSortCommand() : 0;
    for (const Row& row : kRows) {
        if (row.group == group && options.Has(row.needs))
            list.AppendItemById(row.command, row.command == checked ? MIF_CHECKED : MenuItemFlags{},
                                row.image);
    }
    if (is_submenu)
        list.AppendItemById(IDS_BACK, MIF_BACK);
}

int ShowMainMenu(CControl& owner, BrowseMode mode, ViewLook look)
{
    CPopupMenu menu;
    // These two modes list places rather than pictures, so sorting, albums and the slide show are
    // left out.
    if (mode == BROWSE_HOME || mode == BROWSE_FAVORITES) {
        menu.GetItems().AppendItemById(CMD_SETTINGS);
        menu.GetItems().AppendItemById(CMD_DELETE_CACHE);
    } else {
        AddListCommands(menu.GetItems(), mode, look);
    }
    return menu.Track(&owner);
}

int ShowItemMenu(CControl& owner, const CItem& item, BrowseMode mode)
{
    CPopupMenu menu;
    if (item.IsPicture())
        AddPictureCommands(menu.GetItems(), item);
    else
        AddFolderCommands(menu.GetItems(), mode);
    return menu.Track(&owner);
}

int ShowActionsMenu(CControl& owner)
{
    CPopupMenu menu;
    AddGroup(menu.GetItems(), CMD_SEND_TO);
    AddGroup(menu.GetItems(), CMD_UPLOAD_TO);
    // Without `Submenu` the file commands stand directly in this menu, below the two submenus, and
    // the empty caption leaves out their header.
    AddCommandSubmenu(menu.GetItems(), CMD_FILE, {}, kNoMenuIcon, {});
    return menu.Track(&owner);
}

} // namespace orvane::browser
