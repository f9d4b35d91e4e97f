// What the browser does with commands, and with what the user does to its list.

#include "browser/command_ids.h"
#include "browser/options/options_dialog.h"
#include "browser/properties/properties_dialog.h"
#include "browser/string_ids.h"
#include "browser/window/browser_window.h"
#include "browser/window/menus.h"
#include "catalog/records/cache_cleanup.h"
#include "foundation/device/screen_utils.h"
#include "foundation/settings/language.h"
#include "platform/window/metrics.h"
#include "platform/window/screen.h"
#include "shell/dialogs/progress.h"
#include "skin/controls/tab_control.h"
#include "skin/dialogs/message_box.h"
#include "skin/window/skin_window.h"
#include "viewer/not_implemented.h"
#include "viewer/tools/clip_picture_dialog.h"
#include "viewer/tools/picture_targets.h"
#include "viewer/web/map_location.h"
#include "viewer/window/picture_window.h"

namespace orvane::browser {

using namespace catalog;
using namespace platform;
using namespace skin;
using viewer::ReportNotImplemented;

namespace {

// Anything but Yes counts as a refusal.
bool Confirm(int question)
{
    return ShowMessageBoxById(IDS_APP_TITLE, question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void DeleteCachesWithProgress()
{
    const auto progress = shell::CreateProgress(0, shell::ProgressBars::One);
    // There may be no progress window; the caches are deleted all the same.
    if (progress)
        progress->SetText(shell::PROGRESS_TEXT_TITLE, foundation::LoadResString(CMD_DELETE_CACHE));
    DeleteAllCaches(progress.get());
}

} // namespace

// Answers true when the command has been dealt with. Ids that are not the browser's own go on to
// `OnViewerCommand`, but not while a scan fills the list.
bool CBrowserWnd::OnCommand(const Command& command)
{
    // Also during a scan, which keeps it for later.
    if (command.id == CMD_SETTINGS_NOT_KEPT) {
        TellSettingsNotKept(static_cast<ErrorCode>(command.data));
        return true;
    }
    // Every command ends here during a scan and is reported as handled, even when it is dropped.
    if (filling_) {
        OnCommandWhileFilling(command);
        return true;
    }
    switch (command.id) {
    case IDOK:
    case CMD_CLOSE:
        // Posted, so the window closes from the message loop after this handler has returned.
        GetWindow()->PostMessage(WM_CLOSE);
        return true;
    case CMD_HOME:
        GoHome();
        return true;
    case CMD_UP:
        Back();
        return true;
    case CMD_BROWSE:
    case CMD_BROWSE_DEVICE:
        BrowseDevice();
        return true;
    case CMD_MENU:
        RunMainMenu();
        return true;
    case CMD_CAMERA:
        TakePhoto();
        return true;
    case CMD_ACTIONS:
    case CMD_ACTIONS_CLOSE:
        ShowActionsBar(command.id == CMD_ACTIONS);
        return true;
    case CMD_ACTION:
        RunActionsMenu();
        return true;
    case CMD_ADD_FAVORITE:
        // The place on show is found through the owner of its first entry. An empty list gives
        // null, which `AddToFavorites` ignores.
        AddToFavorites(items_.GetCount() > 0 ? items_.GetItem(0)->GetOwner() : nullptr);
        return true;
    case CMD_VIEW_DETAILS:
    case CMD_VIEW_ICONS:
        SetViewLook(command.id == CMD_VIEW_ICONS ? ViewLook::Icons : ViewLook::Details);
        return true;
    case CMD_CREATE_ALBUM:
        ReportNotImplemented();
        return true;
    case CMD_SORT_NAME:
        SortList(SortKey::Name);
        return true;
    case CMD_SORT_DATE:
        SortList(SortKey::Date);
        return true;
    case CMD_SORT_SIZE:
        SortList(SortKey::Size);
        return true;
    case CMD_DELETE_CACHE:
        DeleteCacheFiles();
        return true;
    case CMD_SETTINGS:
        RunOptions();
        // `RunOptions` has stopped the loader, so the visible entries are scanned again whether or
        // not the dialog was accepted.
        ScanVisibleRange();
        return true;
    case CMD_LOADER_PROGRESS:
        // Redraws the entry the loader is at, then goes on to refresh the visible ones as the next
        // command does.
        RedrawEntry(loader_.GetCurrentItem());
        [[fallthrough]];
    case CMD_REFRESH_VISIBLE:
        RefreshVisible();
        return true;
    case CMD_FOLDER_THUMB_READY:
        // The command carries the id of the item, not its index, because the list may have changed
        // since it was posted.
        RedrawEntry(items_.IndexOf(ItemIdFromParam(command.data)));
        return true;
    default:
        return OnViewerCommand(command);
    }
}

// Only the commands that leave the place are taken up during a scan; the others are dropped, not
// kept.
void CBrowserWnd::OnCommandWhileFilling(const Command& command)
{
    if (command.id != IDOK && command.id != IDCLOSE && command.id != CMD_HOME && command.id != CMD_UP)
        return;
    // It comes again, and runs, once the scan has unwound.
    filling_->is_aborted = true;
    PostCommand(command);
}

// Runs a command of the item menu on one entry, both for the list and for the Properties dialog.
// An index without an entry answers false, so the methods called from here can rely on the entry
// being there when they start.
bool CBrowserWnd::OnItemAction(int command, int index)
{
    CItem* const item = items_.GetItem(index);
    if (!item)
        return false;
    switch (command) {
    case CMD_ADD_FAVORITE:
        AddToFavorites(item);
        return true;
    case CMD_DELETE_FAVORITE:
        DeleteFavorite(index);
        return true;
    case CMD_RESET_ITEM:
        ResetItem(index);
        return true;
    case CMD_LOCATE_ON_MAP:
        viewer::LocateOnMap(*item);
        return true;
    case CMD_SET_TO_CONTACT:
        SetToContact(index);
        return true;
    case CMD_SET_AS_HOME_SCREEN:
        SetAsHomeScreen(index);
        return true;
    case CMD_PROPERTIES:
        // The dialog can come back into this method for the same index, for example to reset the
        // item.
        RunPropertiesDlg(GetActiveView(), *this, index);
        return true;
    case CMD_SAVE_AS:
    case CMD_RENAME:
    case CMD_ADD_GPS_POSITION:
    case CMD_EDIT_NOTES:
        ReportNotImplemented();
        return true;
    default:
        // The rest are commands for a selection; here the selection is this entry alone.
        return DoSelectionCommand(command, {index});
    }
}

void CBrowserWnd::SetToContact(int index)
{
    constexpr Size kContactFrame{120, 160};
    // The target is set before the dialog runs. Nothing is done with the picture when the dialog
    // is not accepted.
    viewer::ClipResult clip{.target = {BorderUnits(kContactFrame.width), BorderUnits(kContactFrame.height)}};
    if (viewer::RunClipPictureDlg(*this, index, CMD_SET_TO_CONTACT, clip))
        viewer::SetPictureToContact(*this, *items_.GetItem(index), clip);
}

void CBrowserWnd::SetAsHomeScreen(int index)
{
    constexpr int kWallpaperTransparency = 180;
    const Size screen = GetScreenSize();
    // The wallpaper covers the screen below or above the task bar, not under it: a screen of 240 x
    // 320 with a bar of 26 gives a target of 240 x 294.
    viewer::ClipResult clip{.target = {screen.width, screen.height - foundation::GetTaskBarHeight()},
                            .transparency = kWallpaperTransparency};
    if (viewer::RunClipPictureDlg(*this, index, CMD_SET_AS_HOME_SCREEN, clip))
        viewer::SetAsTodayWallpaper(*this, *items_.GetItem(index), clip);
}

// Answers 1 for a tap, Return or a hold, which it handles itself, and 0 for other notifications of
// the list. Those of other controls go to the base class.
LResult CBrowserWnd::OnNotify(NotifyHeader& notification)
{
    if (notification.id != IDC_LIST)
        return CControl::OnNotify(notification);
    // Opening an entry would clear the list under the scan that is filling it.
    if (filling_)
        return 0;
    switch (notification.code) {
    case LVNX_SCROLL:
        // Waits until scrolling has stopped, so that entries that only pass by are not scanned.
        if (static_cast<ListScrollNotify&>(notification).phase == ScrollPhase::Stopped)
            ScanVisibleRange();
        return 0;
    case LVNX_TAP:
    case LVNX_RETURN:
        Update();
        OpenEntry(static_cast<NMLISTVIEW&>(notification).item);
        return 1;
    case LVNX_HOLD:
        OnHold(static_cast<NMLISTVIEW&>(notification).item);
        return 1;
    default:
        return 0;
    }
}

void CBrowserWnd::RunOptions()
{
    // The loader's thread decodes with these settings, which the dialog changes as plain words.
    StopLoader();
    // The sensor setting is applied only when the dialog was accepted and the device is not marked
    // as having no sensor.
    if (RunOptionsDlg(GetActiveView(), settings_, viewer_settings_) &&
        !settings_.flags.Has(BrowserFlag::GSensorAbsent))
        ApplyGSensorSetting();
}

void CBrowserWnd::OnHold(int index)
{
    list_view_->CancelPress();
    const CItem* const item = items_.GetItem(index);
    // The entry is selected before its menu opens, so the user sees which one the menu is for.
    if (item)
        list_view_->SetSelection(index);
    // The item menu is not offered while the list has checkboxes, nor where the hold met no entry.
    if (!item || list_view_->GetScrollFlags().Has(SVF_CHECKBOXES)) {
        MessageBeep();
        return;
    }
    // 0 means that the menu was closed without a choice.
    if (const int command = ShowItemMenu(*this, *item, place_.mode)) {
        Update();
        OnItemAction(command, index);
    }
}

void CBrowserWnd::ShowActionsBar(bool show)
{
    // A skin may have no actions bar, and then nothing changes. Otherwise it and the menu bar take
    // turns: one is shown while the other is hidden.
    if (!actions_bar_)
        return;
    list_view_->SetScrollFlags(show ? ScrollFlags{} : SVF_CHECKBOXES, SVF_CHECKBOXES, Redraw::Yes);
    actions_bar_->Show(show);
    if (menu_bar_)
        menu_bar_->Show(!show);
}

void CBrowserWnd::RunMainMenu()
{
    if (const int command = ShowMainMenu(*this, place_.mode, list_view_->GetViewLook()))
        PostCommand({command});
}

void CBrowserWnd::RunActionsMenu()
{
    if (CollectSelection().empty()) {
        MessageBeep(1);
    } else if (const int command = ShowActionsMenu(*this)) {
        DoSelectionCommand(command);
        // The bar closes after a command has been chosen, whatever came of it. Leaving the menu
        // without a choice keeps the bar open.
        PostCommand({CMD_ACTIONS_CLOSE});
    }
}

void CBrowserWnd::SetViewLook(ViewLook look)
{
    // The loader is stopped first: a thumbnail it was using would not be idle and would keep its
    // old size.
    StopLoader();
    // Has to be read before the look changes, or there would be nothing to compare the new cell
    // with.
    const Size cell = list_view_->GetImageSize();
    list_view_->SetViewLook(look);
    // A thumbnail is cut to its cell, and is never scaled when it is drawn.
    if (list_view_->GetImageSize() != cell) {
        for (CItem* item : items_.GetEntries()) {
            if (item->IsPicture())
                item->FreeImageIfIdle(LockSlot::Thumbnail);
        }
    }
    ScanVisibleRange();
}

void CBrowserWnd::AddToFavorites(const CItem* place)
{
    // Only places can be favourites; a null or a picture is ignored.
    if (place && !place->IsPicture())
        favorites_.Add(place->GetPath());
}

void CBrowserWnd::DeleteFavorite(int index)
{
    // The entry leaves the list only if the favourites are on show and did hold its path, so the
    // list and the stored favourites stay in step.
    if (place_.mode != BROWSE_FAVORITES || !favorites_.Remove(items_.GetItem(index)->GetPath()))
        return;
    RemoveEntry(index);
    ScanVisibleRange();
}

void CBrowserWnd::DeleteCacheFiles()
{
    if (!Confirm(IDS_CONFIRM_DELETE_CACHE))
        return;
    // Stopped before the caches go, so that the loader's thread is not at work on the entries
    // while they are cleared.
    StopLoader();
    DeleteCachesWithProgress();
    // Deleting the files is not enough: each entry also holds cached data of its own, which has to
    // go with them.
    for (CItem* item : items_.GetEntries())
        item->ClearCache(ForgetCache::Yes);
    list_view_->Invalidate();
    ScanVisibleRange();
}

void CBrowserWnd::ResetItem(int index)
{
    // The question is only whether the notes go too: a No still takes back how the picture is shown.
    constexpr Flags<ResetGroup> kViewing{ResetGroup::Zoom, ResetGroup::Position, ResetGroup::Rotation,
                                         ResetGroup::ColorAdjust, ResetGroup::Thumbnail};
    // The id is kept across the message box instead of the pointer: messages run while it is open,
    // and the entry may have moved or gone by the time it is answered. An answer other than Yes or
    // No leaves the item as it is.
    const ItemId id = items_.GetItem(index)->GetId();
    const int answer = ShowMessageBoxById(IDS_APP_TITLE, IDS_CONFIRM_RESET_ITEM, MB_YESNO | MB_ICONQUESTION);
    CItem* const item = answer == IDYES || answer == IDNO ? items_.Find(id) : nullptr;
    if (!item)
        return;
    StopLoader();
    // Yes clears the item's cache with `ForgetCache::Yes`. No resets only the groups of `kViewing`
    // for a picture, and clears the cache of any other entry with `ForgetCache::No`.
    if (answer == IDYES)
        item->ClearCache(ForgetCache::Yes);
    else if (item->IsPicture())
        item->Reset(kViewing);
    else
        item->ClearCache(ForgetCache::No);
    // From the viewer's Properties: the viewer would store its picture's state again when it is left.
    if (picture_window_ && picture_window_->GetEntry() == item)
        picture_window_->ReloadEntry();
    list_view_->Invalidate();
    // Leaving the viewer brings the thumbnails up to date; until then the loader is the viewer's.
    if (!IsViewerShown())
        ScanVisibleRange();
}

} // namespace orvane::browser
