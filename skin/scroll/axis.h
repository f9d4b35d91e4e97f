/*
 * Lets scrolling code be written once and run for either direction, by picking the coordinate or
 * extent that belongs to an Axis value.
 */
#pragma once

#include "platform/base/flags.h"
#include "platform/base/geometry.h"

#include <cstdint>

namespace orvane::skin {

enum class Axis : std::uint8_t { Horizontal = 1, Vertical = 2 };
using Axes = Flags<Axis>;

inline constexpr Axes kBothAxes{Axis::Horizontal, Axis::Vertical};
inline constexpr Axis kEachAxis[] = {Axis::Horizontal, Axis::Vertical};

// Returns a reference, so the caller can assign through it.
constexpr int& Along(Point& point, Axis axis)
{
    return axis == Axis::Horizontal ? point.x : point.y;
}
constexpr int Along(const Point& point, Axis axis)
{
    return axis == Axis::Horizontal ? point.x : point.y;
}
constexpr int Along(Size size, Axis axis)
{
    return axis == Axis::Horizontal ? size.width : size.height;
}

} // namespace orvane::skin
