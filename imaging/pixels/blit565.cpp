/*
 * Draws fills, copies, keyed copies and blends onto RGB565 pixels, row by row from the top.
 * Operations that depend on what is already there, or on several sources, hand a small function to
 * one shared loop, which reads a pixel from each source before it writes the result. Palette
 * pictures are turned into RGB565 words first, either pixel by pixel on the way to the destination
 * or, for masked blends, in short runs through a buffer on the stack.
 */
#include "imaging/pixels/blit565.h"

#include <cstring>

namespace orvane::imaging {

namespace {

/// Sets each pixel to `pixel(what it was, what each source has in its place)`. The inner loop is kept free of
/// branches, so that the compiler can work on many pixels at once.
template <typename Function, typename... Values>
void Combine(Rows565 destination, Size size, Function pixel, Rows<Values>... sources)
{
    for (int y = 0; y < size.height; ++y) {
        Pixel565* const row = destination[y];
        for (int x = 0; x < size.width; ++x)
            row[x] = pixel(row[x], sources[y][x]...);
    }
}

// The depth is a template argument so that the mask and the bit arithmetic are built from a
// constant within the loop.
template <int kBits>
void BlitPacked(Rows565 destination, ConstByteRows source, const std::uint32_t* palette, Size size,
                int first_column)
{
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x)
            destination[y][x] =
                static_cast<Pixel565>(palette[GetPaletteIndex(source[y], first_column + x, kBits)]);
    }
}

// Each channel is weighted in its own 5 or 6 bits. At 50 percent the shares are 128 and 127, so
// two levels of 31 give 15 + 15 = 30. While the shares total at most 256, no channel can spill
// into the next.
constexpr Pixel565 Mix(Pixel565 a, Pixel565 b, AlphaTables alpha)
{
    const std::uint16_t red = alpha.A(a >> 11) + alpha.B(b >> 11);
    const std::uint16_t green = alpha.A(a >> 5 & 0x3F) + alpha.B(b >> 5 & 0x3F);
    const std::uint16_t blue = alpha.A(a & 0x1F) + alpha.B(b & 0x1F);
    return static_cast<Pixel565>(red << 11 | green << 5 | blue);
}

} // namespace

void FillRect565(Rows565 destination, ColorRef color, Size size)
{
    for (int y = 0; y < size.height; ++y)
        std::fill_n(destination[y], size.width, To565(color));
}

void Blit24To565(Rows565 destination, ConstByteRows source, Size size)
{
    for (int y = 0; y < size.height; ++y) {
        Pixel565* const row = destination[y];
        const std::uint8_t* pixel = source[y];
        for (int x = 0; x < size.width; ++x, pixel += 3)
            row[x] = Pack565(pixel[2], pixel[1], pixel[0]);
    }
}

void Blit565(Rows565 destination, ConstRows565 source, Size size, std::optional<ColorRef> transparent)
{
    if (size.IsEmpty())
        return;
    if (transparent) {
        // The comparison is made in RGB565, so every source pixel that has the same word as the
        // key is skipped.
        const Pixel565 key = To565(*transparent);
        Combine(
            destination, size, [key](Pixel565 under, Pixel565 over) { return over == key ? under : over; },
            source);
        return;
    }
    // Rows may overlap sideways within one picture, which memcpy would not allow.
    for (int y = 0; y < size.height; ++y)
        std::memmove(destination[y], source[y], size.width * sizeof(Pixel565));
}

void BlitPaletteTo565(Rows565 destination, ConstByteRows source, const std::uint32_t* palette, Size size,
                      std::optional<ColorRef> transparent, int bits_per_pixel, int first_column)
{
    if (transparent) {
        const auto keyed = [palette, key = To565(*transparent)](Pixel565 under, std::uint8_t index) {
            // The colour is compared, not the index, so all palette entries with the key's colour
            // are transparent.
            const auto over = static_cast<Pixel565>(palette[index]);
            return over == key ? under : over;
        };
        // Here a pixel is one byte, so the first column is a plain offset into the row.
        if (bits_per_pixel == 8)
            Combine(destination, size, keyed, source.From({first_column, 0}));
        return;
    }
    switch (bits_per_pixel) {
    case 1:
        return BlitPacked<1>(destination, source, palette, size, first_column);
    case 2:
        return BlitPacked<2>(destination, source, palette, size, first_column);
    case 4:
        return BlitPacked<4>(destination, source, palette, size, first_column);
    case 8:
        return BlitPacked<8>(destination, source, palette, size, first_column);
    }
}

void BlendMask565(Rows565 destination, ConstRows565 source, ConstByteRows mask, Size size)
{
    // Opacity 128 gives a share of 16 in 32, so a level of 31 over 0 becomes 15; opacities below 8
    // leave the pixel as it was.
    const auto blend = [](Pixel565 under, Pixel565 over, std::uint8_t opacity) {
        return BlendPixel565(under, over, opacity);
    };
    Combine(destination, size, blend, source, mask);
}

void BlendMaskPalette565(Rows565 destination, ConstByteRows source, ConstByteRows mask,
                         const std::uint32_t* palette, Size size)
{
    // Looking colours up goes pixel by pixel; done apart, it does not hold the blend to that pace.
    constexpr int kRun = 256;
    Pixel565 colors[kRun];
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; x += kRun) {
            // A width of 600 is done in runs of 256, 256 and 88. Each run is one row high, so the
            // buffer needs no stride.
            const Size run{std::min(kRun, size.width - x), 1};
            BlitPacked<8>({colors}, source.From({x, y}), palette, run, 0);
            BlendMask565(destination.From({x, y}), {colors}, mask.From({x, y}), run);
        }
    }
}

void BlendMaskColor565(Rows565 destination, ConstByteRows mask, ColorRef color, Size size)
{
    const auto blend = [over = To565(color)](Pixel565 under, std::uint8_t opacity) {
        return BlendPixel565(under, over, opacity);
    };
    Combine(destination, size, blend, mask);
}

void Blend565(Rows565 destination, ConstRows565 a, ConstRows565 b, AlphaTables alpha, Size size)
{
    // What the destination held is passed in but ignored. As both sources are read before the
    // pixel is written, drawing onto one of them works.
    Combine(
        destination, size,
        [alpha](Pixel565, Pixel565 from_a, Pixel565 from_b) { return Mix(from_a, from_b, alpha); }, a, b);
}

void BlendColor565(Rows565 destination, ConstRows565 a, Pixel565 b, AlphaTables alpha, Size size)
{
    Combine(
        destination, size, [b, alpha](Pixel565, Pixel565 from_a) { return Mix(from_a, b, alpha); }, a);
}

} // namespace orvane::imaging
