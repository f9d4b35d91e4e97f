#pragma once

#include "platform/base/geometry.h"

#include <vector>

namespace orvane::platform {

/// A set of pixels, held as rectangles that do not overlap.
class Region {
public:
    Region() = default;
    Region(const Rect& rect);

    bool IsEmpty() const { return rects_.empty(); }
    bool Contains(Point point) const;
    bool Intersects(const Rect& rect) const;
    Rect GetBounds() const;
    const std::vector<Rect>& GetRects() const { return rects_; }

    void Add(const Rect& rect);
    void Subtract(const Rect& rect);
    void Intersect(const Region& other);
    void Offset(Point by);

private:
    std::vector<Rect> rects_;
};

} // namespace orvane::platform
