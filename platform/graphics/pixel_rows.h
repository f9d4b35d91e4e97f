#pragma once

#include "platform/graphics/bitmap.h"

// What all drawing comes down to: runs of pixels in one row, for every depth. Nothing here clips.
namespace orvane::platform::detail {

inline constexpr ColorMasks kMasks888{0xFF0000, 0x00FF00, 0x0000FF};

void ReadRow(const Bitmap& bitmap, Point start, std::span<ColorRef> colors);
void WriteRow(Bitmap& bitmap, Point start, std::span<const ColorRef> colors);

/// Lays the colour over the pixels, each with its coverage of 0 to 255.
void BlendRow(Bitmap& bitmap, Point start, std::span<const std::uint8_t> coverage, ColorRef color);

void FillPixels(Bitmap& bitmap, const Rect& area, ColorRef color);
void InvertPixels(Bitmap& bitmap, const Rect& area);

/// `alpha` of 255 parts of `over`, and the rest of `under`.
constexpr ColorRef Mix(ColorRef under, ColorRef over, int alpha)
{
    const auto mix = [alpha](int a, int b) { return (a * (255 - alpha) + b * alpha + 127) / 255; };
    return Rgb(mix(RedOf(under), RedOf(over)), mix(GreenOf(under), GreenOf(over)),
               mix(BlueOf(under), BlueOf(over)));
}

} // namespace orvane::platform::detail
