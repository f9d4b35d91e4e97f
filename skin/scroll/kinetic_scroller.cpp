/*
 * Moves a content position in response to stylus input, then carries it on by itself. A press
 * clears the sample history, drag steps add to it and move the position, and the release turns the
 * samples into a fling, or a bounce when the content lies beyond its range. OnTimer then advances
 * whichever is running, and a fling that leaves the range becomes a bounce. moving_axes_ says what
 * may move; gesture_axes_ keeps the scroller active, even after Catch has emptied the former.
 * Position changes here go through the virtual SetPosition, whose base version lets OnScrollPhase
 * refuse them.
 */
#include "skin/scroll/kinetic_scroller.h"

#include "platform/system/clock.h"

#include <algorithm>
#include <cmath>

namespace orvane::skin {
namespace {

constexpr double kMaxFlingSpeed = 4000;
constexpr double kMinFlingSpeed = 15;
/// A fling ends when it has slowed down to this.
constexpr double kRestSpeed = 30;
/// The content leaves faster than the finger did, which makes a flick feel light.
constexpr double kFlingBoost = 1.6;
// Keeps a bounce moving when a quarter of the excess rounds to 0 or the step has shrunk away.
constexpr int kMinBounceStep = 2;

Axes AxesOf(Gestures gestures)
{
    Axes axes;
    axes.Set(Axis::Horizontal, gestures.HasAny(kHorizontalDrags));
    axes.Set(Axis::Vertical, gestures.HasAny(kVerticalDrags));
    return axes;
}

double SpeedOf(Velocity velocity)
{
    return std::hypot(velocity.x, velocity.y);
}

// Halves a move that would pass the limit, then clamps: from 10 with delta 40 and lowest -20, the
// target -30 is too far, so delta becomes 20 and the result is -10.
int DragCoordinate(int coordinate, int delta, int lowest, int highest)
{
    const int candidate = coordinate - delta;
    if ((delta < 0 && candidate > highest) || (delta > 0 && candidate < lowest))
        delta /= 2;
    return std::clamp(coordinate - delta, lowest, highest);
}

} // namespace

Point CKineticScroller::ClampToRange(Point position) const
{
    return {std::clamp(position.x, 0, limits_.maximum.x), std::clamp(position.y, 0, limits_.maximum.y)};
}

void CKineticScroller::SetFlingPhysics(double decay_base, int clock_step_ms)
{
    decay_base_ = decay_base;
    clock_step_ms_ = clock_step_ms;
}

void CKineticScroller::OnInput(GestureCode code, Point point)
{
    if (code.phase == GesturePhase::Query) {
        history_.Clear();
        AddSample(point);
        return;
    }
    const Axes axes = AxesOf(code.gestures);
    if (axes.IsEmpty())
        return;
    if (code.phase == GesturePhase::DragStart) {
        BeginDrag(axes, point);
    } else if (IsActive() && code.phase == GesturePhase::DragStep) {
        AddSample(point);
        DragTo(point);
    } else if (IsActive()) {
        // The release point is not sampled, so the newest sample keeps its age and a finger that
        // rested before lifting starts no fling.
        DragTo(point);
        Release(axes);
    }
}

void CKineticScroller::AddSample(Point point)
{
    history_.Add({static_cast<double>(point.x), static_cast<double>(point.y), platform::GetTickCount()});
}

void CKineticScroller::BeginDrag(Axes axes, Point point)
{
    last_point_ = point;
    AddSample(point);
    for (const Axis axis : kEachAxis) {
        // Without room to scroll, the axis is dropped. If none is left, IsActive is false and
        // later steps of this drag are ignored.
        if (Along(limits_.view.GetSize(), axis) >= Along(limits_.rubber_band.GetSize(), axis))
            axes.Clear(axis);
    }
    moving_axes_ = axes;
    gesture_axes_ = axes;
    OnScrollPhase(position_, ScrollPhase::DragStart);
}

void CKineticScroller::DragTo(Point point)
{
    const Point delta = point - last_point_;
    const Point slack = -limits_.rubber_band.TopLeft();
    Point position = position_;
    for (const Axis axis : kEachAxis) {
        if (moving_axes_.Has(axis))
            Along(position, axis) = DragCoordinate(Along(position, axis), Along(delta, axis),
                                                   -Along(slack, axis), Along(limits_.maximum + slack, axis));
    }
    // last_point_ stays put here, so at the end of the slack the finger must first come back past
    // it before the content follows.
    if (position == position_)
        return;
    last_point_ = point;
    SetPosition(position, Redraw::Yes);
}

void CKineticScroller::Release(Axes axes)
{
    if (moving_axes_.IsEmpty())
        moving_axes_ = gesture_axes_;
    if (IsInRange() && SetupFling(axes))
        StartAnimation();
    else
        Settle();
}

void CKineticScroller::Settle()
{
    if (moving_axes_.IsEmpty())
        moving_axes_ = gesture_axes_;
    if (SetupBounce())
        StartAnimation();
}

bool CKineticScroller::SetupFling(Axes axes)
{
    const std::optional<TouchSample> newest = history_.GetNewest();
    if (!newest || platform::GetTickCount() - newest->tick > CTouchHistory::kMaxAgeMs)
        return false;

    axes = axes & moving_axes_;
    const Velocity measured = history_.GetVelocities();
    // Axes that do not move are zeroed first, so stray sideways speed neither counts toward the
    // minimum nor scales down the rest.
    const Velocity velocity = ClampFlingSpeed(
        {axes.Has(Axis::Horizontal) ? measured.x : 0, axes.Has(Axis::Vertical) ? measured.y : 0});
    const double speed = SpeedOf(velocity);
    if (speed < kMinFlingSpeed)
        return false;

    // The offset is reach * (1 - base^-t), whose initial speed is reach * ln(base); hence the
    // division. With base 5 and speed 1000, reach is about 994 pixels and end_ms about 2179. A
    // speed below kRestSpeed gives a negative logarithm, which abs turns into a short fling: 15
    // gives 431 ms.
    const double decay = std::log(decay_base_);
    fling_ = {
        .origin = position_,
        .reach = {velocity.x * kFlingBoost / decay, velocity.y * kFlingBoost / decay},
        .end_ms = std::abs(static_cast<int>(std::lround(1000 * std::log(speed / kRestSpeed) / decay))),
    };
    SetState(State::Fling);
    return true;
}

// Scales both components alike to keep the direction: (8000, 2000) becomes (4000, 1000).
Velocity CKineticScroller::ClampFlingSpeed(Velocity velocity)
{
    const double larger = std::max(std::abs(velocity.x), std::abs(velocity.y));
    if (larger < kMaxFlingSpeed)
        return velocity;
    return {velocity.x * kMaxFlingSpeed / larger, velocity.y * kMaxFlingSpeed / larger};
}

int CKineticScroller::FlingOffset(double velocity, int clock_ms) const
{
    return static_cast<int>(velocity * (1 - std::pow(decay_base_, -clock_ms / 1000.0)));
}

void CKineticScroller::SetState(State state)
{
    state_ = state;
    if (state == State::Fling)
        speed_ = static_cast<int>(SpeedOf(fling_.reach) * std::pow(decay_base_, -fling_.clock_ms / 1000.0));
    else
        speed_ = 0;
}

void CKineticScroller::OnTimer()
{
    if (state_ == State::Bounce)
        StepBounce();
    else if (state_ == State::Fling)
        StepFling();
}

void CKineticScroller::StepFling()
{
    if (ShouldStop()) {
        Stop();
        return;
    }
    if (IsInRange()) {
        fling_.clock_ms = std::min(fling_.clock_ms + clock_step_ms_, fling_.end_ms);
        SetState(fling_.clock_ms < fling_.end_ms ? State::Fling : State::Idle);
        const Point offset{FlingOffset(fling_.reach.x, fling_.clock_ms),
                           FlingOffset(fling_.reach.y, fling_.clock_ms)};
        // Computed from the origin each time, so rounding does not add up over the steps.
        SetPosition(fling_.origin + offset, Redraw::Yes);
        if (IsAnimating())
            return;
    }
    // The loop that runs the fling goes on to run the bounce.
    SetupBounce();
}

bool CKineticScroller::SetupBounce()
{
    SetState(State::Idle);
    if (moving_axes_.IsEmpty())
        return false;
    const Point excess = position_ - ClampToRange(position_);
    if (excess == Point{}) {
        Stop();
        return false;
    }
    // A drag along one axis may have caught a bounce along the other.
    for (const Axis axis : kEachAxis) {
        if (Along(excess, axis) != 0)
            moving_axes_.Set(axis);
    }
    bounce_step_ = {excess.x / 4, excess.y / 4};
    OnBounceStart();
    return true;
}

// From -40 with step 10, the step shrinks to 9 and the coordinate becomes -31. The clamp makes the
// last step land on the end exactly.
bool CKineticScroller::BounceStep(int& step, int& coordinate, int maximum)
{
    step = std::abs(step);
    step = std::max(step - (step / 20 + 1), kMinBounceStep);
    const int rest = std::clamp(coordinate, 0, maximum);
    coordinate += std::clamp(rest - coordinate, -step, step);
    return coordinate != rest;
}

void CKineticScroller::StepBounce()
{
    Point position = position_;
    bool outside = false;
    for (const Axis axis : kEachAxis) {
        if (moving_axes_.Has(axis))
            outside |=
                BounceStep(Along(bounce_step_, axis), Along(position, axis), Along(limits_.maximum, axis));
    }
    SetPosition(position, Redraw::Yes);
    if (!outside)
        Stop();
}

void CKineticScroller::Stop()
{
    // Read before the axes are cleared, so Stopped is reported once per movement and not for a
    // scroller already at rest.
    const bool was_active = IsActive();
    moving_axes_ = {};
    gesture_axes_ = {};
    bounce_step_ = {};
    SetState(State::Idle);
    if (was_active)
        OnScrollPhase(position_, ScrollPhase::Stopped);
}

void CKineticScroller::Catch()
{
    // Stop clears gesture_axes_; putting them back lets the release still settle content that was
    // caught beyond its end.
    const Axes caught = gesture_axes_;
    const bool was_moving = !moving_axes_.IsEmpty();
    Stop();
    if (was_moving)
        gesture_axes_ = caught;
}

void CKineticScroller::StopInRange()
{
    if (IsActive())
        SetPosition(ClampToRange(position_), Redraw::No);
    Stop();
}

bool CKineticScroller::SetPosition(Point position, Redraw)
{
    // During the callback position_ still holds the old value.
    if (position == position_ || !OnScrollPhase(position, ScrollPhase::NewPosition))
        return false;
    position_ = position;
    return true;
}

void CKineticScroller::SetAxisPosition(int value, Axis axis)
{
    Point position = position_;
    Along(position, axis) = value;
    SetPosition(position, Redraw::Yes);
}

int CKineticScroller::GetMetric(ScrollMetric, int) const
{
    return 0;
}

bool CKineticScroller::OnScrollPhase(Point, ScrollPhase)
{
    return true;
}

} // namespace orvane::skin
