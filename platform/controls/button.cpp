/*
 * One window type serves push buttons, soft keys and check boxes, told apart by a kind taken from
 * the style. Stylus input, the space key and BM_CLICK all end in one click routine, which updates
 * the check and then tells the parent. State changes only invalidate the window; the drawing
 * happens in WM_PAINT, from the state held at that time.
 */
#include "platform/controls/button.h"

#include "platform/controls/control_look.h"
#include "platform/graphics/drawing.h"
#include "platform/graphics/text.h"
#include "platform/window/keys.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"

namespace orvane::platform {
namespace {

// The kind is a number in these four bits and not a set of flags, so it is compared whole: 0x3 is
// a check box, though it contains the bit of 0x1.
constexpr WindowStyle kKindBits = 0xF;
constexpr TextFormat kCaptionFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

// In border units.
constexpr int kBoxLeft = 3;
constexpr int kBoxSide = 18;
constexpr int kCaptionLeft = 30;

} // namespace

// The kind is read once, so a later change of the window's style does not alter it.
ButtonWindow::ButtonWindow(WindowHandle window, const CreateStruct& create)
    : NativeControl(window), kind_(create.style & kKindBits)
{
}

LResult ButtonWindow::OnMessage(MessageId message, WParam wparam, LParam lparam)
{
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        OnStylus(message, PointFrom(lparam));
        return 0;
    case WM_KEYDOWN:
        // Auto-repeat is ignored, so holding the key down clicks once.
        if (wparam == VK_SPACE && !(lparam & kKeyRepeatBit))
            Click();
        return 0;
    case WM_GETDLGCODE:
        return kind_ == BS_AUTOCHECKBOX ? 0 : DLGC_UNDEFPUSHBUTTON;
    case BM_CLICK:
        Click();
        return 0;
    case BM_GETCHECK:
        return static_cast<LResult>(check_);
    case BM_SETCHECK:
        // The repaint and the base class's handling follow through the cases below.
        check_ = wparam == BST_CHECKED || wparam == BST_INDETERMINATE ? wparam : BST_UNCHECKED;
        [[fallthrough]];
    case WM_SETTEXT:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(GetWindow());
        [[fallthrough]];
    default:
        return NativeControl::OnMessage(message, wparam, lparam);
    }
}

void ButtonWindow::OnStylus(MessageId message, Point point)
{
    if (message == WM_LBUTTONDOWN) {
        is_tracking_ = true;
        if (kind_ != BS_SOFTKEY)
            SetFocus(GetWindow());
    }
    // Taken before the release ends the tracking, as the click below still needs to know that the
    // press began here.
    const bool is_inside = is_tracking_ && GetClientRect(GetWindow()).Contains(point);
    is_tracking_ &= message != WM_LBUTTONUP;
    // Repaints only when the look changes, not on each move. Sliding out of the button lifts it,
    // and sliding back presses it again.
    if (const bool is_pressed = is_tracking_ && is_inside;
        std::exchange(is_pressed_, is_pressed) != is_pressed)
        InvalidateRect(GetWindow());
    if (message == WM_LBUTTONUP && is_inside)
        Click();
}

void ButtonWindow::Click()
{
    // Stops BM_CLICK and the space key as well as the stylus.
    if (!IsWindowEnabled(GetWindow()))
        return;
    if (kind_ == BS_AUTOCHECKBOX) {
        // An indeterminate box becomes ticked, as only a ticked one is cleared.
        check_ = check_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        InvalidateRect(GetWindow());
    }
    // Comes last, so that a parent that asks for the check while handling this gets the new one.
    NotifyParent(BN_CLICKED);
}

void ButtonWindow::Paint() const
{
    PaintDC dc = BeginPaint(GetWindow());
    // Sets the text colour that the painting below starts from, grey for a disabled control, so it
    // must come first.
    PaintStaticBackground(dc, GetWindow());
    dc.SelectFont(GetFont());
    if (kind_ == BS_AUTOCHECKBOX)
        PaintCheckBox(dc);
    else
        PaintPushButton(dc);
    PaintFocusRing(dc, GetWindow());
}

void ButtonWindow::PaintPushButton(DeviceContext& dc) const
{
    const Rect face = GetClientRect(GetWindow());
    const bool is_enabled = IsWindowEnabled(GetWindow());
    // The order matters: a pressed default button looks pressed, and a disabled one falls through
    // to the plain face. A soft key gets a face only while pressed.
    if (is_pressed_) {
        FillRounded(dc, face, COLOR_BTNSHADOW);
    } else if (kind_ == BS_DEFPUSHBUTTON && is_enabled) {
        FillRounded(dc, face, COLOR_HIGHLIGHT);
        dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else if (kind_ != BS_SOFTKEY) {
        FillRounded(dc, face, COLOR_BTNFACE);
    } else if (is_enabled) {
        dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHT));
    }
    DrawText(dc, GetWindowText(GetWindow()), face.Inflated(-BorderUnits(2), 0), kCaptionFormat | DT_CENTER);
}

void ButtonWindow::PaintCheckBox(DeviceContext& dc) const
{
    Rect caption = GetClientRect(GetWindow());
    const int side = BorderUnits(kBoxSide);
    const Rect box = Rect::At({BorderUnits(kBoxLeft), (caption.Height() - side) / 2}, {side, side});
    caption.left = BorderUnits(kCaptionLeft);
    DrawText(dc, GetWindowText(GetWindow()), caption, kCaptionFormat);

    const bool is_marked = check_ != BST_UNCHECKED;
    FillRounded(dc, box, is_marked && IsWindowEnabled(GetWindow()) ? COLOR_HIGHLIGHT : COLOR_GRAYTEXT);
    // Must follow FillRounded, which leaves the null pen selected and would make the mark
    // invisible.
    if (is_marked)
        dc.SelectPen(CreatePen(BorderUnits(2), GetSysColor(COLOR_HIGHLIGHTTEXT)));
    if (check_ == BST_CHECKED) {
        DrawCheckMark(dc, box.Center());
    } else if (check_ == BST_INDETERMINATE) {
        const Point center = box.Center();
        DrawLine(dc, {center.x - side / 4, center.y}, {center.x + side / 4, center.y});
    } else {
        // The smaller fill leaves a rim of two border units of the first one showing.
        FillRounded(dc, box.Inflated(-BorderUnits(2), -BorderUnits(2)),
                    is_pressed_ ? COLOR_BTNSHADOW : COLOR_STATIC);
    }
}

} // namespace orvane::platform
