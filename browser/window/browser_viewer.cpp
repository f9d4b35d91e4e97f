// How the browser opens and leaves the viewer, and what it does for it and for the slide show meanwhile.

#include "browser/command_ids.h"
#include "browser/window/browser_window.h"
#include "browser/window/menus.h"
#include "foundation/settings/language.h"
#include "platform/window/screen.h"
#include "skin/window/skin_window.h"
#include "viewer/slideshow/slide_show.h"
#include "viewer/window/picture_window.h"

namespace orvane::browser {

using namespace catalog;
using namespace skin;
using viewer::Animate;
using viewer::SlideShowState;

// Moves between the list and the viewer, and runs the slide show on top of the viewer. The picture
// window is created on first use, kept afterwards, and swapped with the browser as the frame's
// root. Opening a picture sets the viewer index and quiets a thumbnail scan; leaving stops the
// loader, lets go of the entry and starts the scan again. Loader results arrive as commands and go
// first to the picture window, then to the slide show, which is destroyed from here once it has
// stopped.
bool CBrowserWnd::IsViewerShown() const
{
    return picture_window_ && picture_window_->IsDisplayed();
}

// picture_source_ must exist by now; ConnectLoader creates it. A failed creation leaves
// picture_window_ null, so the next call tries again.
bool CBrowserWnd::EnsurePictureWindow()
{
    if (picture_window_)
        return true;
    picture_window_ = viewer::CreatePictureWnd(*this, *this);
    if (!picture_window_)
        return false;
    picture_window_->SetImageSource(&*picture_source_);
    picture_source_->SetMoveHandler(
        [this] { picture_window_->ShowEntry(picture_source_->GetCurrentItem()); });
    return true;
}

void CBrowserWnd::ShowPicture(int index, Animate animate)
{
    const int count = items_.GetCount();
    const int selected = GetSelectedIndex();
    // Previous and next wrap around: with five entries, previous from 0 gives 4 and next from 4
    // gives 0. In an empty list they give -1 and 0, for which there is no item, and the method
    // returns below.
    if (index == kPreviousEntry)
        index = selected > 0 ? selected - 1 : count - 1;
    else if (index == kNextEntry)
        index = selected + 1 < count ? selected + 1 : 0;
    else if (index >= count)
        index = selected;
    CItem* const item = items_.GetItem(index);
    if (!item || !EnsurePictureWindow())
        return;

    SetViewerIndex(index);
    // Just a thumbnail scan is interrupted, and without waiting, so that opening is not held up by
    // a decode.
    if (loader_.GetMode() == LoaderMode::Scanning)
        loader_.Stop(foundation::Wait::No);
    if (animate == Animate::Yes) {
        // An entry without a rectangle in the list starts its zoom from an empty one.
        const Rect thumbnail = list_view_->GetItemRect(index, ItemPart::Image).value_or(Rect{});
        picture_window_->OpenWithZoomAnimation(item, thumbnail);
    } else {
        picture_window_->OpenEntry(item);
        GetWindow()->SwitchRoot(picture_window_.get(), Visible::Yes, UpdateNow::Yes);
    }
}

bool CBrowserWnd::ShowPictureByName(std::u16string_view name)
{
    const int index = SelectByName(name);
    if (index != kNoItem && items_.GetItem(index)->IsPicture())
        ShowPicture(index, Animate::No);
    // Tells whether the viewer is up, so a name that is a folder, or a window that could not be
    // created, gives false when it was not up before.
    return IsViewerShown();
}

void CBrowserWnd::LetGoOfViewedEntry()
{
    // The slide show goes first, as it was built on a reference to the picture window.
    slide_show_.reset();
    if (picture_window_)
        picture_window_->LeaveEntry(nullptr);
}

void CBrowserWnd::LeaveViewer()
{
    if (!IsViewerShown())
        return;
    StopLoader();
    LetGoOfViewedEntry();
    // The exchange stands first so that the flag is cleared whatever the setting says: a later
    // return from the viewer is then an ordinary one.
    if (std::exchange(opened_from_command_line_, false) &&
        settings_.flags.Has(BrowserFlag::CloseViewerAfter)) {
        // Posted rather than sent, so that this call returns before the window starts to close.
        GetWindow()->PostMessage(platform::WM_CLOSE);
        return;
    }
    // Used once: after TakePhoto it holds the home mode, and the list is refilled before it is
    // shown.
    if (const std::optional<BrowseMode> mode = std::exchange(return_mode_, {}))
        SwitchMode(*mode);
    GetWindow()->SwitchRoot(this, Visible::Yes, UpdateNow::No);
    ScanVisibleRange();
}

bool CBrowserWnd::OnViewerCommand(const Command& command)
{
    switch (command.id) {
    case CMD_SLIDESHOW:
    case viewer::CMD_START_SLIDESHOW:
        StartSlideShow();
        return true;
    case viewer::CMD_STOP_SLIDESHOW:
        StopSlideShow();
        return true;
    case viewer::CMD_LEAVE_VIEWER:
        LeaveViewer();
        return true;
    case CMD_ITEM_LOADED:
        // The command was posted, so its item may have left the list since; IndexOf then gives
        // kNoItem, which OnItemLoaded ignores.
        OnItemLoaded(items_.IndexOf(ItemIdFromParam(command.data)));
        return true;
    case CMD_LOAD_PROGRESS:
        OnLoadProgress(static_cast<int>(command.data));
        return true;
    default:
        return false;
    }
}

void CBrowserWnd::OnItemLoaded(int index)
{
    if (!picture_window_ || index == kNoItem)
        return;
    picture_window_->SetProgress(kLoadEnded);
    if (items_.GetItem(index) == picture_window_->GetEntry())
        picture_window_->OnPictureLoaded();
    if (slide_show_)
        slide_show_->OnItemLoaded(index);
    // The show may have stopped itself in the call above. It is destroyed here, after its own
    // method has returned.
    DropEndedSlideShow();
}

void CBrowserWnd::OnLoadProgress(int percent)
{
    // A negative value means that loading has ended and goes through for any item. Other values
    // count just for the viewed one: 40 percent for entry 6 is ignored while the viewer is at 5.
    if (picture_window_ && (percent < 0 || (IsViewerShown() && loader_.GetCurrentItem() == GetViewerIndex())))
        picture_window_->SetProgress(percent);
    if (picture_window_ && percent < 0)
        picture_window_->TellIfUnreadable();
    if (slide_show_ && percent < 0)
        slide_show_->OnLoadEnded();
}

platform::LResult CBrowserWnd::OnMessage(platform::MessageId message, platform::WParam wparam,
                                         platform::LParam lparam)
{
    // A timer message that arrives after the show has been dropped goes to the base class like any
    // other.
    if (message != platform::WM_TIMER || wparam != viewer::TIMER_SLIDESHOW || !slide_show_)
        return CControl::OnMessage(message, wparam, lparam);
    slide_show_->OnTimer();
    DropEndedSlideShow();
    return 1;
}

void CBrowserWnd::StartSlideShow()
{
    if (items_.GetCount() < 2) {
        platform::MessageBeep();
        return;
    }
    if (!EnsurePictureWindow())
        return;
    // An existing show is reused and set running again.
    if (!slide_show_)
        slide_show_ = std::make_unique<viewer::CSlideShow>(*this, *picture_window_, *this);
    slide_show_->SetState(SlideShowState::Running);
    // A list of folders alone has nothing to show.
    if (slide_show_->GetState() == SlideShowState::Stopped)
        platform::MessageBeep();
    DropEndedSlideShow();
}

void CBrowserWnd::StopSlideShow()
{
    if (slide_show_)
        slide_show_->SetState(SlideShowState::Stopped);
    DropEndedSlideShow();
}

void CBrowserWnd::DropEndedSlideShow()
{
    if (slide_show_ && slide_show_->GetState() == SlideShowState::Stopped)
        slide_show_.reset();
}

void CBrowserWnd::FreeDistantPictures(std::size_t bytes_wanted)
{
    FreeImageMemory(bytes_wanted, MemoryLevel::DistantPictures);
}

void CBrowserWnd::AppendSubmenu(CMenuItemList& menu, int command)
{
    AddCommandSubmenu(menu, command, foundation::LoadResString(command), kNoMenuIcon, MenuOption::Submenu);
}

void CBrowserWnd::AppendCommands(CMenuItemList& menu, int command)
{
    AddCommandSubmenu(menu, command, foundation::LoadResString(command), kNoMenuIcon, {});
}

void CBrowserWnd::RunPictureCommand(int command)
{
    const int index = GetViewerIndex();
    const CItem* const item = items_.GetItem(index);
    if (!item)
        return;
    // The command may delete the item, so its id is kept and the pointer is not used afterwards.
    // If the entry survives at another position, the viewer index follows it.
    const ItemId id = item->GetId();
    OnItemAction(command, index);
    if (const int now_at = items_.IndexOf(id); now_at != kNoItem)
        SetViewerIndex(now_at);
    else
        ShowPictureNear(index);
}

// The viewer's picture has been deleted or moved away.
void CBrowserWnd::ShowPictureNear(int index)
{
    // After a removal the next entry has moved up to the same index, so that is tried first. If
    // the last of five went, index 4 is empty and 3 is tried. When neither is a picture, the
    // viewer closes.
    for (const int candidate : {index, index - 1}) {
        if (const CItem* item = items_.GetItem(candidate); item && item->IsPicture()) {
            ShowPicture(candidate, Animate::No);
            return;
        }
    }
    LeaveViewer();
}

} // namespace orvane::browser
