// How a picture comes into the viewer and leaves it, with its pages or its frames.

#include "catalog/items/item.h"
#include "foundation/device/wait_cursor.h"
#include "foundation/files/path.h"
#include "foundation/settings/language.h"
#include "imaging/image_buffer.h"
#include "platform/system/clock.h"
#include "platform/text/format.h"
#include "platform/window/screen.h"
#include "skin/controls/text_control.h"
#include "skin/window/skin_window.h"
#include "viewer/animation/zoom_open_animation.h"
#include "viewer/notes/notes_commands.h"
#include "viewer/string_ids.h"
#include "viewer/web/web_picture_loader.h"
#include "viewer/window/adjust_pane.h"
#include "viewer/window/picture_window.h"
#include "viewer/window/progress_bar.h"

#include <cmath>

namespace orvane::viewer {

using namespace catalog;
using namespace platform;
using namespace skin;

namespace {

constexpr double kZoomTolerance = 0.001;

constexpr int kFirstFrameMs = 100;
constexpr int kShortestFrameMs = 40;
constexpr int kHiddenPollMs = 1000;

bool IsAnimation(const CItem& entry)
{
    const ItemLock lock = LockItemPicture(entry);
    const imaging::CImageBuffer* const picture = lock.ImageWithPixels();
    return picture && picture->GetState().Has(imaging::ImageStateFlag::Animated);
}

} // namespace

void CPictureWnd::SetSlideShow(CSlideShow* slide_show)
{
    slide_show_ = slide_show;
    if (slide_show)
        StopWebPicture();
    else
        OfferPagesOrFrames();
}

void CPictureWnd::ShowEntry(CItem* entry)
{
    SetProgress(-1);
    const bool is_another = entry != entry_;
    LeaveEntry(entry);
    entry_ = entry;
    if (entry && is_another) {
        view_->SetColorAdjust(entry->GetColorAdjust());
        if (adjust_pane_)
            adjust_pane_->ShowValues(view_->GetColorAdjust());
        for (CTextCtrl* text : notes_texts_)
            text->SetText(entry->GetPath());
    }
    if (is_another)
        LoadNotes();
    // A picture from the web is decoded here whole, as soon as it is shown, and played if it is an animation.
    if (entry && !slide_show_ && foundation::IsWebAddress(entry->GetPath()))
        OpenWebPicture();
    OfferPagesOrFrames();
    TellIfUnreadable();
}

void CPictureWnd::OpenEntry(CItem* entry)
{
    // Even the same entry is left first: its view is about to be set up from what has been stored.
    LeaveEntry(nullptr);
    ShowPane(kHideAllPanes, Animate::No);
    ShowEntry(entry);
    view_is_stale_ = !LentImage(view_->GetSource(), 0);
    // Asking for the picture is what finds out that its file cannot be read.
    TellIfUnreadable();
    view_->ResetView();
    view_->Invalidate();
}

void CPictureWnd::OpenWithZoomAnimation(CItem* entry, const Rect& thumbnail)
{
    // The screen may have changed its size since the viewer was last displayed.
    Layout(GetWindow()->GetClientRect());
    const bool has_picture = entry && ZoomOutOfThumbnail(*entry, thumbnail);
    OpenEntry(entry);
    if (has_picture && GetPane(IDC_PANE_ONOPEN) && !slide_show_)
        ShowPane(IDC_PANE_ONOPEN, Animate::No);
    GetWindow()->SwitchRoot(this, Visible::Yes, UpdateNow::Yes);
}

bool CPictureWnd::ZoomOutOfThumbnail(const CItem& entry, const Rect& thumbnail)
{
    const LentImage picture(view_->GetSource(), 0);
    if (!picture)
        return false;
    const CViewTransform target(view_->GetRect(), view_->GetSource()->GetInfo(0));
    CZoomOpenAnimation animation(*picture, entry.GetColorAdjust(), thumbnail,
                                 {target.GetContentViewRect(), target.GetRotation()});
    GetWindow()->RunAnimation(animation, kFrameMs);
    return true;
}

void CPictureWnd::LeaveEntry(const CItem* next)
{
    StopWebPicture();
    if (!entry_ || entry_ == next)
        return;
    StoreViewState();
    LetGoOfEntry();
}

void CPictureWnd::ReloadEntry()
{
    StopWebPicture();
    CItem* const entry = entry_;
    if (!entry)
        return;
    // What the view holds is what has just been taken back, and is not to be stored again.
    LetGoOfEntry();
    OpenEntry(entry);
}

void CPictureWnd::LetGoOfEntry()
{
    // The picture of an entry is its first page, to the next visit and to everybody else.
    if (std::exchange(page_, 0) != 0) {
        entry_->FreeImageIfIdle(LockSlot::Picture);
        entry_->SetState(ItemState::FullSize, false);
    }
    entry_ = nullptr;
    view_is_stale_ = was_turned_ = was_zoomed_ = false;
}

void CPictureWnd::LoadNotes()
{
    CNotesCanvas& notes = view_->GetNotes();
    const std::vector<std::uint8_t> blob = entry_ ? entry_->GetNotes() : std::vector<std::uint8_t>();
    notes.AttachAndLoad(GetWindow()->GetHandle(), blob);
    if (entry_)
        notes.SetCapacity(entry_->GetNotesRoom());
}

void CPictureWnd::ReloadNotes()
{
    LoadNotes();
    view_->GetNotes().OnCommand(CMD_NOTES_END_EDITING);
    view_->Invalidate();
}

void CPictureWnd::StoreViewState()
{
    entry_->SetColorAdjust(view_->GetColorAdjust());
    // Notes that could not be read stay as they are stored, for a later version to read.
    if (view_->GetNotes().IsModified())
        entry_->SetNotes(view_->GetNotes().SaveToBuffer());
    if (view_is_stale_)
        return;
    const int rotation = entry_->GetViewState().rotation;
    if (was_turned_ && rotation != ViewState::kAutoLandscapeLeft &&
        rotation != ViewState::kAutoLandscapeRight)
        entry_->SetRotation(view_->GetRotation());
    StoreZoom();
}

void CPictureWnd::StoreZoom()
{
    const double zoom = view_->GetTransform().GetRequestedZoom();
    const double stored = entry_->GetViewState().zoom;
    // A mode replaces only a factor that the user has gone back on, which would otherwise stay for good.
    const bool is_worth_storing = zoom > kZoomTolerance || (was_zoomed_ && stored > 0);
    if (is_worth_storing && std::abs(zoom - stored) > kZoomTolerance)
        entry_->SetZoom(static_cast<float>(zoom));
}

// The view is otherwise left as it is: the sharper version comes while the user is zooming in.
void CPictureWnd::OnPictureLoaded()
{
    if (std::exchange(view_is_stale_, false))
        view_->ResetView();
    view_->Invalidate();
    OfferPagesOrFrames();
}

// Otherwise the screen would stay black, or show the thumbnail of a file that is gone, and say nothing.
void CPictureWnd::TellIfUnreadable()
{
    if (!entry_ || !entry_->IsPicture() || slide_show_ || !entry_->HasError() ||
        !entry_->GetPictureSize().IsEmpty())
        return;
    const std::u16string text = Format(foundation::LoadResString(IDS_CANNOT_SHOW), entry_->GetName());
    for (CTextCtrl* notes : notes_texts_)
        notes->SetText(text);
    // The buttons shown on opening give way; a tap brings the tools.
    if (current_pane_ == kNoPane || current_pane_ == IDC_PANE_ONOPEN)
        ShowPane(IDC_PANE_NOTES, Animate::No);
}

void CPictureWnd::SetProgress(int percent)
{
    if (!progress_bar_)
        return;
    if (percent >= 0)
        progress_bar_->SetPos(percent);
    progress_bar_->Show(percent >= 0);
}

void CPictureWnd::OfferPagesOrFrames()
{
    const bool is_offered = entry_ && !slide_show_;
    if (CControl* pages = GetPane(IDC_PANE_PAGES)) {
        UpdatePageInfo();
        pages->Show(is_offered && entry_->GetPageCount() > 1);
    }
    if (is_offered && !web_picture_ && IsAnimation(*entry_))
        OpenWebPicture();
}

void CPictureWnd::UpdatePageInfo()
{
    CControl* const pages = GetPane(IDC_PANE_PAGES);
    auto* const text = pages ? pages->FindById<CTextCtrl>(IDC_PAGE_INFO) : nullptr;
    if (text && entry_)
        text->SetText(Format(u"%d\\%d", page_ + 1, entry_->GetPageCount()));
}

bool CPictureWnd::GoToPage(int delta)
{
    if (!entry_ || entry_->GetPageCount() <= 1)
        return false;
    const int page = page_ + delta;
    if (page < 0 || page >= entry_->GetPageCount()) {
        MessageBeep();
        return false;
    }
    const foundation::CWaitCursor wait_cursor;
    const bool is_decoded = DecodePage(page);
    if (is_decoded)
        page_ = page;
    UpdatePageInfo();
    view_->SetState(IVF_SHARP, {}, Redraw::No);
    Invalidate();
    Update();
    return is_decoded;
}

bool CPictureWnd::DecodePage(int page)
{
    // A decode that is under way would put the first page back when it ends.
    host_.StopLoader();
    const foundation::StreamPtr stream = entry_->OpenStream();
    const ItemLock lock = LockItemPicture(*entry_);
    imaging::ImageLoadOptions options;
    if (!stream || !lock.Image() ||
        lock.Image()->LoadFrame(*stream, entry_->GetName(), &options, page) != imaging::IMG_OK)
        return false;
    entry_->SetState(ItemState::FullSize, true);
    return true;
}

void CPictureWnd::OpenWebPicture()
{
    StopWebPicture();
    web_picture_ = CWebPictureLoader::Open(*entry_);
    if (web_picture_)
        web_picture_timer_ = SetTimer(TIMER_WEBPICTURE, kFirstFrameMs);
}

void CPictureWnd::OnWebPictureTimer()
{
    if (!web_picture_)
        return;
    if (!IsDisplayed()) {
        web_picture_timer_ = SetTimer(TIMER_WEBPICTURE, kHiddenPollMs);
        return;
    }

    const Milliseconds start = GetTickCount();
    const FrameResult result = web_picture_->DecodeStep(host_.GetViewerSettings());
    if (result != FrameResult::Ended) {
        Invalidate();
        Update();
    }
    if (result != FrameResult::Next) {
        StopWebPicture();
        return;
    }
    const int left = web_picture_->GetFrameDelay() - static_cast<int>(GetTickCount() - start);
    web_picture_timer_ = SetTimer(TIMER_WEBPICTURE, std::max(left, kShortestFrameMs));
}

void CPictureWnd::StopWebPicture()
{
    KillTimer(web_picture_timer_);
    web_picture_.reset();
}

} // namespace orvane::viewer
