#pragma once

#include "platform/base/geometry.h"

namespace orvane::viewer {

/// No coordinate or length of a note goes beyond this, so that sums of a few of them fit an `int`.
inline constexpr int kNotesReach = 1 << 24;

constexpr bool IsWithinReach(int value)
{
    return value >= -kNotesReach && value <= kNotesReach;
}

/// Maps between a view, or an exported bitmap, and reference pixels: those of the upright picture at the size
/// that it had when its notes were made. Results are held within `kNotesReach`.
struct NotesTransform {
    Size reference;
    /// View pixels for each reference pixel.
    double zoom = 1.0;
    /// Where the view's origin lies in the turned picture, in reference pixels.
    double offset_x = 0;
    double offset_y = 0;
    /// 0, 90, 180 or 270 degrees counter-clockwise.
    int rotation = 0;

    Point ToReference(Point view) const;
    Point ToView(Point point) const;
    Rect ToView(const Rect& rect) const;

    /// Whatever has a length keeps at least one pixel.
    int LengthToReference(int length) const;
    int LengthToView(int length) const;

    friend bool operator==(const NotesTransform&, const NotesTransform&) = default;
};

/// The rect between two opposite corners.
constexpr Rect SpanRect(Point a, Point b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

} // namespace orvane::viewer
