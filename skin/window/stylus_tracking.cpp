/*
 * Follows one stylus press on a skinned window from the point where it goes down until it lifts,
 * is interrupted or the program quits. TrackStylus finds the control, asks it with a Query which
 * gestures it wants, settles a hold first and then hands over to PressLoop. The loop pulls
 * messages itself, feeds moves to the Press and passes the resulting codes to the control, ending
 * with a Release. It goes on only while the Stylus input flag is set and the control lives.
 */
#include "platform/system/clock.h"
#include "platform/window/gesture.h"
#include "platform/window/metrics.h"
#include "platform/window/queue.h"
#include "platform/window/screen.h"
#include "skin/window/press.h"
#include "skin/window/skin_window.h"

namespace orvane::skin {

using namespace platform;

namespace {

// Climbs from the control that was hit past those that refuse the pointer. The root ends the climb
// whatever its flags, and also answers when nothing was hit.
CControl& FindTarget(CControl& root, Point point)
{
    CControl* target = root.HitTest(point);
    while (target && target != &root && target->HasFlag(CTRLF_NOPOINTER))
        target = target->GetParent();
    return target ? *target : root;
}

bool TakeSecondPress()
{
    const MessageFilter presses{WM_LBUTTONDOWN, WM_LBUTTONDOWN};
    Message press;
    // Taking the second press off the queue keeps it from starting a press of its own.
    return WaitMessage(Press::kDoubleTapMs, presses) && PeekMessage(press, presses, PM_REMOVE);
}

/// The message loop of one press. Whatever it dispatches may destroy the target or cover it with a dialog.
class PressLoop {
public:
    PressLoop(CSkinWindow& window, CControl& target, Gestures wanted, Point down)
        : window_(window), target_(target.Watch()), wanted_(wanted), press_(wanted, down, BorderUnits()),
          down_(down), last_(down), start_(GetTickCount())
    {
    }

    void Run()
    {
        SetInputFlag(InputFlag::Stylus, true);
        const std::optional<Message> ending = PumpUntilEnd();
        // Cleared before the Release goes out, so what the control starts in answer begins with
        // the flag off.
        SetInputFlag(InputFlag::Stylus, false);
        if (ending)
            Release(*ending);
    }

private:
    /// Nothing when the program quits; `WM_NULL` when the press was interrupted.
    std::optional<Message> PumpUntilEnd()
    {
        Message message;
        while (GetInputFlags().Has(InputFlag::Stylus) && !target_.expired()) {
            if (!GetMessage(message) || !window_.GetHandle())
                return std::nullopt;
            if (message.message == WM_LBUTTONUP || message.message == WM_LBUTTONDBLCLK ||
                message.message == WM_CAPTURECHANGED)
                return message;
            Handle(message);
        }
        // The default message is the WM_NULL that Release takes for an interruption.
        return IsQuitting() || !window_.GetHandle() ? std::nullopt : std::optional(Message{});
    }

    void Handle(const Message& message)
    {
        if (message.message == WM_MOUSEMOVE) {
            last_ = PointOf(message);
            if (const auto code = press_.Move(last_))
                Report(*code, last_);
        } else if (message.message == WM_TIMER && message.window == window_.GetHandle()) {
            if (CControl* target = target_.lock().get())
                target->OnMessage(WM_TIMER, message.wparam, message.lparam);
        } else {
            DispatchMessage(message);
        }
    }

    void Release(const Message& ending)
    {
        if (ending.message == WM_LBUTTONUP) {
            const Point end = PointOf(ending);
            Gestures result = press_.Lift(end, GetTickCount() - start_);
            // Only a control that asked for double taps pays for this wait; others learn of the
            // tap at once.
            if (result == Gesture::Tap && wanted_.Has(Gesture::DoubleTap) && TakeSecondPress())
                result = Gesture::DoubleTap;
            Report({GesturePhase::Release, result}, end);
        } else if (ending.message == WM_LBUTTONDBLCLK && !press_.IsDrag()) {
            Report({GesturePhase::Release, Gesture::DoubleTap}, down_);
        } else {
            // A loop that was interrupted reports the newest point; lost capture, or a double
            // click after a drag, reports where the press began.
            Report({GesturePhase::Release, press_.GetDirection()}, ending.message == WM_NULL ? last_ : down_);
        }
    }

    /// The stylus may have wandered over a native child window.
    Point PointOf(const Message& message) const
    {
        const Point point = PointFrom(message.lparam);
        if (message.window == window_.GetHandle())
            return point;
        // The point counts from the other window's corner, so it goes through screen coordinates:
        // (5, 5) in a child whose client area starts at (10, 40) becomes (15, 45).
        return ScreenToClient(window_.GetHandle(), ClientToScreen(message.window, point));
    }

    void Report(GestureCode code, Point point)
    {
        if (CControl* target = target_.lock().get())
            target->OnPointer(code, point, down_);
    }

    CSkinWindow& window_;
    std::weak_ptr<CControl> target_;
    Gestures wanted_;
    Press press_;
    Point down_;
    Point last_;
    std::uint32_t start_;
};

} // namespace

bool CSkinWindow::TrackStylus(Point down)
{
    if (!root_)
        return false;
    CControl& target = FindTarget(*root_, down);
    if (!target.IsEnabled()) {
        SetInputFlag(InputFlag::Stylus, false);
        MessageBeep();
        return true;
    }

    // Watched before the query, because the control's answer may destroy it; the reference is used
    // again only after the check.
    const std::weak_ptr<CControl> watched = target.Watch();
    const Gestures wanted = target.OnPointer({GesturePhase::Query}, down, down);
    if (wanted.IsEmpty() || watched.expired())
        return false;
    target.SetFocus();

    if (wanted.Has(Gesture::Hold) && SHRecognizeGesture(handle_, down) == GN_CONTEXTMENU) {
        SetInputFlag(InputFlag::Stylus, false);
        target.OnPointer({GesturePhase::Release, Gesture::Hold}, down, down);
        return true;
    }
    Update();
    PressLoop(*this, target, wanted, down).Run();
    return true;
}

} // namespace orvane::skin
