#include "skin/scroll/kinetic_adaptor.h"

#include "platform/window/queue.h"
#include "skin/scroll/scroll_view.h"
#include "skin/window/skin_window.h"

namespace orvane::skin {

using namespace platform;

namespace {

/// A frame takes this much longer than the time that it simulates.
constexpr int kFrameSlackMs = 5;

} // namespace

void CKineticAdaptor::OnInput(GestureCode code, Point point)
{
    view_.OnPointer(code, point, point);
}

bool CKineticAdaptor::SetPosition(Point position, Redraw redraw)
{
    return view_.MoveContent(position, redraw);
}

void CKineticAdaptor::SetAxisPosition(int value, Axis axis)
{
    view_.SetAxisPosition(value, axis);
}

int CKineticAdaptor::GetMetric(ScrollMetric metric, int direction) const
{
    return view_.GetMetric(metric, direction);
}

bool CKineticAdaptor::OnScrollPhase(Point position, ScrollPhase phase)
{
    return view_.OnScrollPhase(position, phase);
}

void CKineticAdaptor::StartAnimation()
{
    if (CSkinWindow* window = view_.GetWindow()) {
        view_.Update();
        window->RunAnimation(*this, GetClockStep() + kFrameSlackMs);
    }
    // There was no window to show it in, or the program is ending. A movement that a finger is about to catch
    // has input waiting, and stays active for it.
    if (IsAnimating() || !view_.GetWindow())
        Stop();
}

bool CKineticAdaptor::ShouldStop() const
{
    return !view_.IsDisplayed();
}

void CKineticAdaptor::OnBounceStart()
{
    SetState(view_.GetWindow() ? State::Bounce : State::Idle);
}

bool CKineticAdaptor::Step(CCanvas&, std::uint32_t, std::uint32_t)
{
    if (ShouldStop()) {
        StopInRange();
        return false;
    }
    OnTimer();
    if (IsAnimating())
        YieldToInput();
    return IsAnimating();
}

void CKineticAdaptor::YieldToInput()
{
    const WindowHandle window = view_.GetWindow()->GetHandle();
    Message message;
    if (PeekMessage(message, {WM_MOUSEFIRST, WM_MOUSELAST, window}, PM_NOREMOVE)) {
        // A press outside, or on the bar or another control over it, never reaches the view. Left active, the
        // view would take its next tap for the end of this movement, and a bounce would rest beyond the end.
        const CControl* hit =
            message.message == WM_LBUTTONDOWN ? view_.GetRoot().HitTest(PointFrom(message.lparam)) : nullptr;
        while (hit && hit != &view_ && hit->HasFlag(CTRLF_NOPOINTER))
            hit = hit->GetParent();
        if (hit == &view_)
            SetState(State::Idle);
        else
            StopInRange();
    } else if (PeekMessage(message, {WM_KEYFIRST, WM_KEYLAST, window}, PM_NOREMOVE)) {
        StopInRange();
    }
}

} // namespace orvane::skin
