#pragma once

#include "platform/base/geometry.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace orvane::skin {

/// The screen shapes that an element can have a position for. Wide is a landscape of 400 or 800 pixels.
enum class Orientation { Portrait, Landscape, Wide, Square };

Orientation ClassifyScreen(Size screen);
Orientation GetScreenOrientation();
Rect GetScreenRect();

/// One coordinate or extent of a position, relative to the parent.
struct PositionValue {
    int magnitude = 0;     ///< pixels, already scaled, or a percentage
    bool percent = false;  ///< of the parent's width or height
    bool centered = false; ///< in the parent; for x and y only
    bool far_edge = false; ///< measured from the parent's right or bottom edge

    friend bool operator==(const PositionValue&, const PositionValue&) = default;
};

/// Where an element lies in its parent. An extent of 0 reaches to the parent's far edge.
struct PositionSpec {
    enum Index { kX, kY, kWidth, kHeight };
    std::array<std::optional<PositionValue>, 4> values;

    /// In pixels, as in a description; a negative number counts from the far edge.
    static PositionSpec FromPixels(int x, int y, int width, int height);

    bool IsSet() const { return values[kX] || values[kY] || values[kWidth] || values[kHeight]; }
    PositionValue X() const { return values[kX].value_or(PositionValue{}); }
    PositionValue Y() const { return values[kY].value_or(PositionValue{}); }
    PositionValue Width() const { return values[kWidth].value_or(PositionValue{}); }
    PositionValue Height() const { return values[kHeight].value_or(PositionValue{}); }

    friend bool operator==(const PositionSpec&, const PositionSpec&) = default;
};

/// Reads one comma-separated item into each of the values; an empty item leaves its value as it is, and "x"
/// unsets them all. With too few items the answer is false, and nothing changes.
bool ParsePositionList(std::string_view text, int scale, std::span<std::optional<PositionValue>> values);

/// Reads "x,y,width,height". With fewer items the position becomes the whole parent and the answer is false.
bool ParseRect(std::string_view text, PositionSpec& position, int scale);

/// Empty for an unset position.
Rect RectFromSpec(const PositionSpec& position, const Rect& parent);

/// Without a parent, the magnitudes are the rectangle.
Rect RectFromSpec(const PositionSpec& position);

} // namespace orvane::skin
