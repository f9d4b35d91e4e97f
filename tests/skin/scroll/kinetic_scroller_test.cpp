/*
 * Checks touch speeds and kinetic scrolling against a simulated clock and finger. The first tests
 * feed samples straight into a touch history; the others drive a scroller subclass with strokes
 * made of a query, a drag and a release. The release runs the whole fling or bounce to its end
 * inside the call and records each position, so a test strokes first and then reads the path and
 * the final position.
 */
#include "skin/scroll/kinetic_scroller.h"

#include "tests/support/platform/test_clock.h"

#include <gmock/gmock.h>

namespace orvane::skin {
namespace {

// Speeds are in pixels per second and have the sign of the scrolling, not of the finger: moving
// down, to a larger y, gives a negative one.
double VerticalVelocity(const std::vector<std::pair<int, int>>& ticks_and_ys)
{
    CTouchHistory history;
    for (const auto& [tick, y] : ticks_and_ys)
        history.Add({0, static_cast<double>(y), static_cast<std::uint32_t>(tick)});
    return history.GetVelocity(Axis::Vertical);
}

TEST(TouchHistory, AveragesTheLastStepsInOneDirection)
{
    EXPECT_EQ(VerticalVelocity({{0, 0}}), 0);
    EXPECT_EQ(VerticalVelocity({{0, 0}, {10, 10}, {20, 40}}), -2000);
    EXPECT_EQ(VerticalVelocity({{0, 0}, {10, 90}, {20, 80}, {30, 70}}), 1000) << "the finger turned";
    // The first sample is 301 ms older than the newest, so its jump of 900 must not count; 10
    // pixels in the last 10 ms remain.
    EXPECT_EQ(VerticalVelocity({{0, -900}, {291, 0}, {301, 10}}), -1000) << "too old";
    // All of this happens within 70 ms, yet the first jump is left out, as the number of steps
    // that count is limited too. Six steps of 1 pixel in 10 ms give 100.
    EXPECT_EQ(VerticalVelocity({{0, -900}, {10, 0}, {20, 1}, {30, 2}, {40, 3}, {50, 4}, {60, 5}, {70, 6}}),
              -100);
    // The cast turns -10 into a tick just below 2^32, so it takes an unsigned difference to get 10
    // ms.
    EXPECT_EQ(VerticalVelocity({{-10, 0}, {0, 10}}), -1000) << "the tick counter wrapped";
    EXPECT_EQ(VerticalVelocity({{5, 0}, {5, 10}, {5, 20}}), 0) << "no time passed";
}

TEST(TouchHistory, MeasuresAMouseLikeAFinger)
{
    struct Reporting {
        int every_ms;
        int reports_at_once;
    };
    for (const Reporting mouse : {Reporting{1, 1}, {1, 8}, {3, 3}, {16, 16}, {16, 40}}) {
        std::vector<std::pair<int, int>> samples{{0, 0}};
        for (int tick = mouse.every_ms; tick < 400; tick += mouse.every_ms) {
            // The reports of one tick share its time, but their places are spread over the
            // interval before it. With 16 reports every 16 ms, those of tick 16 run from y 1 to
            // 24, which keeps to 1.5 pixels per ms.
            for (int late = mouse.reports_at_once - 1; late >= 0; --late)
                samples.emplace_back(tick, (tick * mouse.reports_at_once - late * mouse.every_ms) * 3 / 2 /
                                               mouse.reports_at_once);
        }
        EXPECT_NEAR(VerticalVelocity(samples), -1500, 50) << mouse.every_ms << " " << mouse.reports_at_once;
    }
}

/// A view of 200 by 200 that runs its animations at once.
class Scroller final : public CKineticScroller {
public:
    Scroller(Size content, int overscroll)
    {
        // Content 1000 long in the view of 200 scrolls up to 800; content shorter than the view
        // gets 0 instead of a negative maximum.
        SetLimits({.view = {0, 0, 200, 200},
                   .maximum = {std::max(content.width - 200, 0), std::max(content.height - 200, 0)},
                   .rubber_band = Rect::OfSize(content).Inflated(overscroll, overscroll)});
    }

    /// Moves the finger by `step` every 200 ms, rests, and lifts it.
    void Stroke(Point step, int steps, platform::Milliseconds rest = 0)
    {
        Gestures direction;
        direction.Set(Gesture::DragRight, step.x != 0);
        direction.Set(Gesture::DragDown, step.y != 0);
        Point point;
        OnInput({GesturePhase::Query, {}}, point);
        // DragStart takes up the first of the steps + 1 moves without scrolling, so 3 steps of
        // -300 scroll by 900, not 1200.
        for (int i = 0; i <= steps; ++i) {
            clock.Advance(200);
            point = point + step;
            OnInput({i == 0 ? GesturePhase::DragStart : GesturePhase::DragStep, direction}, point);
        }
        clock.Advance(rest);
        // This has to be read before the release, which runs the animation to its end and fills
        // the path.
        released_at = GetPosition();
        path.clear();
        OnInput({GesturePhase::Release, direction}, point);
    }

    test::TestClock clock;
    Point released_at;
    std::vector<Point> path;
    /// Leaves a fling or bounce set up and unstepped, for a finger to catch.
    bool frozen = false;

private:
    void StartAnimation() override
    {
        while (IsAnimating() && !frozen) {
            OnTimer();
            path.push_back(GetPosition());
        }
    }
    bool ShouldStop() const override { return false; }
    void OnBounceStart() override { SetState(State::Bounce); }
};

TEST(KineticScroller, FlingsAsFarAndAsLongAsItsSpeedSays)
{
    struct Case {
        int step;
        platform::Milliseconds rest;
        double decay_base;
        int frames;
        int distance;
    };
    // The distance is 1.6 * (speed - 30) / ln(base), the time 1000 * ln(speed / 30) / ln(base).
    const Case cases[] = {
        {-300, 0, 5, 98, 1461},   {-300, 300, 5, 98, 1461}, {-300, 301, 5, 0, 0}, {-300, 0, 50, 40, 601},
        {-1000, 0, 5, 122, 3946}, {-3, 0, 5, 18, 7},        {-2, 0, 5, 0, 0},
    };
    // With a step every 200 ms, a step of 300 means a speed of 1500 and a distance of 1.6 * 1470 /
    // ln 5 = 1461. A step of 1000 would mean 5000, which is capped at 4000. A rest of 300 ms
    // changes nothing; one of 301 ms makes the last move too old for a fling.
    for (const Case& c : cases) {
        Scroller scroller({200, 100000}, 100);
        scroller.SetFlingPhysics(c.decay_base, 25);
        scroller.Stroke({0, c.step}, 3, c.rest);
        EXPECT_EQ(scroller.released_at.y, -3 * c.step);
        EXPECT_EQ(scroller.path.size(), c.frames) << c.step << " " << c.rest;
        EXPECT_EQ(scroller.GetPosition().y - scroller.released_at.y, c.distance) << c.step << " " << c.rest;
        EXPECT_FALSE(scroller.IsActive());
        EXPECT_EQ(scroller.GetSpeed(), 0);
    }
}

TEST(KineticScroller, CapsTheFasterAxisAndKeepsTheDirection)
{
    const Velocity capped = CKineticScroller::ClampFlingSpeed({5000, -1000});
    EXPECT_EQ(capped.x, 4000);
    EXPECT_EQ(capped.y, -800);
}

TEST(KineticScroller, StopsADragAtTheRubberBandAndBouncesBackOnBothAxes)
{
    Scroller scroller({1000, 1000}, 100);
    scroller.Stroke({30, 60}, 9);
    EXPECT_EQ(scroller.released_at, (Point{-100, -100}));
    EXPECT_THAT(scroller.path, testing::ElementsAre(Point{-77, -77}, Point{-56, -56}, Point{-37, -37},
                                                    Point{-19, -19}, Point{-2, -2}, Point{0, 0}));

    scroller.Stroke({0, -500}, 9);
    EXPECT_EQ(scroller.released_at.y, 900);
    EXPECT_EQ(scroller.GetPosition().y, 800);
}

TEST(KineticScroller, ABounceCaughtAndDraggedCrosswiseStillEndsInRange)
{
    Scroller scroller({1000, 1000}, 100);
    scroller.frozen = true;
    scroller.Stroke({0, 60}, 3);
    ASSERT_LT(scroller.GetPosition().y, 0);
    scroller.Catch();
    scroller.frozen = false;
    // This drag does not touch y, so its end has to bring back the axis that the caught bounce
    // left out of range.
    scroller.Stroke({-30, 0}, 3);
    EXPECT_GT(scroller.GetPosition().x, 0);
    EXPECT_EQ(scroller.GetPosition().y, 0);
}

TEST(KineticScroller, AFlingThatOvershootsBouncesBack)
{
    Scroller scroller({200, 1000}, 100);
    scroller.Stroke({0, -300}, 1);
    EXPECT_THAT(scroller.path, testing::Contains(testing::Field(&Point::y, testing::Gt(800))));
    EXPECT_EQ(scroller.GetPosition().y, 800);
}

TEST(KineticScroller, ContentThatFitsMovesOnlyWithOverscroll)
{
    for (const int overscroll : {0, 120}) {
        Scroller scroller({200, 50}, overscroll);
        scroller.Stroke({0, -20}, 2);
        EXPECT_EQ(scroller.released_at.y, overscroll == 0 ? 0 : 40);
        EXPECT_EQ(scroller.GetPosition().y, 0);
    }
}

} // namespace
} // namespace orvane::skin
