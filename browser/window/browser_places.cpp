// How the browser goes from place to place.

#include "browser/command_ids.h"
#include "browser/window/browser_window.h"
#include "catalog/items/early_picture.h"
#include "catalog/settings/camera_folders.h"
#include "foundation/files/file_utils.h"
#include "platform/system/camera.h"
#include "skin/controls/tab_control.h"

namespace orvane::browser {

using namespace catalog;
using skin::kNoItem;

namespace {

struct Tab {
    int command;
    int image;
};

constexpr Tab kHomeTab{CMD_HOME, 0};
constexpr Tab kBrowseTab{CMD_BROWSE, 1};
constexpr Tab kActionsTab{CMD_ACTIONS, 2};
constexpr Tab kUpTab{CMD_UP, 4};
constexpr Tab kMenuTab{CMD_MENU, 5};
constexpr Tab kCameraTab{CMD_CAMERA, 6};

std::vector<Tab> ListTabs(BrowseMode mode)
{
    if (mode != BROWSE_HOME)
        return {kHomeTab, kUpTab, kActionsTab, kMenuTab};
    if (platform::HasCamera())
        return {kBrowseTab, kCameraTab, kMenuTab};
    return {kBrowseTab, kMenuTab};
}

/// The place that a folder or album entry leads to.
BrowseMode GetModeInside(const CItem& item, BrowseMode listed_in)
{
    if (!item.IsFolder())
        return BROWSE_ALBUM;
    return listed_in == BROWSE_FAVORITES ? BROWSE_FAVORITE_FOLDER : BROWSE_FOLDER;
}

} // namespace

void CBrowserWnd::OpenPath(std::u16string_view command_line)
{
    const std::u16string_view path = WithoutQuotes(command_line);
    if (IsAlbumFile(path)) {
        ShowAlbumFile(path);
        return;
    }
    const FolderAndName target = !path.empty() && foundation::IsDirectory(path)
                                     ? FolderAndName{std::u16string(path)}
                                     : SplitPath(path);
    if (target.folder.empty() || !foundation::IsDirectory(target.folder)) {
        // Home is where Up leads back to from a place that was reached without a step of its own, such as the
        // folder of a photo just taken.
        SwitchMode(BROWSE_HOME, {}, PushHistory::Yes);
        return;
    }
    // The picture comes first: the loader would decode its thumbnail and its neighbours' meanwhile.
    SwitchMode(BROWSE_FOLDER, target.folder, PushHistory::No, ThumbnailScan::Later);
    opened_from_command_line_ = ShowPictureByName(target.name);
    // It has been taken by now, if it is ever going to be.
    if (context_.early_picture)
        context_.early_picture->Drop();
    if (!opened_from_command_line_) {
        Invalidate();
        ScanVisibleRange();
    }
}

void CBrowserWnd::ShowAlbumFile(std::u16string_view path)
{
    // Without a history, Up leads to the album's folder with the album selected.
    SwitchMode(BROWSE_ALBUM, path);
    if (settings_.flags.Has(BrowserFlag::SlideShowForAlbums))
        StartSlideShow();
}

void CBrowserWnd::SwitchMode(BrowseMode mode, std::u16string_view path, PushHistory push, ThumbnailScan scan)
{
    Place place{mode, std::u16string(path)};
    if (mode != list_view_->GetMode())
        RebuildMenuBar(mode);
    if (push == PushHistory::Yes)
        history_.push_back({place_, list_view_->GetFirstSelected(), list_view_->GetScrollPosition()});

    const std::u16string child = GetChildBeingLeft(place_, place);
    FillList(std::move(place), scan);
    SelectByName(child);
}

void CBrowserWnd::RebuildMenuBar(BrowseMode mode)
{
    if (!menu_bar_)
        return;
    menu_bar_->DeleteAllTabs();
    int position = 0;
    for (const Tab& tab : ListTabs(mode))
        menu_bar_->AddTab(position++, tab.command, tab.image);
    menu_bar_->Invalidate();
}

int CBrowserWnd::SelectByName(std::u16string_view name)
{
    const int index = name.empty() ? kNoItem : items_.FindByName(name);
    if (index != kNoItem)
        list_view_->SetSelection(index);
    return index;
}

void CBrowserWnd::OpenEntry(int index)
{
    const CItem* const item = items_.GetItem(index);
    if (!item)
        return;
    if (place_.mode == BROWSE_HOME)
        SwitchMode(static_cast<BrowseMode>(index), {}, PushHistory::Yes);
    else if (item->IsPicture())
        ShowPicture(index, viewer::Animate::Yes);
    else
        SwitchMode(GetModeInside(*item, place_.mode), item->GetPath(), PushHistory::Yes);
}

bool CBrowserWnd::Back()
{
    if (history_.empty()) {
        const std::optional<Place> parent = GetParentPlace(place_);
        if (parent)
            SwitchMode(parent->mode, parent->path);
        return parent.has_value();
    }
    const HistoryEntry entry = std::move(history_.back());
    history_.pop_back();
    SwitchMode(entry.place.mode, entry.place.path);
    // The folder that was left is selected already, and by its name, which holds when the list has changed.
    if (list_view_->GetFirstSelected() == kNoItem)
        list_view_->SetSelection(entry.selected);
    list_view_->ScrollTo(entry.scroll_position);
    list_view_->Invalidate();
    return true;
}

void CBrowserWnd::GoHome()
{
    history_.clear();
    SwitchMode(BROWSE_HOME);
}

void CBrowserWnd::ShowPickedFolder(std::u16string_view folder, bool with_subfolders)
{
    history_.clear();
    SwitchMode(with_subfolders ? BROWSE_PICKED_TREE : BROWSE_PICKED_FOLDER, folder);
}

void CBrowserWnd::TakePhoto()
{
    const auto photo = platform::SHCameraCapture(GetCameraFolder(0).value_or(u""));
    if (!photo)
        return;
    const FolderAndName target = SplitPath(*photo);
    SwitchMode(BROWSE_FOLDER, target.folder);
    if (ShowPictureByName(target.name))
        return_mode_ = BROWSE_HOME;
}

} // namespace orvane::browser
