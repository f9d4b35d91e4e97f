/*
 * Drives a slide show from one timer and the loader's callbacks. A tick moves to the next picture
 * when that one is decoded; otherwise it may leave the timer unarmed, and running with a zero
 * timer means waiting for the loader, whose callbacks then advance or arm a short retry. Each
 * advance moves the host's viewer index, requests the picture after it, runs the transition and
 * arms the timer again. The next index is not stored here but asked for anew from the current
 * viewer index.
 */
#include "viewer/slideshow/slide_show.h"

#include "catalog/items/item_list.h"
#include "foundation/device/keep_awake.h"
#include "foundation/device/wait_cursor.h"
#include "foundation/text/debug_trace.h"
#include "platform/system/random.h"
#include "skin/controls/button.h"
#include "skin/list/item_loader.h"
#include "skin/menu/popup_menu.h"
#include "viewer/animation/slide_transition.h"
#include "viewer/slideshow/slide_menu.h"
#include "viewer/window/picture_window.h"

namespace orvane::viewer {

using catalog::Exchange;
using foundation::DebugTrace;
using imaging::TransitionEffect;

namespace {

// It is also the upper bound of the delay in `ArmTimer`; at 320 hours it still fits an int.
constexpr int kPausedMs = 1'152'000'000;
/// After a failed decode, until the show looks again at what it is waiting for.
constexpr int kRetryMs = 100;

// The hour is left out, so seeds run from 0 to 216939; 10 minutes, 5 seconds and 250 ms give 250 +
// 60 * 605 = 36550.
void SeedFromClock()
{
    const platform::SystemTime now = platform::GetSystemTime();
    platform::SeedRand(now.milliseconds + 60 * (now.second + 60 * now.minute));
}

void KeepScreenOn(bool on)
{
    foundation::SetKeepAwake(on);
    foundation::SetBacklightAlwaysOn(on);
}

} // namespace

CSlideShow::CSlideShow(IViewerHost& host, CPictureWnd& viewer, skin::CControl& timer_owner)
    : host_(host), viewer_(viewer), timer_owner_(timer_owner), order_(host.GetItems(), settings_)
{
    // `order_` was built while `settings_` still held its defaults; the stored values arrive only
    // here. The copy taken next tells the destructor whether there is anything to save.
    settings_.Serialize(Exchange::Load);
    saved_settings_ = settings_;
    audio_.Serialize(Exchange::Load);
    viewer_.SetSlideShow(this);
}

CSlideShow::~CSlideShow()
{
    timer_owner_.KillTimer(timer_);
    KeepScreenOn(false);
    host_.SetNextSlide(kNoSlide);
    viewer_.PinNotesPane(false);
    viewer_.SetSlideShow(nullptr);
    if (settings_ != saved_settings_)
        settings_.Serialize(Exchange::Save);
    audio_.Serialize(Exchange::Save);
}

bool CSlideShow::SetState(SlideShowState state)
{
    using enum SlideShowState;
    // Only this case hands back the result of `Start`, which is false when there is no first
    // picture.
    if (state == Running && state_ == Stopped)
        return Start();
    if (state == Paused && state_ == Running)
        Pause();
    else if ((state == Running || state == Resume) && state_ == Paused)
        Continue();
    else if (state == Stopped && state_ != Stopped)
        Stop();
    else
        return false;
    return true;
}

bool CSlideShow::Start()
{
    started_in_viewer_ = viewer_.IsDisplayed();
    const int first =
        order_.GetFirstIndex(started_in_viewer_ ? host_.GetViewerIndex() : host_.GetSelectedIndex());
    if (first == kNoSlide)
        return false;
    state_ = SlideShowState::Running;
    SeedFromClock();
    order_.ResetShuffle(first);
    viewer_.PinNotesPane(settings_.show_notes);
    viewer_.ShowPane(kHideAllPanes, Animate::No);

    if (started_in_viewer_ && !IsDecoded(first))
        DecodeNow(first);
    if (!started_in_viewer_ || first != host_.GetViewerIndex())
        host_.ShowPicture(first, started_in_viewer_ ? Animate::No : Animate::Yes);
    Preload();
    ArmTimer();
    KeepScreenOn(true);
    return true;
}

// A synchronous request would dispatch messages, and one of those may end the show.
void CSlideShow::DecodeNow(int index)
{
    const foundation::CWaitCursor wait_cursor;
    host_.StopLoader();
    skin::PictureLoadRequest request{.index = index};
    host_.GetLoader().LoadItemNow(request);
}

void CSlideShow::Pause()
{
    // The state changes first because `ArmTimer` reads it to pick the long interval.
    state_ = SlideShowState::Paused;
    if (auto* play = viewer_.FindById<skin::CButton>(IDC_SLIDE_PLAY))
        play->SetChecked(false);
    viewer_.ShowPane(IDC_PANE_SLIDESHOW, Animate::Yes);
    ArmTimer();
}

void CSlideShow::Continue()
{
    state_ = SlideShowState::Running;
    viewer_.ShowPane(kHideAllPanes, Animate::No);
    // Meanwhile the user may have gone to another picture, or chosen another direction.
    Preload();
    ArmTimer();
}

void CSlideShow::Stop()
{
    state_ = SlideShowState::Stopped;
    timer_owner_.KillTimer(timer_);
    viewer_.PinNotesPane(false);
    if (started_in_viewer_)
        viewer_.ShowPane(IDC_PANE_TOOLS, Animate::Yes);
    else
        viewer_.PostCommand({CMD_LEAVE_VIEWER});
}

void CSlideShow::ArmTimer()
{
    // The product is made in 64 bits, since a large stored delay times 1000 would overflow 32. A
    // delay of 3 gives 3000 ms, while 2000000 seconds are cut to `kPausedMs`.
    const auto delay = std::min<std::int64_t>(std::int64_t{settings_.delay_seconds} * 1000, kPausedMs);
    timer_ = timer_owner_.SetTimer(TIMER_SLIDESHOW,
                                   state_ == SlideShowState::Paused ? kPausedMs : static_cast<int>(delay));
}

// Asking also tells the host what comes next, or the current picture at the end. `OnTimer` tests
// the index and `Advance` asks again, so both must get the same answer while the viewer index
// stands still.
int CSlideShow::GetNextIndex()
{
    const int next = order_.GetNextIndex(host_.GetViewerIndex());
    host_.SetNextSlide(next != kNoSlide ? next : host_.GetViewerIndex());
    return next;
}

bool CSlideShow::IsDecoded(int index) const
{
    const catalog::CItem* const item = host_.GetItems().GetItem(index);
    return item && !item->GetPictureSize().IsEmpty();
}

void CSlideShow::OnTimer()
{
    timer_owner_.KillTimer(timer_);
    const int next = GetNextIndex();
    const int loading = host_.GetLoader().GetCurrentItem();
    const bool is_loading_picture = host_.GetLoader().GetMode() == skin::LoaderMode::LoadingItem;
    if (next == kNoSlide) {
        Stop();
    } else if (IsDecoded(next)) {
        Advance(ChooseEffect(settings_));
    } else if (is_loading_picture && (loading == next || loading == host_.GetViewerIndex())) {
        // No timer is armed here; `OnItemLoaded` or `OnLoadEnded` takes the show on. The current
        // picture counts too, because `Preload` asks for it before the next one.
        DebugTrace(u"Slide: Missed Timer!\n");
    } else {
        // The loader is at work on neither picture, so no callback can be counted on, and the show
        // moves on without a transition.
        DebugTrace(u"Slide: Error!\n");
        DebugTrace(u"Slide: ToLoadIdx%d : LoadingIdx:%d\n", next, loading);
        Advance(TransitionEffect::None);
    }
}

void CSlideShow::OnItemLoaded(int index)
{
    if (index == host_.GetViewerIndex())
        Preload();
    if (IsWaitingForLoader() && index == GetNextIndex())
        Advance(ChooseEffect(settings_));
    else
        OnLoadEnded();
}

void CSlideShow::OnLoadEnded()
{
    if (IsWaitingForLoader())
        timer_ = timer_owner_.SetTimer(TIMER_SLIDESHOW, kRetryMs);
}

void CSlideShow::Advance(TransitionEffect effect)
{
    // The transition starts from what has been painted.
    viewer_.Update();
    // The viewer index moves before `Preload`, which therefore asks for the slide after this one.
    // The timer comes last, so the time spent in `RunTransition` does not shorten the delay.
    const int index = GetNextIndex();
    host_.SetViewerIndex(index);
    Preload();
    RunTransition(viewer_, host_.GetItems().GetItem(index), effect, GetEffectDuration(effect));
    ArmTimer();
}

// A request takes the place of the one under way, so the next picture waits until the current one is there.
void CSlideShow::Preload()
{
    const int next = GetNextIndex();
    for (const int index : {host_.GetViewerIndex(), next}) {
        const catalog::CItem* const item = host_.GetItems().GetItem(index);
        // An entry with an error is passed over, or it would be requested again each time and keep
        // the next picture from its turn.
        if (item && !item->HasError() && !IsDecoded(index)) {
            host_.GetLoader().Request(skin::LoadFlag::Item, index);
            return;
        }
    }
}

void CSlideShow::ShowOptionsMenu()
{
    skin::CPopupMenu menu;
    FillSlideMenu(menu.GetItems(), settings_);
    // The menu dispatches messages, and one of them may be the end of the show.
    CPictureWnd& viewer = viewer_;
    const int command = menu.Track(&viewer);
    // `this` is only compared as an address until the viewer confirms that the show still exists;
    // the destructor clears that pointer.
    if (viewer.GetSlideShow() == this)
        ApplyMenuCommand(command);
}

void CSlideShow::ApplyMenuCommand(int command)
{
    // The timer under way is left alone, so a new delay counts from the next `ArmTimer`.
    ApplySlideCommand(settings_, command);
    if (command == CMD_SLIDE_SHUFFLE)
        order_.ResetShuffle(host_.GetViewerIndex());
    viewer_.PinNotesPane(settings_.show_notes);
}

} // namespace orvane::viewer
