/*
 * Integer points, sizes and rectangles are plain values that also work in constant expressions.
 * Nothing keeps a rectangle's edges in order: one whose right or bottom is not past its left or
 * top counts as empty, and the combining methods accept it. The methods that move, grow or combine
 * return a new value and leave their operands alone.
 */
#pragma once

#include <algorithm>

namespace orvane::platform {

struct Point {
    int x = 0;
    int y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;

    // A negative side counts as empty too, so a size got by subtraction needs no check first.
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr Size Transposed() const { return {height, width}; }
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

/// The right and bottom edges lie just outside the rectangle.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect At(Point origin, Size size)
    {
        return {origin.x, origin.y, origin.x + size.width, origin.y + size.height};
    }
    static constexpr Rect OfSize(Size size) { return {0, 0, size.width, size.height}; }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr Size GetSize() const { return {Width(), Height()}; }
    constexpr Point TopLeft() const { return {left, top}; }
    // An odd side rounds down: edges 0 and 5 give 2.
    constexpr Point Center() const { return {left + Width() / 2, top + Height() / 2}; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

    constexpr bool Contains(Point p) const
    {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    // Compares edges only, so an empty rectangle whose edges lie within this one is contained.
    constexpr bool Contains(const Rect& r) const
    {
        return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
    }
    // Rectangles that merely touch do not intersect: 0 to 10 and 10 to 20 share the span 10 to 10,
    // which is empty.
    constexpr bool Intersects(const Rect& r) const { return !Intersection(r).IsEmpty(); }

    [[nodiscard]] constexpr Rect Offset(Point by) const
    {
        return {left + by.x, top + by.y, right + by.x, bottom + by.y};
    }
    // Negative amounts shrink. Taking 6 from both sides of 0 to 10 gives 6 to 4, which is empty.
    [[nodiscard]] constexpr Rect Inflated(int dx, int dy) const
    {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }

    /// All zeros when the two do not meet.
    [[nodiscard]] constexpr Rect Intersection(const Rect& r) const
    {
        const Rect shared{std::max(left, r.left), std::max(top, r.top), std::min(right, r.right),
                          std::min(bottom, r.bottom)};
        return shared.IsEmpty() ? Rect{} : shared;
    }

    /// An empty rectangle adds nothing.
    [[nodiscard]] constexpr Rect Union(const Rect& r) const
    {
        // Empty operands are left out before the edges are compared; otherwise an all-zero
        // rectangle would stretch the result to the origin.
        if (r.IsEmpty())
            return IsEmpty() ? Rect{} : *this;
        if (IsEmpty())
            return r;
        return {std::min(left, r.left), std::min(top, r.top), std::max(right, r.right),
                std::max(bottom, r.bottom)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace orvane::platform

namespace orvane {
using platform::Point;
using platform::Rect;
using platform::Size;
} // namespace orvane
