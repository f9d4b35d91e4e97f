#pragma once

#include "foundation/memory/image_desc.h"

#include <cstddef>

namespace orvane::imaging {

/// Says how a resampler walks through pixel memory, and which part of it. To draw a part of a picture turned:
///
///     Init(PixelWalker::Over(picture).Cropped(part), PixelWalker::Over(target).Cropped(area).Turned(90),
///     ...)
///
/// Below 8 bits per pixel a column is a pixel of the row's bytes, and the column step does not count.
struct PixelWalker {
    int width = 0;
    int height = 0;
    int bits_per_pixel = 0;
    std::ptrdiff_t column_step = 0; ///< In bytes.
    std::ptrdiff_t row_step = 0;
    int first_column = 0;
    int first_row = 0;
    int columns = 0; ///< To read, or to produce.
    int rows = 0;
    std::ptrdiff_t first_pixel_offset = 0; ///< Of column 0, row 0, from the pointer that `Run` is given.

    /// A whole picture from its top-left pixel. `Run` takes its `pixels`.
    static PixelWalker Over(const foundation::ImageDesc& picture);

    /// Any other surface. `Run` takes its top-left pixel.
    static PixelWalker Over(Size size, int bits_per_pixel, std::ptrdiff_t row_step);

    /// Walks only as much of the rectangle as lies inside the surface.
    [[nodiscard]] PixelWalker Cropped(const Rect& part) const;

    /// Walks the same pixels from another corner, so that what is written comes out turned counter-clockwise
    /// by 0, 90, 180 or 270 degrees. For at least 8 bits per pixel.
    [[nodiscard]] PixelWalker Turned(int degrees) const;

    Rect GetPart() const { return Rect::At({first_column, first_row}, {columns, rows}); }

    /// Of the first column to walk, in the row that comes `row` after the first.
    std::ptrdiff_t GetRowOffset(int row) const
    {
        const std::ptrdiff_t start = bits_per_pixel < 8 ? 0 : first_column * column_step;
        return first_pixel_offset + (first_row + row) * row_step + start;
    }
};

} // namespace orvane::imaging
