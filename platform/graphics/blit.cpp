/*
 * Copies pixels between bitmaps or within one, converting them only when the formats differ. A
 * request is first reduced to the region of target pixels that may be drawn and have a source;
 * CopyPixels then walks it row by row, and the context is told what changed. ScrollDC uses one
 * bitmap as both ends, so the order of that walk matters.
 */
#include "platform/graphics/blit.h"

#include "platform/graphics/drawing_observer.h"
#include "platform/graphics/pixel_rows.h"

#include <cstring>

namespace orvane::platform {
namespace {

bool HaveSamePixels(const Bitmap& a, const Bitmap& b)
{
    // Palette indexes mean nothing without their table, and pixels under 8 bits have no byte
    // address of their own, so shallow bitmaps take the converting path.
    return a.GetBitCount() > 8 && a.GetBitCount() == b.GetBitCount() && a.GetMasks() == b.GetMasks();
}

/// `colors` is scratch space, and empty when the bytes can be copied as they are.
void CopyRun(Bitmap& target, Point to, const Bitmap& source, Point from, int width,
             std::span<ColorRef> colors)
{
    if (colors.empty()) {
        const std::ptrdiff_t bytes = target.GetBitCount() / 8;
        std::memmove(target.Row(to.y) + to.x * bytes, source.Row(from.y) + from.x * bytes, width * bytes);
        return;
    }
    detail::ReadRow(source, from, colors.first(width));
    detail::WriteRow(target, to, colors.first(width));
}

/// Works against the direction of the move, so that in one bitmap no pixel is overwritten before it is read.
void CopyPixels(Bitmap& target, const Region& pixels, const Bitmap& source, Point move)
{
    std::vector<Rect> parts = pixels.GetRects();
    // The parts are target rectangles. Moving right by 10, columns 20 to 29 read columns 10 to 19,
    // so they must be done before those are overwritten.
    std::sort(parts.begin(), parts.end(),
              [&](const Rect& a, const Rect& b) { return move.x > 0 ? a.left > b.left : a.left < b.left; });
    const Rect bounds = pixels.GetBounds();
    std::vector<ColorRef> colors(HaveSamePixels(target, source) ? 0 : bounds.Width());
    for (int row = 0; row < bounds.Height(); ++row) {
        const int y = move.y > 0 ? bounds.bottom - 1 - row : bounds.top + row;
        for (const Rect& part : parts) {
            if (y >= part.top && y < part.bottom)
                CopyRun(target, {part.left, y}, source, Point{part.left, y} - move, part.Width(), colors);
        }
    }
}

} // namespace

void BitBlt(DeviceContext& target, const Rect& to, const DeviceContext& source, Point from)
{
    if (source.GetBitmap())
        BitBlt(target, to, *source.GetBitmap(), from + source.GetPixelOffset());
}

void BitBlt(DeviceContext& target, const Rect& to, const Bitmap& source, Point from)
{
    const Rect area = to.Offset(target.GetPixelOffset());
    const Point move = area.TopLeft() - from;
    const Region drawable = target.GetDrawable(area.Intersection(source.GetBounds().Offset(move)));
    // Also covers a context without a bitmap: its drawable region is empty, so the dereference
    // below never meets null.
    if (drawable.IsEmpty())
        return;
    CopyPixels(*target.GetBitmap(), drawable, source, move);
    target.OnDrawn(drawable.GetBounds(), true);
}

Region ScrollDC(DeviceContext& dc, Point delta, const Rect& area)
{
    const Point offset = dc.GetPixelOffset();
    Region uncovered = dc.GetDrawable(area.Offset(offset));
    Region moved = uncovered;
    moved.Offset(delta);
    // Keeps the pixels whose old and new places both lie in the drawable area. Scrolling 100 rows
    // by -20 fills rows 0 to 79 and leaves 80 to 99 uncovered.
    moved.Intersect(uncovered);
    if (!moved.IsEmpty()) {
        CopyPixels(*dc.GetBitmap(), moved, *dc.GetBitmap(), delta);
        dc.OnDrawn(moved.GetBounds(), false);
        if (DrawingObserver* observer = DrawingObserver::current)
            observer->OnScrolled(uncovered.GetBounds(), delta);
    }
    for (const Rect& part : moved.GetRects())
        uncovered.Subtract(part);
    uncovered.Offset(-offset);
    return uncovered;
}

} // namespace orvane::platform
