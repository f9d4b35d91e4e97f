#pragma once

#include "platform/base/geometry.h"

namespace orvane::pixfold {

/// Where the first row and the first column of the stored pixels belong, by their EXIF and TIFF numbers.
enum class Orientation {
    TopLeft = 1,
    TopRight,
    BottomRight,
    BottomLeft,
    LeftTop,
    RightTop,
    RightBottom,
    LeftBottom
};

constexpr Orientation ToOrientation(int number)
{
    return number >= 1 && number <= 8 ? static_cast<Orientation>(number) : Orientation::TopLeft;
}

/// Whether stored rows are upright columns.
constexpr bool IsTransposed(Orientation orientation)
{
    return orientation >= Orientation::LeftTop;
}

/// Whether, once transposed, the picture's left and right are still to be exchanged.
constexpr bool IsMirrored(Orientation orientation)
{
    using enum Orientation;
    return orientation == TopRight || orientation == BottomRight || orientation == RightTop ||
           orientation == RightBottom;
}

/// Likewise for its top and bottom.
constexpr bool IsFlipped(Orientation orientation)
{
    using enum Orientation;
    return orientation == BottomRight || orientation == BottomLeft || orientation == RightBottom ||
           orientation == LeftBottom;
}

/// Turns a stored size into the upright one, and back.
constexpr Size Orient(Size size, Orientation orientation)
{
    return IsTransposed(orientation) ? size.Transposed() : size;
}

/// Where a part of the upright picture lies in the stored one.
constexpr Rect ToStored(Rect part, Size upright, Orientation orientation)
{
    if (IsMirrored(orientation))
        part = {upright.width - part.right, part.top, upright.width - part.left, part.bottom};
    if (IsFlipped(orientation))
        part = {part.left, upright.height - part.bottom, part.right, upright.height - part.top};
    return IsTransposed(orientation) ? Rect{part.top, part.left, part.bottom, part.right} : part;
}

} // namespace orvane::pixfold
