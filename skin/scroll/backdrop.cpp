/*
 * Copies a rect of canvas pixels row by row into a buffer and writes it back later, both only
 * within the canvas's current clip.
 */
#include "skin/scroll/backdrop.h"

#include "skin/paint/canvas.h"

namespace orvane::skin {

void CBackdrop::Save(const CCanvas& canvas, const Rect& area)
{
    if (!canvas.HasPixels() || area.IsEmpty())
        return;
    // A new area starts zeroed. The same area keeps its old pixels, so parts outside the clip
    // survive from earlier saves.
    if (area != area_) {
        area_ = area;
        pixels_.assign(static_cast<std::size_t>(area.Width()) * area.Height(), 0);
    }
    const Rect fresh = area_.Intersection(canvas.GetClip());
    for (Point row = fresh.TopLeft(); row.y < fresh.bottom; ++row.y)
        std::copy_n(canvas.GetPixelPtr(row), fresh.Width(), &pixels_[OffsetOf(row)]);
}

void CBackdrop::Restore(CCanvas& canvas) const
{
    if (!canvas.HasPixels())
        return;
    const Rect shown = area_.Intersection(canvas.GetClip());
    for (Point row = shown.TopLeft(); row.y < shown.bottom; ++row.y)
        std::copy_n(&pixels_[OffsetOf(row)], shown.Width(), canvas.GetPixelPtr(row));
}

std::size_t CBackdrop::OffsetOf(Point point) const
{
    return static_cast<std::size_t>(point.y - area_.top) * area_.Width() + (point.x - area_.left);
}

} // namespace orvane::skin
