/*
 * Collects the points of a stylus stroke, relative to the note's position, and draws, scales and
 * stores them as one line. AddPoint thins the points as they come in; Finish belongs after the
 * last one, as it fits position and size to them. ApplyTransform ends in Finish for the same
 * reason. Split cuts a long stroke into pieces that share their end points, so that the line shows
 * no gap.
 */
#include "viewer/notes/draw_freehand.h"

#include "foundation/io/byte_writer.h"
#include "platform/graphics/drawing.h"

namespace orvane::viewer {

namespace {

constexpr std::size_t kSpareBytes = 16;

Point GetMidpoint(Point a, Point b)
{
    // The added 1 rounds halves up: 0 and 3 give 4 / 2 = 2.
    return {(a.x + b.x + 1) / 2, (a.y + b.y + 1) / 2};
}

} // namespace

void CDrawFreehand::AddPoint(Point point)
{
    point = point - position_;
    // After (0, 0) and (2, 2), the point (4, 4) replaces (2, 2), which is just the midpoint, so an
    // even, straight movement needs fewer points.
    if (points_.size() >= 2 && points_.back() == GetMidpoint(points_[points_.size() - 2], point))
        points_.back() = point;
    else
        points_.push_back(point);
}

void CDrawFreehand::Finish()
{
    const Rect extent = GetExtent();
    const Point old_position = position_;
    SetRect(extent);
    for (Point& point : points_) {
        // Keeps each point where it was on the picture: with the position going from 10 to 4, a
        // point at -6 becomes -6 + 10 - 4 = 0.
        point = point + old_position - position_;
        // Matters only when SetRect had to clamp the size; points beyond it are pulled back to the
        // edge.
        point = {std::min(point.x, size_.width), std::min(point.y, size_.height)};
    }
}

std::vector<CDrawFreehand> CDrawFreehand::Split(std::size_t most_points) const
{
    // With pieces of one point, `first` would never advance and the loop would not end.
    most_points = std::max<std::size_t>(most_points, 2);
    std::vector<CDrawFreehand> pieces;
    std::size_t first = 0;
    do {
        const std::size_t end = std::min(first + most_points, points_.size());
        CDrawFreehand& piece = pieces.emplace_back(*this);
        piece.points_.assign(points_.begin() + static_cast<std::ptrdiff_t>(first),
                             points_.begin() + static_cast<std::ptrdiff_t>(end));
        // Five points in pieces of three give 0 to 2 and 2 to 4. Without points this wraps around,
        // the added 1 below brings it back to 0, and the loop ends with one empty piece.
        first = end - 1;
    } while (first + 1 < points_.size());
    return pieces;
}

Rect CDrawFreehand::GetExtent() const
{
    // Starts at a real point, as starting at 0, 0 would stretch the extent to the old position.
    Rect extent = Rect::At(points_.empty() ? Point{} : points_.front(), {});
    for (const Point point : points_) {
        extent = {std::min(extent.left, point.x), std::min(extent.top, point.y),
                  std::max(extent.right, point.x), std::max(extent.bottom, point.y)};
    }
    return extent.Offset(position_);
}

Rect CDrawFreehand::GetBounds() const
{
    return GetExtent().Inflated(pen_width_, pen_width_);
}

std::vector<Point> CDrawFreehand::GetViewPoints(const NotesTransform& transform) const
{
    std::vector<Point> points = points_;
    for (Point& point : points)
        point = transform.ToView(point + position_);
    return points;
}

void CDrawFreehand::Draw(platform::DeviceContext& dc, const NotesTransform& transform) const
{
    dc.SelectPen({colors_.line, transform.LengthToView(pen_width_)});
    platform::Polyline(dc, GetViewPoints(transform));
}

void CDrawFreehand::ApplyTransform(const NotesTransform& transform)
{
    pen_width_ = transform.LengthToView(pen_width_);
    points_ = GetViewPoints(transform);
    // Cleared only now, because GetViewPoints still adds it. The points are absolute until Finish
    // makes them relative again.
    position_ = {};
    Finish();
}

bool CDrawFreehand::ReadData(foundation::ByteReader& in)
{
    if (!ReadPenWidth(in))
        return false;
    in.Skip(kSpareBytes);
    const std::uint32_t count = in.U32();
    // Checked before the resize, so that a wrong count cannot claim a huge amount of memory;
    // dividing avoids an overflow of the product.
    if (!in.Ok() || count > in.Remaining() / kPointSize)
        return false;
    points_.resize(count);
    for (Point& point : points_) {
        point = {in.I32(), in.I32()};
        if (!IsWithinReach(point.x) || !IsWithinReach(point.y))
            return false;
    }
    return true;
}

void CDrawFreehand::WriteData(foundation::ByteWriter& out) const
{
    out.I32(pen_width_);
    out.Zeros(kSpareBytes);
    out.U32(static_cast<std::uint32_t>(points_.size()));
    for (const Point point : points_) {
        out.I32(point.x);
        out.I32(point.y);
    }
}

} // namespace orvane::viewer
