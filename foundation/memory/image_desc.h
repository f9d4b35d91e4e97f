#pragma once

#include "platform/base/flags.h"
#include "platform/base/geometry.h"
#include "platform/graphics/bitmap_info.h"

#include <cstddef>

namespace orvane::foundation {

using platform::BitmapCompression;
using platform::BitmapHandle;
using platform::BitmapInfo;
using platform::ColorMasks;
using platform::RgbQuad;

enum class ImageStateFlag : std::uint32_t {
    Animated = 0x2,
    ReducedTo4096 = 0x1000,
    ReducedTo65536 = 0x2000,

    // The image library carries these along without looking at them.
    Owner28 = 1U << 28,
    Owner29 = 1U << 29,
    Composed = 1U << 30,
    Changed = 1U << 31,
};
using ImageStateFlags = Flags<ImageStateFlag>;

inline constexpr ImageStateFlags kImageOwnerFlags = ImageStateFlags::FromBits(0xF0000000);

/// Describes a picture without owning it: `CMemAllocator::CreateDibBitmap` fills one and `FreeDibBitmap`
/// empties it. It crosses to the format modules, so everything here is inline.
struct ImageDesc {
    BitmapInfo* header = nullptr;        ///< Null: no picture. The height is always positive.
    std::uint32_t* palette565 = nullptr; ///< Made on demand by `GetDibPalette565`.
    BitmapHandle bitmap = nullptr;       ///< Null also for pixels that the drawing calls do not know.
    std::uint8_t* pixels = nullptr;      ///< The first byte of the bottom row; the rows run bottom-up.
    ImageStateFlags state;

    bool HasPixels() const { return header && pixels; }
    int Width() const { return header ? header->width : 0; }
    int Height() const { return header ? header->height : 0; }
    Size GetSize() const { return {Width(), Height()}; }
    int BitsPerPixel() const { return header ? header->bit_count : 0; }
    int BytesPerPixel() const { return std::max(BitsPerPixel() / 8, 1); }
    int Stride() const { return header ? header->Stride() : 0; }

    /// Row `y`, counted from the top.
    std::uint8_t* Row(int y) const { return pixels + std::ptrdiff_t{Stride()} * (Height() - 1 - y); }
};

} // namespace orvane::foundation
