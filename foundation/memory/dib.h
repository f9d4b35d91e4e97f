#pragma once

#include "foundation/memory/allocator.h"

#include <utility>

namespace orvane::foundation {

/// Frees a picture that an allocator made. Does nothing to an empty descriptor.
void ReleaseDib(ImageDesc& picture);

/// The colour table; empty without a picture and for more than 8 bits per pixel.
inline std::span<RgbQuad> GetDibPalette(const ImageDesc& picture)
{
    if (!picture.header || picture.BitsPerPixel() > 8)
        return {};
    return std::span(picture.header->colors).first(std::min(picture.header->colors_used, 256U));
}

/// The colour table as RGB565, one word for every possible pixel value. It is made on the first request and
/// kept in the descriptor. Null without a colour table or without memory.
const std::uint32_t* GetDibPalette565(ImageDesc& picture);

/// Fills the colour table of a header that has one: with the given colours, or else with black and white
/// (1 bit), the sixteen VGA colours (4 bits) or a grey ramp.
void SetDefaultPalette(BitmapInfo& header, std::span<const RgbQuad> colors = {});

/// A descriptor that owns its picture.
class OwnedDib : public ImageDesc {
public:
    OwnedDib() = default;
    OwnedDib(OwnedDib&& other) noexcept : ImageDesc(std::exchange<ImageDesc>(other, {})) {}
    OwnedDib& operator=(OwnedDib other) noexcept
    {
        std::swap<ImageDesc>(*this, other);
        return *this;
    }
    ~OwnedDib() { Reset(); }

    /// Drops the old picture first.
    bool Create(Size size, int bits_per_pixel, const DibColors& colors = {})
    {
        Reset();
        return GetAllocator().CreateDibBitmap(*this, size.width, size.height, bits_per_pixel, colors);
    }
    void Reset() { ReleaseDib(*this); }
};

} // namespace orvane::foundation
