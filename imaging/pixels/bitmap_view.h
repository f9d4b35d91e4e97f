#pragma once

#include "foundation/memory/image_desc.h"
#include "imaging/pixels/rows.h"

#include <optional>

namespace orvane::imaging {

using foundation::ImageDesc;

inline std::uint8_t* GetTopRowPtr(const ImageDesc& picture)
{
    return picture.Row(0);
}

/// For at least 8 bits per pixel; `y` counts from the top.
inline std::uint8_t* GetPixelPtr(const ImageDesc& picture, int x, int y)
{
    return picture.Row(y) + std::ptrdiff_t{x} * picture.BytesPerPixel();
}

inline Rows<std::uint8_t> GetRows(const ImageDesc& picture)
{
    return {GetTopRowPtr(picture), -picture.Stride()};
}

/// A picture, or a rectangle of one, as the canvas draws it. It lasts as long as the picture does.
struct BitmapView {
    const foundation::BitmapInfo* header = nullptr; ///< Null: no picture.
    const std::uint32_t* palette565 = nullptr;
    foundation::BitmapHandle bitmap = nullptr;
    std::uint8_t* pixels = nullptr; ///< The byte that holds the view's top-left pixel.
    int first_column = 0;           ///< Which pixel of that byte it is, below 8 bits per pixel.
    int width = 0;
    int height = 0;

    Size GetSize() const { return {width, height}; }
    int BitsPerPixel() const { return header ? header->bit_count : 0; }
    Rows<std::uint8_t> GetRows() const { return {pixels, header ? -header->Stride() : 0}; }
};

/// Makes the picture's RGB565 palette, where it needs one.
BitmapView InitBitmapView(ImageDesc& picture, std::optional<Rect> part = {});

/// Narrows the view to as much of the rectangle as lies inside it.
void CropBitmapView(BitmapView& view, const Rect& part);

} // namespace orvane::imaging
