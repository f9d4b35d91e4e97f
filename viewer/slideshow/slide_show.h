#pragma once

#include "viewer/slideshow/slide_order.h"

namespace orvane::skin {
class CControl;
}

namespace orvane::viewer {

class CPictureWnd;
class IViewerHost;

enum class SlideShowState {
    Stopped = 0,
    Running = 1,
    Paused = 2,
    /// Only asked for: it leads from `Paused` to `Running`.
    Resume = 3,
};

/// Plays the pictures of the browser's list in the viewer. It loads its settings when it is made and saves
/// them when it goes. It stops by itself at the end; its owner then destroys it, and does so before the list
/// changes.
class CSlideShow {
public:
    /// `TIMER_SLIDESHOW` comes to the control, which passes it on to `OnTimer`.
    CSlideShow(IViewerHost& host, CPictureWnd& viewer, skin::CControl& timer_owner);
    CSlideShow(const CSlideShow&) = delete;
    CSlideShow& operator=(const CSlideShow&) = delete;
    ~CSlideShow();

    SlideShowState GetState() const { return state_; }
    /// False when the state stays as it is.
    bool SetState(SlideShowState state);

    void OnTimer();
    /// The loader has decoded that entry.
    void OnItemLoaded(int index);
    /// A decode has failed or was broken off.
    void OnLoadEnded();

    void ShowOptionsMenu();
    void ApplyMenuCommand(int command);

private:
    bool Start();
    void DecodeNow(int index);
    void Pause();
    void Continue();
    void Stop();

    /// `kNoSlide` at the end.
    int GetNextIndex();
    bool IsDecoded(int index) const;
    void Advance(imaging::TransitionEffect effect);
    void Preload();
    void ArmTimer();
    bool IsWaitingForLoader() const { return state_ == SlideShowState::Running && timer_ == 0; }

    IViewerHost& host_;
    CPictureWnd& viewer_;
    skin::CControl& timer_owner_;
    SlideSettings settings_;
    SlideSettings saved_settings_;
    CSlideAudio audio_;
    CSlideOrder order_;
    SlideShowState state_ = SlideShowState::Stopped;
    bool started_in_viewer_ = false;
    int timer_ = 0;
};

} // namespace orvane::viewer
