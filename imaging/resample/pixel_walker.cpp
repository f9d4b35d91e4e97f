/*
 * Works out the offsets and byte steps by which resamplers move through pixel memory. Each stage
 * returns a changed copy, first for the surface, then cropped, then turned. Turning folds the crop
 * into the first pixel's offset and starts again from column 0, row 0, so cropping has to come
 * before it.
 */
#include "imaging/resample/pixel_walker.h"

#include "imaging/geometry.h"

#include <utility>

namespace orvane::imaging {

PixelWalker PixelWalker::Over(const foundation::ImageDesc& picture)
{
    PixelWalker walker = Over(picture.GetSize(), picture.BitsPerPixel(), -picture.Stride());
    // The top row is the last in memory: with a stride of 8 and 3 rows, row 0 starts at byte 16
    // and each further row lies 8 bytes lower.
    walker.first_pixel_offset = std::ptrdiff_t{picture.Stride()} * (picture.Height() - 1);
    return walker;
}

PixelWalker PixelWalker::Over(Size size, int bits_per_pixel, std::ptrdiff_t row_step)
{
    return {.width = size.width,
            .height = size.height,
            .bits_per_pixel = bits_per_pixel,
            .column_step = bits_per_pixel / 8,
            .row_step = row_step,
            .columns = size.width,
            .rows = size.height};
}

PixelWalker PixelWalker::Cropped(const Rect& part) const
{
    // The rectangle counts from the surface's corner, not from that of an earlier crop, which it
    // replaces.
    const Rect inside = part.Intersection({0, 0, width, height});
    PixelWalker cropped = *this;
    cropped.first_column = inside.left;
    cropped.first_row = inside.top;
    cropped.columns = inside.Width();
    cropped.rows = inside.Height();
    return cropped;
}

PixelWalker PixelWalker::Turned(int degrees) const
{
    PixelWalker turned = *this;
    for (int left = CheckRotation(degrees); left > 0; left -= 90) {
        // The new rows start at the bottom and run upward.
        const PixelWalker before = turned;
        // Steps of 2 per column and -8 per row become 8 per column and 2 per row after one turn.
        turned = Over({before.rows, before.columns}, bits_per_pixel, before.column_step);
        turned.column_step = -before.row_step;
        turned.first_pixel_offset = before.GetRowOffset(before.rows - 1);
    }
    return turned;
}

} // namespace orvane::imaging
