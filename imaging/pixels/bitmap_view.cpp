/*
 * Describes a picture as a drawable view and narrows such a view to a rectangle by moving its
 * start, without copying a pixel.
 */
#include "imaging/pixels/bitmap_view.h"

#include "foundation/memory/dib.h"

namespace orvane::imaging {

BitmapView InitBitmapView(ImageDesc& picture, std::optional<Rect> part)
{
    if (!picture.HasPixels())
        return {};
    BitmapView view{.header = picture.header,
                    .palette565 = foundation::GetDibPalette565(picture),
                    .bitmap = picture.bitmap,
                    .pixels = GetTopRowPtr(picture),
                    .width = picture.Width(),
                    .height = picture.Height()};
    if (part)
        CropBitmapView(view, *part);
    return view;
}

void CropBitmapView(BitmapView& view, const Rect& part)
{
    if (!view.header)
        return;
    const Rect inside = part.Intersection(Rect::OfSize(view.GetSize()));
    // Counted in bits, as a pixel may begin inside a byte. At 1 bit per pixel, first column 3 and
    // left 10 give bit 13: byte 1, pixel 5.
    const std::ptrdiff_t bit = std::ptrdiff_t{view.first_column + inside.left} * view.BitsPerPixel();
    view.pixels = view.GetRows()[inside.top] + bit / 8;
    view.first_column = static_cast<int>(bit % 8) / view.BitsPerPixel();
    view.width = inside.Width();
    view.height = inside.Height();
}

} // namespace orvane::imaging
