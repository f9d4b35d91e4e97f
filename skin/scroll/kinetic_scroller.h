#pragma once

#include "skin/control/control.h"
#include "skin/scroll/touch_history.h"

#include <atomic>
#include <cstdint>

namespace orvane::skin {

enum class ScrollPhase { DragStart = 1, NewPosition = 2, Stopped = 3 };

/// What a scrolling control can tell about itself: where it is, and how far one line takes it.
enum class ScrollMetric { PositionY = 1, PositionX = 2, LineY = 3, LineX = 4 };

struct ScrollLimits {
    /// The view, in window coordinates.
    Rect view;
    /// The furthest position at rest; 0 along an axis where the content fits.
    Point maximum;
    /// The content with the slack around it that a drag may pull into view.
    Rect rubber_band;
};

/// Turns stylus samples into scroll positions: drags with a rubber band, flings and bounces. Positions are
/// content pixels that grow as the content moves up or left. UI thread only, but for `GetSpeed`.
class CKineticScroller {
public:
    Point GetPosition() const { return position_; }
    const ScrollLimits& GetLimits() const { return limits_; }
    void SetLimits(const ScrollLimits& limits) { limits_ = limits; }
    /// Takes a position without telling anybody: for an owner that has moved its content by other means.
    void AssumePosition(Point position) { position_ = position; }
    /// The nearest position at which the content can rest.
    Point ClampToRange(Point position) const;

    /// A fling loses speed by the factor `decay_base` each second, in simulated steps of `clock_step_ms`.
    void SetFlingPhysics(double decay_base, int clock_step_ms);

    /// From the start of a drag to the end of its fling or bounce, or of the press that caught those.
    bool IsActive() const { return !gesture_axes_.IsEmpty(); }
    bool IsAnimating() const { return state_ != State::Idle; }
    Axes GetMovingAxes() const { return moving_axes_; }
    /// Of the fling under way, in pixels per second; else 0. Any thread may ask.
    int GetSpeed() const { return speed_; }

    virtual void OnInput(GestureCode code, Point point);
    void AddSample(Point point);
    void Stop();
    /// Stops a movement for a finger that came down on it. The scroller stays active until the release.
    void Catch();
    /// Stops, and puts content that was pulled beyond its ends back at once: for a stop that may come while a
    /// finger holds the content there or a bounce is under way, after which nothing would bring it back.
    void StopInRange();
    /// Ends a movement that will not go on as a fling: bounces back where needed, else stops.
    void Settle();
    /// False, and stopped, when there is nothing to bounce back from.
    bool SetupBounce();
    /// One step of the fling or the bounce.
    void OnTimer();

    /// False when the point is the present position, or `OnScrollPhase` refuses it.
    virtual bool SetPosition(Point position, Redraw redraw);
    virtual void SetAxisPosition(int value, Axis axis);
    /// `direction` is negative when the question is about scrolling back.
    virtual int GetMetric(ScrollMetric metric, int direction) const;

    static Velocity ClampFlingSpeed(Velocity velocity);
    int FlingOffset(double velocity, int clock_ms) const;
    /// Shrinks the step and moves the coordinate by it toward 0..maximum. True while it is still outside.
    static bool BounceStep(int& step, int& coordinate, int maximum);

protected:
    enum class State { Idle, Fling, Bounce };

    ~CKineticScroller() = default;

    /// A fling or a bounce has been set up: call `OnTimer` while `IsAnimating`.
    virtual void StartAnimation() = 0;
    /// Asked before each step of a fling.
    virtual bool ShouldStop() const = 0;
    /// Sets the state to `Bounce` if it can be shown.
    virtual void OnBounceStart() = 0;
    /// False refuses a new position.
    virtual bool OnScrollPhase(Point position, ScrollPhase phase);

    int GetClockStep() const { return clock_step_ms_; }
    void SetState(State state);

private:
    struct Fling {
        Point origin;
        /// How far it would go in all, had it for ever.
        Velocity reach;
        int end_ms = 0;
        int clock_ms = 0;
    };

    void BeginDrag(Axes axes, Point point);
    void DragTo(Point point);
    void Release(Axes axes);
    bool SetupFling(Axes axes);
    void StepFling();
    void StepBounce();
    bool IsInRange() const { return ClampToRange(position_) == position_; }

    CTouchHistory history_;
    ScrollLimits limits_;
    State state_ = State::Idle;
    Axes moving_axes_;
    /// Those of the gesture that began the movement.
    Axes gesture_axes_;
    Point position_;
    Point last_point_;
    Point bounce_step_;
    Fling fling_;
    double decay_base_ = 5.0;
    int clock_step_ms_ = 25;
    std::atomic<int> speed_ = 0;
};

} // namespace orvane::skin
