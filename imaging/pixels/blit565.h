#pragma once

// The loops that draw onto RGB565 pixels. They clip nothing: every argument must hold `size` pixels.

#include "imaging/pixels/rows.h"
#include "platform/base/color.h"

#include <optional>

namespace orvane::imaging {

using Rows565 = Rows<Pixel565>;
using ConstRows565 = Rows<const Pixel565>;
using ConstByteRows = Rows<const std::uint8_t>;

/// The shares of two pictures in a blend. Levels may have 5, 6 or 8 bits. They are computed rather than
/// looked up, since that can be done for many pixels at once.
struct AlphaTables {
    std::uint16_t weight = 0;     ///< Of picture A, in 256ths.
    std::uint16_t complement = 0; ///< Of picture B.

    constexpr std::uint16_t A(std::uint16_t level) const { return Scale(level, weight); }
    constexpr std::uint16_t B(std::uint16_t level) const { return Scale(level, complement); }

private:
    static constexpr std::uint16_t Scale(std::uint16_t level, std::uint16_t share)
    {
        return static_cast<std::uint16_t>(level * share) >> 8;
    }
};

/// For a blend of `percent` percent of picture A.
constexpr AlphaTables MakeAlphaTables(int percent)
{
    const int weight = std::clamp(percent, 0, 100) * 256 / 100;
    return {static_cast<std::uint16_t>(weight), static_cast<std::uint16_t>(std::max(255 - weight, 0))};
}

/// Lays a pixel over another with an 8-bit opacity, of which five bits count: 255 gives 31/32 of `over`.
constexpr Pixel565 BlendPixel565(Pixel565 under, Pixel565 over, std::uint8_t opacity)
{
    const std::uint16_t share = opacity >> 3;
    const auto mix = [share](std::uint16_t below, std::uint16_t above) -> std::uint16_t {
        return static_cast<std::uint16_t>(below * (32 - share) + above * share) >> 5;
    };
    return static_cast<Pixel565>(mix(under >> 11, over >> 11) << 11 |
                                 mix(under >> 5 & 0x3F, over >> 5 & 0x3F) << 5 |
                                 mix(under & 0x1F, over & 0x1F));
}

void FillRect565(Rows565 destination, ColorRef color, Size size);

/// The source has blue, green and red bytes.
void Blit24To565(Rows565 destination, ConstByteRows source, Size size);

/// Source pixels of the transparent colour are skipped.
void Blit565(Rows565 destination, ConstRows565 source, Size size, std::optional<ColorRef> transparent = {});

/// Draws 1, 2, 4 or 8 bits per pixel through an RGB565 palette that has a word for every pixel value, from
/// pixel `first_column` of each row on. Only 8 bits go with a transparent colour: the others then draw
/// nothing.
void BlitPaletteTo565(Rows565 destination, ConstByteRows source, const std::uint32_t* palette, Size size,
                      std::optional<ColorRef> transparent, int bits_per_pixel, int first_column = 0);

/// These three blend as `BlendPixel565` does, with the mask's bytes as opacities.
void BlendMask565(Rows565 destination, ConstRows565 source, ConstByteRows mask, Size size);
void BlendMaskPalette565(Rows565 destination, ConstByteRows source, ConstByteRows mask,
                         const std::uint32_t* palette, Size size);
void BlendMaskColor565(Rows565 destination, ConstByteRows mask, ColorRef color, Size size);

/// In these two, the destination may be one of the sources.
void Blend565(Rows565 destination, ConstRows565 a, ConstRows565 b, AlphaTables alpha, Size size);
void BlendColor565(Rows565 destination, ConstRows565 a, Pixel565 b, AlphaTables alpha, Size size);

} // namespace orvane::imaging
