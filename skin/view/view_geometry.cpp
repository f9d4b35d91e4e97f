/*
 * Does the picture view's geometry in whole pixels: quarter turns, scaling, interpolation and
 * covering. Turns go through one matrix built from exact sines, while sizes and rects reuse the
 * rect and span functions and so round as those do.
 */
#include "skin/view/view_geometry.h"

#include "imaging/geometry.h"

#include <array>
#include <cstdint>

namespace orvane::skin {

using imaging::RoundToInt;

int RotationSign(int degrees)
{
    // The second remainder brings negative angles into 0 to 359: -90 becomes 270, whose sine is
    // -1.
    const int angle = (degrees % 360 + 360) % 360;
    if (angle % 180 == 0)
        return 0;
    return angle < 180 ? 1 : -1;
}

Point TransformPoint(const AffineMatrix& matrix, Point point)
{
    return {static_cast<int>(point.x * matrix.xx + point.y * matrix.xy + matrix.dx),
            static_cast<int>(point.x * matrix.yx + point.y * matrix.yy + matrix.dy)};
}

void RotatePoints(std::span<Point> points, int degrees, Point center)
{
    // The cosine is the sine a quarter turn further on. Reducing the angle first keeps the
    // addition from overflowing.
    const double cosine = RotationSign(degrees % 360 + 90);
    const double sine = RotationSign(degrees);
    // Screen y grows downward, so the minus sign stands in the lower row: 90 degrees take (1, 0)
    // to (0, -1), which is up. The offsets keep the center where it is.
    const AffineMatrix matrix{cosine, sine,   center.x - center.x * cosine - center.y * sine,
                              -sine,  cosine, center.y + center.x * sine - center.y * cosine};
    for (Point& point : points)
        point = TransformPoint(matrix, point);
}

Point RotateOffset(Point offset, int degrees)
{
    RotatePoints({&offset, 1}, degrees);
    return offset;
}

Rect ScaleRect(const Rect& rect, double factor)
{
    return {RoundToInt(rect.left * factor), RoundToInt(rect.top * factor), RoundToInt(rect.right * factor),
            RoundToInt(rect.bottom * factor)};
}

Size ScaleSize(Size size, double factor)
{
    return ScaleRect(Rect::OfSize(size), factor).GetSize();
}

void LerpInts(std::span<int> out, std::span<const int> from, std::span<const int> to, double t)
{
    // The subtraction is done in double, since the difference of two ints may not fit an int.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<int>(from[i] + (static_cast<double>(to[i]) - from[i]) * t);
}

Rect LerpRect(const Rect& from, const Rect& to, double t)
{
    std::array<int, 4> edges{};
    LerpInts(edges, std::array{from.left, from.top, from.right, from.bottom},
             std::array{to.left, to.top, to.right, to.bottom}, t);
    return {edges[0], edges[1], edges[2], edges[3]};
}

Rect GetCoverRect(const Rect& box, Size picture)
{
    if (picture.IsEmpty())
        return box;
    // Cross products compare the proportions without dividing. A 200x100 picture over a 100x100
    // box gives 20000 against 10000, so the height stays 100 and the width becomes 20000 / 100 =
    // 200.
    const std::int64_t across = std::int64_t{picture.width} * box.Height();
    const std::int64_t down = std::int64_t{picture.height} * box.Width();
    const Size size = across <= down ? Size{box.Width(), static_cast<int>(down / picture.width)}
                                     : Size{static_cast<int>(across / picture.height), box.Height()};
    return Rect::At(
        {(box.left + box.right) / 2 - size.width / 2, (box.top + box.bottom) / 2 - size.height / 2}, size);
}

} // namespace orvane::skin
