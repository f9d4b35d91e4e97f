#pragma once

#include "platform/controls/native_control.h"
#include "platform/window/keys.h"

namespace orvane::platform {

inline constexpr std::u16string_view kTrackbarClass = u"TRACKBAR";

inline constexpr MessageId TBM_GETPOS = WM_USER;
/// lParam: the position, which is held to the range.
inline constexpr MessageId TBM_SETPOS = WM_USER + 5;
/// lParam: the minimum and, in the high word, the maximum.
inline constexpr MessageId TBM_SETRANGE = WM_USER + 6;

/// A horizontal slider, whose thumb jumps to the stylus. Whenever the user changes its position the parent is
/// sent `WM_HSCROLL`, with the trackbar in lParam.
class TrackbarWindow final : public NativeControl {
public:
    TrackbarWindow(WindowHandle window, const CreateStruct&) : NativeControl(window) {}

private:
    LResult OnMessage(MessageId message, WParam wparam, LParam lparam) override;
    void OnKey(KeyCode key);
    void TrackTo(int x);
    void MoveByUser(int position);
    void SetPosition(int position);
    /// The line along which the middle of the thumb travels.
    Rect GetTrack() const;
    void Paint() const;

    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
    bool is_tracking_ = false;
};

} // namespace orvane::platform
