/*
 * Turns stylus and key input into a position within a range, and draws it as a thumb on a track.
 * User input goes through MoveByUser, which tells the parent of a real change; messages from the
 * program go straight to SetPosition and stay silent. Both end in the same clamp, so the position
 * never leaves the range. GetTrack serves painting and tracking alike, which keeps the thumb under
 * the stylus.
 */
#include "platform/controls/trackbar.h"

#include "platform/controls/control_look.h"
#include "platform/graphics/drawing.h"
#include "platform/text/numbers.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"

namespace orvane::platform {
namespace {

// In border units.
constexpr int kThumbRadius = 9;
constexpr int kEdge = 3;
constexpr int kTrackHeight = 4;

} // namespace

LResult TrackbarWindow::OnMessage(MessageId message, WParam wparam, LParam lparam)
{
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_LBUTTONDOWN:
        is_tracking_ = true;
        SetFocus(GetWindow());
        [[fallthrough]];
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        // A press falls through to here, so it moves the thumb at once; moves without a press are
        // ignored.
        if (is_tracking_)
            TrackTo(PointFrom(lparam).x);
        // Cleared only after TrackTo, so the point of release still counts.
        is_tracking_ &= message != WM_LBUTTONUP;
        return 0;
    case WM_KEYDOWN:
        OnKey(static_cast<KeyCode>(wparam));
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(GetWindow());
        return 0;
    case TBM_GETPOS:
        return position_;
    case TBM_SETPOS:
        SetPosition(static_cast<int>(lparam));
        return 0;
    case TBM_SETRANGE:
        minimum_ = LowWord(lparam);
        // The clamp in SetPosition needs a maximum that is not below the minimum.
        maximum_ = std::max(HighWord(lparam), minimum_);
        SetPosition(position_);
        return 0;
    default:
        return NativeControl::OnMessage(message, wparam, lparam);
    }
}

void TrackbarWindow::OnKey(KeyCode key)
{
    if (key == VK_LEFT || key == VK_RIGHT)
        MoveByUser(position_ + (key == VK_LEFT ? -1 : 1));
    else if (key == VK_HOME || key == VK_END)
        MoveByUser(key == VK_HOME ? minimum_ : maximum_);
}

void TrackbarWindow::TrackTo(int x)
{
    // The width is the divisor, so an empty track is skipped. With a range of 0 to 100 and a track
    // 200 wide, a point 50 from its left gives 25; points beyond the ends are clamped later.
    if (const Rect track = GetTrack(); !track.IsEmpty())
        MoveByUser(minimum_ + MulDiv(x - track.left, maximum_ - minimum_, track.Width()));
}

void TrackbarWindow::MoveByUser(int position)
{
    const int before = position_;
    SetPosition(position);
    // Compared after clamping, so pressing an arrow key at the end of the range sends nothing.
    if (position_ != before)
        SendMessage(GetParent(GetWindow()), WM_HSCROLL, 0, ToLParam(GetWindow()));
}

void TrackbarWindow::SetPosition(int position)
{
    position_ = std::clamp(position, minimum_, maximum_);
    InvalidateRect(GetWindow());
}

Rect TrackbarWindow::GetTrack() const
{
    const Rect client = GetClientRect(GetWindow());
    // Leaves room for half the thumb and a margin when it stands at either end.
    const int inset = BorderUnits(kThumbRadius + kEdge);
    const int top = (client.Height() - BorderUnits(kTrackHeight)) / 2;
    return {inset, top, client.right - inset, top + BorderUnits(kTrackHeight)};
}

void TrackbarWindow::Paint() const
{
    PaintDC dc = BeginPaint(GetWindow());
    PaintStaticBackground(dc, GetWindow());
    const Rect track = GetTrack();
    // The reverse of TrackTo. A range of one value would divide by zero, so the divisor is at
    // least 1 and the thumb rests at the left.
    const Point thumb{track.left +
                          MulDiv(position_ - minimum_, track.Width(), std::max(maximum_ - minimum_, 1)),
                      track.Center().y};
    const int color = IsWindowEnabled(GetWindow()) ? COLOR_HIGHLIGHT : COLOR_BTNSHADOW;
    FillRounded(dc, track, COLOR_BTNFACE);
    FillRounded(dc, {track.left, track.top, thumb.x, track.bottom}, color);
    dc.SelectBrush(CreateSolidBrush(GetSysColor(color)));
    Ellipse(dc, Rect::At(thumb, {}).Inflated(BorderUnits(kThumbRadius), BorderUnits(kThumbRadius)));
    PaintFocusRing(dc, GetWindow());
}

} // namespace orvane::platform
