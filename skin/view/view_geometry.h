#pragma once

#include "platform/base/geometry.h"

#include <span>

// Angles are degrees, counter-clockwise as seen on the screen.

namespace orvane::skin {

/// The sine of a multiple of 90 degrees, exactly.
int RotationSign(int degrees);

/// x' = x * xx + y * xy + dx, and y' likewise.
struct AffineMatrix {
    double xx = 1, xy = 0, dx = 0;
    double yx = 0, yy = 1, dy = 0;
};

/// Truncates toward zero.
Point TransformPoint(const AffineMatrix& matrix, Point point);

/// By a multiple of 90 degrees.
void RotatePoints(std::span<Point> points, int degrees, Point center = {});
/// Likewise, about the origin.
Point RotateOffset(Point offset, int degrees);

/// Each coordinate goes to the nearest integer, halves away from zero.
Rect ScaleRect(const Rect& rect, double factor);
Size ScaleSize(Size size, double factor);

/// `from` at 0 and `to` at 1, truncated toward zero. The spans are of one length.
void LerpInts(std::span<int> out, std::span<const int> from, std::span<const int> to, double t);
Rect LerpRect(const Rect& from, const Rect& to, double t);

/// The smallest rect of the picture's proportions that covers the box, centred on it. For a picture without
/// a size, the box.
Rect GetCoverRect(const Rect& box, Size picture);

} // namespace orvane::skin
