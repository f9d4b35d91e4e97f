#pragma once

#include "platform/base/geometry.h"

#include <climits>

namespace orvane::imaging {

/// Halves go away from zero. What an `int` cannot hold becomes the nearest value that it can.
constexpr int RoundToInt(double value)
{
    if (value >= 0)
        return static_cast<int>(std::min<double>(value + 0.5, INT_MAX));
    return value < 0 ? static_cast<int>(std::max<double>(value - 0.5, INT_MIN)) : 0;
}

/// One of 0, 90, 180 and 270. An angle that is negative or no multiple of 90 counts as 0.
constexpr int CheckRotation(int degrees)
{
    return degrees < 0 || degrees % 90 != 0 ? 0 : degrees % 360;
}

/// Where the top-left corner of a part of a picture lies once the picture is turned counter-clockwise.
constexpr Point RotatePoint(const Rect& part, Size picture, int degrees)
{
    switch (degrees) {
    case 90:
    case -270:
        return {part.top, picture.width - part.right};
    case 180:
    case -180:
        return {picture.width - part.right, picture.height - part.bottom};
    case 270:
    case -90:
        return {picture.height - part.bottom, part.left};
    default:
        return part.TopLeft();
    }
}

} // namespace orvane::imaging
