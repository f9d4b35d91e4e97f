#pragma once

#include "plugins/pixfold/host.h"

namespace orvane::pixfold {

/// The colours of a palette picture. `reserved` is an entry's transparency: 0 is opaque.
using Palette = std::vector<RgbQuad>;

enum class Ramp { BlackFirst, WhiteFirst };

/// Evenly spaced greys for samples of 1 to 8 bits.
Palette MakeGreyPalette(int bits, Ramp ramp = Ramp::BlackFirst);

/// From red, green and blue bytes, entry by entry.
Palette MakePalette(ByteSpan triples);

/// Gives every sample of 1, 2, 4 or 8 bits, the high bits first, a byte of its own.
void UnpackSamples(ByteSpan packed, int bits, std::span<std::uint8_t> samples);

constexpr std::size_t PackedSize(int samples, int bits)
{
    return (static_cast<std::size_t>(samples) * bits + 7) / 8;
}

/// From four samples a pixel that say how much light each ink lets through, to red, green and blue.
void InksToRgb(ByteSpan inks, std::span<std::uint8_t> rgb);

constexpr std::uint8_t Blend(int color, int background, int alpha)
{
    return static_cast<std::uint8_t>((color * alpha + background * (255 - alpha) + 127) / 255);
}

/// Whether the picture has a palette, and so one sample a pixel.
bool IsIndexed(const ImageDesc& picture);

/// Whether every pixel's index is also its grey level.
bool IsPlainGrey(const ImageDesc& picture);

/// Row `y` of a picture of any depth, as red, green and blue bytes.
void ReadRgbRow(const ImageDesc& picture, int y, std::span<std::uint8_t> rgb);

/// Row `y` of a palette picture, a byte for each pixel.
void ReadIndexRow(const ImageDesc& picture, int y, std::span<std::uint8_t> indices);

} // namespace orvane::pixfold
