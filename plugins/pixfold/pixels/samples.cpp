/*
 * Converts between packed samples, palettes and RGB rows, for file data as well as for finished
 * bitmaps. Nothing is kept between calls, and callers size the output spans, which decide how much
 * is converted. GetSample does the bit unpacking for both the palette lookup and the index rows.
 */
#include "plugins/pixfold/pixels/samples.h"

namespace orvane::pixfold {
namespace {

int GetSample(const std::uint8_t* packed, int bits, std::size_t index)
{
    // The first sample sits in a byte's highest bits: with 2 bits, sample 1 of 00011011 is 01.
    // Only 1, 2, 4 and 8 bits work, as a sample may not straddle two bytes.
    const std::size_t bit = index * bits;
    return packed[bit / 8] >> (8 - bits - bit % 8) & ((1 << bits) - 1);
}

RgbQuad GetColor(const ImageDesc& picture, const std::uint8_t* row, int x)
{
    const int bits = picture.BitsPerPixel();
    if (bits <= 8)
        return picture.header->colors[GetSample(row, bits, x)];
    const std::uint8_t* pixel = row + x * (bits / 8);
    // The fourth byte of a 32-bit pixel is ignored.
    if (bits > 16)
        return {pixel[0], pixel[1], pixel[2]};
    const ColorRef color = From565(pixel[0] | pixel[1] << 8);
    return {BlueOf(color), GreenOf(color), RedOf(color)};
}

} // namespace

Palette MakeGreyPalette(int bits, Ramp ramp)
{
    const int last = (1 << bits) - 1;
    Palette palette;
    for (int i = 0; i <= last; ++i) {
        // Stretches the levels over the full range: 2 bits give 0, 85, 170 and 255.
        const auto grey = static_cast<std::uint8_t>((ramp == Ramp::BlackFirst ? i : last - i) * 255 / last);
        palette.push_back({grey, grey, grey});
    }
    return palette;
}

Palette MakePalette(ByteSpan triples)
{
    Palette palette;
    // Triples are red first. An incomplete one at the end is dropped, so 7 bytes make 2 colours.
    for (std::size_t i = 0; i + 2 < triples.size(); i += 3)
        palette.push_back({triples[i + 2], triples[i + 1], triples[i]});
    return palette;
}

void UnpackSamples(ByteSpan packed, int bits, std::span<std::uint8_t> samples)
{
    // When the packed data runs short, the remaining samples keep their old values.
    const std::size_t count = std::min(samples.size(), packed.size() * 8 / bits);
    if (bits == 8) {
        std::copy_n(packed.begin(), count, samples.begin());
        return;
    }
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = GetSample(packed.data(), bits, i);
}

void InksToRgb(ByteSpan inks, std::span<std::uint8_t> rgb)
{
    // Takes 4 ink bytes for every 3 written; the fourth acts as the alpha of the other three over
    // black.
    for (std::size_t x = 0; x < rgb.size() / 3; ++x) {
        for (std::size_t c = 0; c < 3; ++c)
            rgb[x * 3 + c] = Blend(inks[x * 4 + c], 0, inks[x * 4 + 3]);
    }
}

bool IsIndexed(const ImageDesc& picture)
{
    return picture.BitsPerPixel() <= 8;
}

bool IsPlainGrey(const ImageDesc& picture)
{
    const Palette ramp = MakeGreyPalette(8);
    // The depth is tested first, because the comparison reads 256 colours.
    return picture.BitsPerPixel() == 8 &&
           std::equal(ramp.begin(), ramp.end(), picture.header->colors.begin());
}

void ReadRgbRow(const ImageDesc& picture, int y, std::span<std::uint8_t> rgb)
{
    const std::uint8_t* row = picture.Row(y);
    std::uint8_t* target = rgb.data();
    for (int x = 0, width = picture.Width(); x < width; ++x) {
        const RgbQuad color = GetColor(picture, row, x);
        *target++ = color.red;
        *target++ = color.green;
        *target++ = color.blue;
    }
}

void ReadIndexRow(const ImageDesc& picture, int y, std::span<std::uint8_t> indices)
{
    // The stride includes padding, so the size of the output is what ends the row.
    UnpackSamples({picture.Row(y), static_cast<std::size_t>(picture.Stride())}, picture.BitsPerPixel(),
                  indices);
}

} // namespace orvane::pixfold
