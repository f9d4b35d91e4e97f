/*
 * Holds the two pictures and the output for the effects, and copies rectangles of a picture into
 * the output. Copy keeps to the area that pictures and output share, which is empty when their
 * pixel depths differ.
 */
#include "imaging/effects/transition.h"

#include "imaging/pixels/bitmap_view.h"

#include <cstring>

namespace orvane::imaging {

void CTransition::SetOutput(Rows<std::uint8_t> pixels, Size size, int bytes_per_pixel)
{
    output_ = pixels;
    output_size_ = size;
    output_bytes_per_pixel_ = bytes_per_pixel;
}

void CTransition::Prepare(Picture old_picture, Picture new_picture, Size size, int bytes_per_pixel)
{
    old_ = old_picture;
    new_ = new_picture;
    size_ = size;
    bytes_per_pixel_ = bytes_per_pixel;
    // Comes last, because an override may already draw the old picture with the values stored
    // above.
    OnPrepare();
}

void CTransition::Prepare(const ImageDesc& old_picture, const ImageDesc& new_picture)
{
    const bool alike = old_picture.GetSize() == new_picture.GetSize() &&
                       old_picture.BitsPerPixel() == new_picture.BitsPerPixel();
    // Copy addresses whole bytes, so pictures with less than 8 bits per pixel are refused as well.
    if (alike && new_picture.HasPixels() && new_picture.BitsPerPixel() >= 8)
        Prepare(GetRows(old_picture), GetRows(new_picture), new_picture.GetSize(),
                new_picture.BytesPerPixel());
    else
        Prepare({}, {}, {}, 0);
}

Rect CTransition::GetDrawable() const
{
    if (bytes_per_pixel_ != output_bytes_per_pixel_)
        return {};
    return Rect::OfSize(size_).Intersection(Rect::OfSize(output_size_));
}

Size CTransition::GetBlendSize() const
{
    return bytes_per_pixel_ == 2 ? GetDrawable().GetSize() : Size{};
}

void CTransition::Copy(Picture picture, const Rect& part, Point to)
{
    const Point shift = to - part.TopLeft();
    // Clipped to the picture first and then, once shifted, to the output: a part 100 pixels wide
    // sent to x = -30 leaves target columns 0 to 69, read from column 30 on.
    const Rect target = part.Intersection(Rect::OfSize(size_)).Offset(shift).Intersection(GetDrawable());
    const std::ptrdiff_t bytes = bytes_per_pixel_;
    for (int y = target.top; y < target.bottom; ++y)
        std::memcpy(output_[y] + target.left * bytes, picture[y - shift.y] + (target.left - shift.x) * bytes,
                    target.Width() * bytes);
}

} // namespace orvane::imaging
