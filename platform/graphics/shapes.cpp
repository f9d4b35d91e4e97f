/*
 * Draws boxes, ellipses and lines with smooth edges by giving each pixel a coverage of 0 to 255.
 * Closed shapes go through DrawBox, which splits them into fill and outline, and PaintBox, which
 * has RowCoverage add up one row at a time. Polyline instead collects all its segments in a
 * StrokeMask before it paints. Both clip with GetDrawable, paint through PaintCoverage and report
 * the area with OnDrawn afterwards.
 */
#include "platform/graphics/drawing.h"
#include "platform/graphics/pixel_rows.h"

#include <cmath>

// Shapes are worked out in doubles: a note on a zoomed picture can reach far beyond the bitmap.
namespace orvane::platform {
namespace {

int ToPixel(double position)
{
    // Converting a double beyond int's range is undefined, so it is clamped first. The limit of
    // 2^28 leaves room for the sums and differences that follow.
    constexpr double kFar = 1 << 28;
    return static_cast<int>(std::clamp(position, -kFar, kFar));
}

Rect EnclosingPixels(double left, double top, double right, double bottom)
{
    // Rounds outwards, so partly covered pixels are included: 1.5 to 3.2 becomes 1 to 4.
    return {ToPixel(std::floor(left)), ToPixel(std::floor(top)), ToPixel(std::ceil(right)),
            ToPixel(std::ceil(bottom))};
}

std::uint8_t ToCoverage(double share)
{
    // Summed shares can stray slightly past 0 or 1, which the clamp absorbs. A half gives 127.5,
    // rounded to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0, 1.0) * 255));
}

void PaintCoverage(DeviceContext& dc, Point start, std::span<const std::uint8_t> coverage, ColorRef color)
{
    if (dc.GetState().rop2 == R2_COPYPEN) {
        detail::BlendRow(*dc.GetBitmap(), start, coverage, color);
        return;
    }
    for (const std::uint8_t alpha : coverage) {
        // Inverting has no halfway state, so a pixel is inverted when at least half of it is
        // covered.
        if (alpha >= 128)
            detail::InvertPixels(*dc.GetBitmap(), Rect::At(start, {1, 1}));
        ++start.x;
    }
}

/// A rectangle whose corners are quarters of an ellipse: with the largest radii, the ellipse itself.
struct RoundedBox {
    double left, top, right, bottom;
    double radius_x, radius_y;

    RoundedBox Inflated(double by) const
    {
        // A square corner stays square however far the box grows, and a round one that shrinks by
        // more than its radius becomes square.
        const auto grow = [by](double radius) { return radius > 0 ? std::max(radius + by, 0.0) : 0.0; };
        return {left - by, top - by, right + by, bottom + by, grow(radius_x), grow(radius_y)};
    }

    /// Where the line at `y` enters and leaves the box.
    std::pair<double, double> SpanAt(double y) const
    {
        if (y < top || y >= bottom)
            return {0, 0};
        const double into_corner = radius_y - std::min(y - top, bottom - y);
        const double rise = into_corner > 0 ? into_corner / radius_y : 0;
        const double inset = radius_x * (1 - std::sqrt(1 - rise * rise));
        return {left + inset, right - inset};
    }
};

/// How much of each pixel in a row is covered. It is kept as the changes from pixel to pixel, so that a span
/// costs the same whatever its length.
class RowCoverage {
public:
    // Two extra entries take the changes of an edge at the very right end, where AddEdge writes to
    // `width` and the one after.
    RowCoverage(int left, int width) : left_(left), changes_(width + 2), coverage_(width) {}

    // Samples the box along four lines in each pixel row, each worth a quarter. A `sign` of -1
    // takes a hole out of what has been added. A box shrunk past nothing has no span and changes
    // nothing.
    void AddBox(const RoundedBox& box, int y, double sign)
    {
        constexpr int kLinesPerPixel = 4;
        for (int line = 0; line < kLinesPerPixel; ++line) {
            const auto [from, to] = box.SpanAt(y + (line + 0.5) / kLinesPerPixel);
            if (from < to) {
                AddEdge(from, sign / kLinesPerPixel);
                AddEdge(to, -sign / kLinesPerPixel);
            }
        }
    }

    /// Gives the row, and starts the next.
    std::span<const std::uint8_t> Take()
    {
        double share = 0;
        std::uint8_t level = 0;
        for (std::size_t x = 0; x < coverage_.size(); ++x) {
            // The running sum of the changes is the coverage, so the level is worked out again
            // only where one occurs.
            if (changes_[x] != 0)
                level = ToCoverage(share += changes_[x]);
            coverage_[x] = level;
        }
        // The next row adds to these, so they have to start from 0.
        std::fill(changes_.begin(), changes_.end(), 0.0);
        return coverage_;
    }

private:
    void AddEdge(double x, double weight)
    {
        // An edge left of the row counts in full from its first pixel, so a span that begins
        // outside still covers the visible part.
        const double position = std::clamp(x - left_, 0.0, static_cast<double>(coverage_.size()));
        const auto pixel = static_cast<std::size_t>(position);
        const double fraction = position - static_cast<double>(pixel);
        // An edge at 3.25 leaves three quarters of pixel 3 inside: that pixel gets 0.75 of the
        // weight, and pixel 4 the remaining 0.25.
        changes_[pixel] += weight * (1 - fraction);
        changes_[pixel + 1] += weight * fraction;
    }

    int left_;
    std::vector<double> changes_;
    std::vector<std::uint8_t> coverage_;
};

void PaintBox(DeviceContext& dc, const RoundedBox& box, const std::optional<RoundedBox>& hole, ColorRef color)
{
    const Region drawable = dc.GetDrawable(EnclosingPixels(box.left, box.top, box.right, box.bottom));
    for (const Rect& part : drawable.GetRects()) {
        RowCoverage row(part.left, part.Width());
        for (int y = part.top; y < part.bottom; ++y) {
            // Box and hole are combined before painting, so each pixel of an outline is painted
            // once, even where both edges cross it.
            row.AddBox(box, y, 1);
            if (hole)
                row.AddBox(*hole, y, -1);
            PaintCoverage(dc, {part.left, y}, row.Take(), color);
        }
    }
    dc.OnDrawn(drawable.GetBounds(), false);
}

void DrawBox(DeviceContext& dc, const Rect& rect, double radius_x, double radius_y)
{
    const double dx = dc.GetPixelOffset().x;
    const double dy = dc.GetPixelOffset().y;
    // The corners may come in either order. A box without width or height draws nothing.
    RoundedBox box{std::min(rect.left, rect.right) + dx, std::min(rect.top, rect.bottom) + dy,
                   std::max(rect.left, rect.right) + dx, std::max(rect.top, rect.bottom) + dy};
    if (box.left == box.right || box.top == box.bottom)
        return;
    // Radii stop at half the box, which is how Ellipse, with its infinite ones, gets its shape.
    box.radius_x = std::clamp(radius_x, 0.0, (box.right - box.left) / 2);
    box.radius_y = std::clamp(radius_y, 0.0, (box.bottom - box.top) / 2);

    const DeviceContext::State& state = dc.GetState();
    const int pen_width = std::max(state.pen.width, 1);
    // A wide pen is centred on the outline; its whole pixels beyond the middle one lie outside.
    const int pen_outside = (pen_width - 1) / 2;
    // For a pen of 3 on a box from 0 to 10, the outer edge runs from -1 to 11 and the hole from 2
    // to 8.
    const RoundedBox outer = state.pen.color ? box.Inflated(pen_outside) : box;
    // With R2_NOT, fill and outline have to go in one pass: where two passes overlap, the second
    // would undo the first.
    if (state.brush.color && (!state.pen.color || state.rop2 == R2_NOT)) {
        PaintBox(dc, outer, {}, *state.brush.color);
        return;
    }
    // The fill reaches under the outline, or the background would shine through between the two.
    if (state.brush.color)
        PaintBox(dc, outer.Inflated(-pen_width / 2.0), {}, *state.brush.color);
    // If the pen is wider than the box allows, the hole vanishes and the outline fills everything.
    if (state.pen.color)
        PaintBox(dc, outer, outer.Inflated(-pen_width), *state.pen.color);
}

/// The coverage of a whole stroke, so that a pixel where segments meet is painted once.
class StrokeMask {
public:
    struct Vertex {
        double x, y;
    };

    StrokeMask(const Rect& area, double reach)
        : area_(area), reach_(reach), coverage_(static_cast<std::size_t>(area.Width()) * area.Height())
    {
    }

    // Measures each nearby pixel's distance to the closest point of the segment. Since that point
    // cannot pass either end, the ends come out round.
    void AddSegment(Vertex a, Vertex b)
    {
        const Vertex along{b.x - a.x, b.y - a.y};
        // The minimum of 1 keeps a segment of no length from dividing by 0, and it then draws a
        // dot.
        const double length_squared = std::max(along.x * along.x + along.y * along.y, 1.0);
        const int top = std::max(area_.top, ToPixel(std::min(a.y, b.y) - reach_));
        const int bottom = std::min(area_.bottom, ToPixel(std::max(a.y, b.y) + reach_) + 1);
        for (int y = top; y < bottom; ++y) {
            const auto [left, right] = ColumnsNear(a, along, y);
            for (int x = left; x < right; ++x) {
                const double t =
                    std::clamp(((x - a.x) * along.x + (y - a.y) * along.y) / length_squared, 0.0, 1.0);
                const Vertex away{x - a.x - t * along.x, y - a.y - t * along.y};
                std::uint8_t& level = At({x, y});
                // Coverage falls from full to nothing over the last pixel before `reach_`. Taking
                // the larger value, not the sum, keeps joints from growing darker.
                level = std::max(level, ToCoverage(reach_ - std::sqrt(away.x * away.x + away.y * away.y)));
            }
        }
    }

    void Clear(Point at)
    {
        // The point may have been clipped away, and At does not check.
        if (area_.Contains(at))
            At(at) = 0;
    }

    std::span<const std::uint8_t> Row(Point start, int width)
    {
        return {&At(start), static_cast<std::size_t>(width)};
    }

private:
    // Narrows the search to columns near the part of the segment that passes this row, so a long
    // diagonal does not test its whole bounding box. A level segment has no slope to follow, so
    // `if_level` picks its two ends.
    std::pair<int, int> ColumnsNear(Vertex start, Vertex along, int y) const
    {
        const auto x_at = [&](double row, double if_level) {
            return start.x +
                   along.x * (along.y == 0 ? if_level : std::clamp((row - start.y) / along.y, 0.0, 1.0));
        };
        const double first = x_at(y - reach_, 0);
        const double last = x_at(y + reach_, 1);
        return {std::max(area_.left, ToPixel(std::min(first, last) - reach_)),
                std::min(area_.right, ToPixel(std::max(first, last) + reach_) + 1)};
    }

    std::uint8_t& At(Point at)
    {
        return coverage_[static_cast<std::size_t>(at.y - area_.top) * area_.Width() + (at.x - area_.left)];
    }

    Rect area_;
    /// The distance from the line at which a pixel gets nothing.
    double reach_;
    std::vector<std::uint8_t> coverage_;
};

} // namespace

void Rectangle(DeviceContext& dc, const Rect& rect)
{
    DrawBox(dc, rect, 0, 0);
}

void RoundRect(DeviceContext& dc, const Rect& rect, Size corner_ellipse)
{
    // The size is that of the whole ellipse, so its halves are the radii.
    DrawBox(dc, rect, corner_ellipse.width / 2.0, corner_ellipse.height / 2.0);
}

void Ellipse(DeviceContext& dc, const Rect& rect)
{
    DrawBox(dc, rect, HUGE_VAL, HUGE_VAL);
}

void Polyline(DeviceContext& dc, std::span<const Point> points)
{
    const Pen pen = dc.GetState().pen;
    if (!pen.color || points.size() < 2)
        return;
    // The added half pixel makes the soft edge: a pen of 1 has a reach of 1, with full coverage on
    // the line and half at a distance of 0.5.
    const double reach = std::max(pen.width, 1) / 2.0 + 0.5;
    const Point offset = dc.GetPixelOffset();

    std::vector<StrokeMask::Vertex> vertices;
    Rect extent;
    for (const Point point : points) {
        // Converted before the offset is added, so the sum cannot overflow an int.
        const double x = static_cast<double>(point.x) + offset.x;
        const double y = static_cast<double>(point.y) + offset.y;
        vertices.push_back({x, y});
        const Rect around = EnclosingPixels(x - reach, y - reach, x + reach, y + reach);
        extent = extent.Union(around.Inflated(1, 1));
    }
    const Region drawable = dc.GetDrawable(extent);
    StrokeMask mask(drawable.GetBounds(), reach);
    for (std::size_t i = 1; i < vertices.size(); ++i)
        mask.AddSegment(vertices[i - 1], vertices[i]);
    // A thin open line leaves out its last point: from {0, 0} to {5, 0} it paints columns 0 to 4.
    // A closed one keeps it, or there would be a gap at the start. This must follow the last
    // AddSegment, which would fill the pixel again.
    if (pen.width <= 1 && points.back() != points.front())
        mask.Clear({ToPixel(vertices.back().x), ToPixel(vertices.back().y)});

    // The mask spans the bounds of all parts, so only its pixels inside a part are painted.
    for (const Rect& part : drawable.GetRects()) {
        for (int y = part.top; y < part.bottom; ++y)
            PaintCoverage(dc, {part.left, y}, mask.Row({part.left, y}, part.Width()), *pen.color);
    }
    dc.OnDrawn(drawable.GetBounds(), false);
}

void DrawLine(DeviceContext& dc, Point from, Point to)
{
    const Point points[] = {from, to};
    Polyline(dc, points);
}

} // namespace orvane::platform
