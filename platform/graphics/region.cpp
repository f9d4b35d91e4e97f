/*
 * Keeps a set of pixels as rectangles, and adds, cuts and intersects them so that no two ever
 * overlap. Drawing code can therefore go through the rectangles and touch each pixel once.
 */
#include "platform/graphics/region.h"

namespace orvane::platform {

Region::Region(const Rect& rect)
{
    if (!rect.IsEmpty())
        rects_.push_back(rect);
}

bool Region::Contains(Point point) const
{
    return std::any_of(rects_.begin(), rects_.end(), [&](const Rect& rect) { return rect.Contains(point); });
}

bool Region::Intersects(const Rect& rect) const
{
    return std::any_of(rects_.begin(), rects_.end(), [&](const Rect& own) { return own.Intersects(rect); });
}

Rect Region::GetBounds() const
{
    Rect bounds;
    for (const Rect& rect : rects_)
        bounds = bounds.Union(rect);
    return bounds;
}

void Region::Add(const Rect& rect)
{
    if (rect.IsEmpty())
        return;
    // Taking the area out first is what keeps the rectangles apart.
    Subtract(rect);
    rects_.push_back(rect);
}

void Region::Subtract(const Rect& rect)
{
    if (!Intersects(rect))
        return;
    std::vector<Rect> kept;
    for (const Rect& own : rects_) {
        const Rect cut = own.Intersection(rect);
        if (cut.IsEmpty()) {
            kept.push_back(own);
            continue;
        }
        // The strips above and below take the full width, those at the sides only the height of
        // the cut, so no corner is counted twice. Cutting {3, 4, 6, 8} from {0, 0, 10, 10} leaves
        // {0, 0, 10, 4}, {0, 4, 3, 8}, {6, 4, 10, 8} and {0, 8, 10, 10}.
        const Rect around[] = {{own.left, own.top, own.right, cut.top},
                               {own.left, cut.top, cut.left, cut.bottom},
                               {cut.right, cut.top, own.right, cut.bottom},
                               {own.left, cut.bottom, own.right, own.bottom}};
        for (const Rect& piece : around) {
            if (!piece.IsEmpty())
                kept.push_back(piece);
        }
    }
    rects_ = std::move(kept);
}

void Region::Intersect(const Region& other)
{
    // Neither list overlaps itself, so the shared pieces cannot either.
    std::vector<Rect> shared;
    for (const Rect& own : rects_) {
        for (const Rect& rect : other.rects_) {
            if (own.Intersects(rect))
                shared.push_back(own.Intersection(rect));
        }
    }
    rects_ = std::move(shared);
}

void Region::Offset(Point by)
{
    for (Rect& rect : rects_)
        rect = rect.Offset(by);
}

} // namespace orvane::platform
