/*
 * Creates the controls of a dialog and stands between its window and the dialog procedure. A
 * message goes to the procedure first, and the window's own handling follows only when that leaves
 * it unanswered. Controls tied to the right edge are kept in a list and moved whenever the size
 * changes.
 */
#include "platform/dialogs/dialog_window.h"

#include "platform/controls/control_look.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"

namespace orvane::platform {

bool DialogWindow::Initialize(const DialogTemplate& items, WindowProcedure procedure, LParam param)
{
    SetWindowFont(GetWindow(), GetSystemFont());
    for (const DialogItem& item : items)
        AddItem(item);
    // Set only after the controls exist, so that messages sent while they are created do not reach
    // the procedure and WM_INITDIALOG is its first.
    procedure_ = procedure;
    const bool wants_focus = SendMessage(GetWindow(), WM_INITDIALOG, 0, param) != 0;
    SendMessage(GetWindow(), WM_SIZE, SIZE_RESTORED, ToLParam(GetClientRect(GetWindow()).GetSize()));
    return wants_focus;
}

void DialogWindow::AddItem(const DialogItem& item)
{
    const Rect& place = item.place;
    const int left = ToX(place.left);
    // The right edge never falls left of the left one, so a dialog that is still too narrow gives
    // a control of no width instead of a negative one.
    const Rect rect{left, BorderUnits(place.top), std::max(ToX(place.right), left),
                    BorderUnits(place.bottom)};
    const WindowHandle control = CreateWindowEx({.class_name = item.class_name,
                                                 .text = item.text,
                                                 .style = WS_CHILD | WS_VISIBLE | item.style,
                                                 .rect = rect,
                                                 .parent = GetWindow(),
                                                 .id = item.id});
    if (place.left < 0 || place.right < 0)
        anchored_.push_back({control, place.left, place.right});
}

LResult DialogWindow::OnMessage(MessageId message, WParam wparam, LParam lparam)
{
    // Comes before the procedure, which can then correct the positions in its own answer to
    // WM_SIZE.
    if (message == WM_SIZE)
        FollowRightEdge();
    if (const auto answer = OfferToProcedure(message, wparam, lparam))
        return *answer;
    switch (message) {
    case WM_PAINT: {
        PaintDC dc = BeginPaint(GetWindow());
        FillSysColor(dc, GetClientRect(GetWindow()), COLOR_STATIC);
        return 0;
    }
    case WM_CLOSE:
        // Once an end code is set, closing again must not send a second cancel.
        if (!end_code_)
            SendMessage(GetWindow(), WM_COMMAND, IDCANCEL);
        return 0;
    default:
        return NativeControl::OnMessage(message, wparam, lparam);
    }
}

std::optional<LResult> DialogWindow::OfferToProcedure(MessageId message, WParam wparam, LParam lparam)
{
    if (!procedure_)
        return {};
    // The procedure may be in the middle of another message, whose result it has set already.
    const LResult outer_result = std::exchange(result_, 0);
    const LResult answer = procedure_(GetWindow(), message, wparam, lparam);
    // Takes this message's result and puts the outer one back. If the outer message had set 5 and
    // this one sets 7, 7 is returned here and 5 is there again for the outer call.
    const LResult result = std::exchange(result_, outer_result);
    if (answer == 0)
        return {};
    return message == WM_INITDIALOG || message == WM_CTLCOLORSTATIC || message == WM_CTLCOLOREDIT ? answer
                                                                                                  : result;
}

// With one pixel to a unit and a client width of 240, -6 becomes 234, while 6 stays 6.
int DialogWindow::ToX(int units) const
{
    return BorderUnits(units) + (units < 0 ? GetClientRect(GetWindow()).right : 0);
}

/// The other edges stay wherever the program has put them.
void DialogWindow::FollowRightEdge() const
{
    // Walks a copy, so that an item added while a control is being moved cannot invalidate the
    // loop.
    for (const Anchored& control : std::vector(anchored_)) {
        Rect rect = GetWindowRect(control.window).Offset(-GetWindowRect(GetWindow()).TopLeft());
        if (control.left < 0)
            rect.left = ToX(control.left);
        if (control.right < 0)
            rect.right = ToX(control.right);
        MoveWindow(control.window, rect);
    }
}

} // namespace orvane::platform
