#pragma once

#include <array>
#include <cstdint>

namespace orvane::platform {

class Bitmap;

/// A bitmap that the drawing calls know; null for none.
using BitmapHandle = Bitmap*;

/// One entry of a colour table.
struct RgbQuad {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t reserved = 0;

    friend constexpr bool operator==(const RgbQuad&, const RgbQuad&) = default;
};

/// Where the channels lie in a pixel of 16 or 32 bits.
struct ColorMasks {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;

    friend constexpr bool operator==(const ColorMasks&, const ColorMasks&) = default;
};

inline constexpr ColorMasks kMasks565{0xF800, 0x07E0, 0x001F};

enum class BitmapCompression : std::uint32_t { Rgb = 0, BitFields = 3 };

/// Bytes per row of a DIB: whole 32-bit words.
constexpr std::int64_t GetDibStride(int width, int bits_per_pixel)
{
    return (std::int64_t{width} * bits_per_pixel + 31) / 32 * 4;
}

/// The header of a DIB, with its masks and its colour table.
struct BitmapInfo {
    static constexpr std::uint32_t kHeaderSize = 40;

    std::uint32_t size = kHeaderSize;
    int width = 0;
    int height = 0; ///< Negative asks for rows that run top-down.
    std::uint16_t planes = 1;
    std::uint16_t bit_count = 0;
    BitmapCompression compression = BitmapCompression::Rgb;
    std::uint32_t size_image = 0;
    int x_pels_per_meter = 0;
    int y_pels_per_meter = 0;
    std::uint32_t colors_used = 0;
    std::uint32_t colors_important = 0;

    ColorMasks masks;                  ///< With `BitmapCompression::BitFields`.
    std::array<RgbQuad, 256> colors{}; ///< With at most 8 bits per pixel; `colors_used` of them count.

    constexpr int Stride() const { return static_cast<int>(GetDibStride(width, bit_count)); }
};

} // namespace orvane::platform
