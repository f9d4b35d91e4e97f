/*
 * Fills, inverts and shades rectangles. The calls go through ForEachDrawablePart, which turns a
 * rectangle into bitmap pixels, clips it and hands over the pieces one at a time. A gradient takes
 * its colours from the whole rectangle, not from the piece, so clipping does not change the
 * shading.
 */
#include "platform/graphics/drawing.h"
#include "platform/graphics/pixel_rows.h"

namespace orvane::platform {
namespace {

template <typename Draw>
void ForEachDrawablePart(DeviceContext& dc, const Rect& rect, Draw draw)
{
    const Region drawable = dc.GetDrawable(rect.Offset(dc.GetPixelOffset()));
    for (const Rect& part : drawable.GetRects())
        draw(*dc.GetBitmap(), part);
    // Reported once for all parts, even when there were none. Without a bitmap the region is
    // empty, so the loop never dereferences null.
    dc.OnDrawn(drawable.GetBounds(), false);
}

/// An ordered dither: its pattern belongs to the pixel, so parts that are painted apart join without a seam.
/// A colour that 16 bits can hold comes out plain.
Pixel565 Dither(ColorRef color, Point at)
{
    constexpr int kThresholds[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const int threshold = kThresholds[at.y & 3][at.x & 3];
    // Takes off as much as the largest threshold can add, so 255 stays within a byte. With five
    // bits, 100 becomes 97 plus 0 to 7, and only where the sum reaches 104 do the top five bits
    // change from 12 to 13.
    const auto raise = [](int level, int bits, int by) { return level - (level >> bits) + by; };
    return Pack565(raise(RedOf(color), 5, threshold / 2), raise(GreenOf(color), 6, threshold / 4),
                   raise(BlueOf(color), 5, threshold / 2));
}

class Gradient {
public:
    Gradient(const Rect& area, ColorRef from, ColorRef to, GradientDirection direction)
        : area_(area), from_(from), to_(to), is_vertical_(direction == GradientDirection::Vertical)
    {
    }

    void Paint(Bitmap& bitmap, const Rect& part) const
    {
        for (int y = part.top; y < part.bottom; ++y) {
            if (bitmap.Is565())
                PaintDitheredRow(bitmap, part, y);
            else
                PaintRow(bitmap, part, y);
        }
    }

private:
    static constexpr int kPatternSize = 4;

    ColorRef ColorAt(Point at) const
    {
        const std::int64_t position = is_vertical_ ? at.y - area_.top : at.x - area_.left;
        // The last pixel gets exactly 255; of 101 rows, row 50 gets 12750 / 100 = 127. A length of
        // one pixel would divide by zero without the maximum below.
        const int last = (is_vertical_ ? area_.Height() : area_.Width()) - 1;
        return detail::Mix(from_, to_, static_cast<int>(position * 255 / std::max(last, 1)));
    }

    void PaintRow(Bitmap& bitmap, const Rect& part, int y) const
    {
        std::vector<ColorRef> colors(part.Width());
        for (int x = part.left; x < part.right; ++x)
            colors[x - part.left] = ColorAt({x, y});
        detail::WriteRow(bitmap, {part.left, y}, colors);
    }

    /// Across the gradient the pattern repeats, so most pixels are copies.
    void PaintDitheredRow(Bitmap& bitmap, const Rect& part, int y) const
    {
        Pixel565* row = bitmap.Row565(y) + part.left;
        const int width = part.Width();
        // Relies on Paint going from top to bottom. Here the colour depends on x alone and the
        // dither repeats every four rows, so the row four above is the same and already painted.
        if (!is_vertical_ && y >= part.top + kPatternSize) {
            std::copy_n(bitmap.Row565(y - kPatternSize) + part.left, width, row);
            return;
        }
        int done = is_vertical_ ? std::min(kPatternSize, width) : width;
        for (int i = 0; i < done; ++i)
            row[i] = Dither(ColorAt({part.left + i, y}), {part.left + i, y});
        // Doubles the finished stretch: for a width of 10 it copies 4 pixels, then the last 2. A
        // horizontal gradient starts with done at the full width and skips this.
        for (; done < width; done *= 2)
            std::copy_n(row, std::min(done, width - done), row + done);
    }

    Rect area_;
    ColorRef from_;
    ColorRef to_;
    bool is_vertical_;
};

} // namespace

void FillRect(DeviceContext& dc, const Rect& rect, Brush brush)
{
    if (!brush.color)
        return;
    ForEachDrawablePart(
        dc, rect, [&](Bitmap& bitmap, const Rect& part) { detail::FillPixels(bitmap, part, *brush.color); });
}

void InvertRect(DeviceContext& dc, const Rect& rect)
{
    ForEachDrawablePart(dc, rect, detail::InvertPixels);
}

void GradientFill(DeviceContext& dc, const Rect& rect, ColorRef from, ColorRef to,
                  GradientDirection direction)
{
    const Gradient gradient(rect.Offset(dc.GetPixelOffset()), from, to, direction);
    ForEachDrawablePart(dc, rect, [&](Bitmap& bitmap, const Rect& part) { gradient.Paint(bitmap, part); });
}

} // namespace orvane::platform
