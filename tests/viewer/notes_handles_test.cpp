#include "viewer/notes/draw_freehand.h"
#include "viewer/notes/handles.h"

#include <gmock/gmock.h>

namespace orvane::viewer {
namespace {

using testing::ElementsAre;

constexpr Edges kTop = Edge::Top;
constexpr Edges kLeft = Edge::Left;
constexpr Edges kBottom = Edge::Bottom;
constexpr Edges kRight = Edge::Right;
constexpr Edges kTopLeft{Edge::Top, Edge::Left};
constexpr Edges kTopRight{Edge::Top, Edge::Right};
constexpr Edges kBottomLeft{Edge::Bottom, Edge::Left};
constexpr Edges kBottomRight{Edge::Bottom, Edge::Right};

TEST(NoteHandles, AHandleOfATurnedViewMovesTheEdgeOfThePictureThatItShowsThere)
{
    // Turned by 90 degrees counter-clockwise, the picture's right edge is at the top of the view.
    struct Case {
        int rotation;
        Edges shown;
        Edges moved;
    };
    const Case cases[] = {
        {0, kTop, kTop},
        {0, kBottomRight, kBottomRight},
        {90, kTop, kRight},
        {90, kLeft, kTop},
        {90, kBottom, kLeft},
        {90, kRight, kBottom},
        {90, kTopLeft, kTopRight},
        {90, kBottomRight, kBottomLeft},
        {180, kTop, kBottom},
        {180, kLeft, kRight},
        {180, kTopLeft, kBottomRight},
        {270, kTop, kLeft},
        {270, kRight, kTop},
        {270, kBottom, kRight},
        {270, kLeft, kBottom},
        {270, kTopLeft, kBottomLeft},
    };
    for (const auto& [rotation, shown, moved] : cases)
        EXPECT_EQ(TurnEdgesBack(shown, rotation), moved) << rotation << " " << shown.ToBits();
}

TEST(NoteHandles, AnEdgeDraggedPastItsOppositeFlipsTheShapeAndTheHandle)
{
    const Rect note{10, 10, 50, 40};
    struct Case {
        Edges handle;
        Point delta;
        Rect dragged;
        Edges handle_after;
    };
    const Case cases[] = {
        {kRight, {20, 99}, {10, 10, 70, 40}, kRight},
        {kLeft, {5, 0}, {15, 10, 50, 40}, kLeft},
        {kTop, {0, -5}, {10, 5, 50, 40}, kTop},
        // Down to nothing, but not past.
        {kRight, {-40, 0}, {10, 10, 10, 40}, kRight},
        {kLeft, {60, 0}, {50, 10, 70, 40}, kRight},
        {kBottom, {0, -45}, {10, -5, 50, 10}, kTop},
        {kBottomRight, {-50, -40}, {0, 0, 10, 10}, kTopLeft},
        {kTopRight, {-45, 35}, {5, 40, 10, 45}, kBottomLeft},
    };
    for (const auto& [handle, delta, dragged, handle_after] : cases) {
        Edges edges = handle;
        EXPECT_EQ(DragEdges(note, edges, delta), dragged)
            << handle.ToBits() << " " << delta.x << "," << delta.y;
        EXPECT_EQ(edges, handle_after) << handle.ToBits();
    }
}

TEST(NoteHandles, ArePressedAtTheCornersBeforeTheMiddlesOfTheSides)
{
    const Rect note{100, 100, 200, 160};
    const std::pair<Point, Edges> cases[] = {
        {{99, 99}, kTopLeft},  {{104, 95}, kTopLeft}, {{201, 161}, kBottomRight}, {{99, 161}, kBottomLeft},
        {{150, 99}, kTop},     {{99, 130}, kLeft},    {{201, 130}, kRight},       {{150, 161}, kBottom},
        {{150, 130}, Edges{}}, {{120, 99}, Edges{}},
    };
    for (const auto& [point, handle] : cases)
        EXPECT_EQ(HitHandle(note, point), handle) << point.x << "," << point.y;
    // On a tiny note every handle is within reach, and the corner wins.
    EXPECT_EQ(HitHandle({100, 100, 102, 102}, {101, 99}), kTopLeft);
}

TEST(NoteStroke, ASlowStraightStrokeDropsEachPointThatLiesMidwayAsTheNextComes)
{
    // Pressed, it has its first point twice; then the stylus creeps right by a pixel at a time and turns
    // down. A point is looked at once, when the next one comes: so one in three of a straight line stays.
    CDrawFreehand stroke;
    stroke.AddPoint({0, 0});
    stroke.AddPoint({0, 0});
    for (int x = 1; x <= 10; ++x)
        stroke.AddPoint({x, 0});
    for (int y = 1; y <= 6; ++y)
        stroke.AddPoint({10, y});
    EXPECT_THAT(stroke.GetPoints(), ElementsAre(Point{0, 0}, Point{0, 0}, Point{3, 0}, Point{6, 0},
                                                Point{9, 0}, Point{10, 0}, Point{10, 3}, Point{10, 6}));

    // A quick stroke leaves points far apart, none midway between its neighbours.
    CDrawFreehand quick;
    for (const Point point : {Point{0, 0}, Point{9, 0}, Point{20, 3}, Point{31, 0}})
        quick.AddPoint(point);
    EXPECT_EQ(quick.GetPoints().size(), 4U);
}

} // namespace
} // namespace orvane::viewer
