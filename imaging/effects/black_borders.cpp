/*
 * Finds black bars on two opposite sides of a 16-bit picture and crops them off. The outermost
 * rows and columns decide whether there are bars at all; the bars are then measured inward from
 * both ends in step, and the rectangle that remains goes to the picture as an in-place crop.
 */
#include "imaging/effects/black_borders.h"

#include "imaging/image_buffer.h"

namespace orvane::imaging {

namespace {

/// How many lines are dark at both ends of a run of `count`, whose outermost two are known to be.
template <typename IsDark>
int MeasureBars(int count, IsDark is_dark)
{
    int bars = 1;
    while (bars < count / 2 && is_dark(bars) && is_dark(count - 1 - bars))
        ++bars;
    return bars;
}

/// Empty unless there are bars on two opposite sides only.
Rect FindPictureInsideBars(Rows<const Pixel565> rows, Size size)
{
    const auto is_dark_row = [&](int y) { return IsDarkLine(rows[y], size.width, 1); };
    // A column is read like a row, with the stride in pixels as the step.
    const auto is_dark_column = [&](int x) { return IsDarkLine(rows[0] + x, size.height, rows.stride); };

    const bool top = is_dark_row(0);
    const bool left = is_dark_column(0);
    // Bars all around make top equal to left, so an entirely black picture is turned down here
    // too.
    if (top == left || is_dark_row(size.height - 1) != top || is_dark_column(size.width - 1) != left)
        return {};
    const Rect whole = Rect::OfSize(size);
    return top ? whole.Inflated(0, -MeasureBars(size.height, is_dark_row))
               : whole.Inflated(-MeasureBars(size.width, is_dark_column), 0);
}

} // namespace

bool IsDarkLine(const Pixel565* first, int count, std::ptrdiff_t step)
{
    // In RGB565 this mask ignores the lowest bit of red and blue and the lowest two of green, so
    // black reaches up to 1, 3 and 1. The next mask finds channels from 4, 8 and 4 up.
    constexpr Pixel565 kAboveBlack = 0xF79E;
    constexpr Pixel565 kQuarterIntensity = 0xE71C;
    constexpr int kTooManyBright = 5;
    constexpr int kBlackPercent = 80;

    std::int64_t black = 0;
    int bright = 0;
    for (int i = 0; i < count; ++i) {
        black += (first[i * step] & kAboveBlack) == 0;
        bright += (first[i * step] & kQuarterIntensity) != 0;
    }
    return count > 0 && bright < kTooManyBright && black * 100 / count > kBlackPercent;
}

void TrimBlackBorders(CImageBuffer& picture)
{
    if (!picture.HasBitmap() || picture.GetBitsPerPixel() != 16)
        return;
    const Rect inside = FindPictureInsideBars(GetRows(picture.GetDesc()).As<Pixel565>(), picture.GetSize());
    if (!inside.IsEmpty())
        picture.TransformInPlace({.crop = inside});
}

} // namespace orvane::imaging
