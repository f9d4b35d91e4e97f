/*
 * Draws the handles around a selection, finds the one at a point and moves the edges it stands
 * for. Drawing and hit testing both take their places from GetCenter, so they agree. A handle
 * travels between the functions as its set of edges: HitHandle yields one, TurnEdgesBack maps it
 * from a turned view to the picture, and DragEdges moves the rect by it.
 */
#include "viewer/notes/handles.h"

#include "platform/graphics/drawing.h"
#include "platform/window/metrics.h"

#include <cstdlib>

namespace orvane::viewer {

using platform::BorderUnits;

namespace {

constexpr int kSideUnits = 10;
constexpr int kReachUnits = 6;

/// Corners first: on a small note they overlap the others.
constexpr Edges kHandles[] = {
    {Edge::Top, Edge::Left},
    {Edge::Bottom, Edge::Left},
    {Edge::Top, Edge::Right},
    {Edge::Bottom, Edge::Right},
    Edge::Top,
    Edge::Left,
    Edge::Bottom,
    Edge::Right,
};

Point GetCenter(const Rect& selection, Edges handle)
{
    const Rect frame = selection.Inflated(1, 1);
    return {handle.Has(Edge::Left)    ? frame.left
            : handle.Has(Edge::Right) ? frame.right
                                      : frame.Center().x,
            handle.Has(Edge::Top)      ? frame.top
            : handle.Has(Edge::Bottom) ? frame.bottom
                                       : frame.Center().y};
}

void DragPair(int& low, int& high, int delta, Edges& edges, Edge low_edge, Edge high_edge)
{
    // A handle in the middle of a side leaves the other axis alone.
    if (!edges.HasAny({low_edge, high_edge}))
        return;
    const bool moves_low = edges.Has(low_edge);
    (moves_low ? low : high) += delta;
    if (low <= high)
        return;
    // Dragging the low edge of 10 to 20 by 15 gives 25 and 20, which become 20 and 25. The edge
    // being moved is now the high one, so the next delta must go to that.
    std::swap(low, high);
    edges.Set(low_edge, !moves_low);
    edges.Set(high_edge, moves_low);
}

} // namespace

void DrawHandles(platform::DeviceContext& dc, const Rect& selection)
{
    const int side = BorderUnits(kSideUnits);
    // Inverting means that a second call with the same selection takes the handles away again.
    for (const Edges handle : kHandles)
        platform::InvertRect(
            dc, Rect::At(GetCenter(selection, handle) - Point{side / 2, side / 2}, {side, side}));
}

Rect GetHandlesBounds(const Rect& selection)
{
    return selection.Inflated(BorderUnits(kSideUnits), BorderUnits(kSideUnits));
}

Edges HitHandle(const Rect& selection, Point point)
{
    for (const Edges handle : kHandles) {
        const Point away = point - GetCenter(selection, handle);
        // The larger of the two distances makes the target a square, reaching 6 units from the
        // centre where the drawn one reaches 5.
        if (std::max(std::abs(away.x), std::abs(away.y)) < BorderUnits(kReachUnits))
            return handle;
    }
    return {};
}

Edges TurnEdgesBack(Edges edges, int rotation)
{
    // The bits run counter-clockwise around the rect.
    const std::uint32_t twice = edges.ToBits() << 4 | edges.ToBits();
    // Doubling the four bits lets a plain shift act as a rotation. At 90, Top is 0x88 >> 1 & 0xF =
    // 0x4, which is Right: the picture's right edge is shown on top. The rotation must not be
    // negative.
    return Edges::FromBits(twice >> rotation / 90 & 0xF);
}

Rect DragEdges(Rect rect, Edges& edges, Point delta)
{
    DragPair(rect.left, rect.right, delta.x, edges, Edge::Left, Edge::Right);
    DragPair(rect.top, rect.bottom, delta.y, edges, Edge::Top, Edge::Bottom);
    return rect;
}

} // namespace orvane::viewer
