/*
 * Makes in-memory pictures for tests from a function of x and y, and reads single colours back out
 * of them. MakeFlatPicture goes through MakePicture, which creates the buffer and hands each pixel
 * to WritePixel, and GetColorAt reverses that packing. ScopedImageFormats registers the format
 * module when constructed and destroys the registry at the end of its scope.
 */
#include "tests/support/imaging/pictures.h"

#include "imaging/formats/format_registry.h"
#include "imaging/pixels/pixel_formats.h"

#include <gtest/gtest.h>

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ImageResult. std::hex sticks to a stream, hence the return to std::dec.
void orvane::imaging::PrintTo(ImageResult result, std::ostream* out)
{
    *out << "0x" << std::hex << static_cast<std::uint32_t>(result) << std::dec;
}

namespace orvane::test {

using namespace imaging;

namespace {

// At 8 bits and below, the leftmost pixel takes the highest bits of a byte: at 4 bits, x = 3 gives
// byte 1 and shift 8 - 4 - 4 = 0. The value is ORed in to keep its neighbours, so its bits must be
// zero beforehand.
void WritePixel(std::uint8_t* row, int x, int bits, std::uint32_t value)
{
    const Bgr color{BlueOf(value), GreenOf(value), RedOf(value)};
    if (bits > 16)
        Format24::Write(row + x * bits / 8, color);
    else if (bits == 16)
        Format565::Write(row + x * 2, color);
    else
        row[x * bits / 8] |= (value & ((1U << bits) - 1)) << (8 - bits - x * bits % 8);
}

} // namespace

ScopedImageFormats::ScopedImageFormats()
{
    EXPECT_TRUE(RegisterImageFormats(kImagePluginFileName, kBuiltInFormats, &foundation::GetAllocator()));
}

ScopedImageFormats::~ScopedImageFormats()
{
    DestroyImageFormatRegistry();
}

std::unique_ptr<CImageBuffer> MakePicture(Size size, int bits_per_pixel, const PixelFunction& pixel,
                                          std::span<const foundation::RgbQuad> palette)
{
    auto picture = std::make_unique<CImageBuffer>();
    EXPECT_TRUE(picture->Create(size, bits_per_pixel, {.palette = palette}));
    for (int y = 0; y < picture->GetHeight(); ++y) {
        for (int x = 0; x < picture->GetWidth(); ++x)
            WritePixel(picture->GetDesc().Row(y), x, bits_per_pixel, pixel(x, y));
    }
    return picture;
}

std::unique_ptr<CImageBuffer> MakeFlatPicture(Size size, int bits_per_pixel, std::uint32_t pixel)
{
    return MakePicture(size, bits_per_pixel, [pixel](int, int) { return pixel; });
}

ColorRef GetColorAt(const CImageBuffer& picture, Point at)
{
    const ImageDesc& desc = picture.GetDesc();
    const int bits = desc.BitsPerPixel();
    if (bits <= 8) {
        const foundation::RgbQuad color = desc.header->colors[GetPaletteIndex(desc.Row(at.y), at.x, bits)];
        return Rgb(color.red, color.green, color.blue);
    }
    const std::uint8_t* pixel = GetPixelPtr(desc, at.x, at.y);
    const Bgr color = bits == 16 ? Format565::Read(pixel) : Format24::Read(pixel);
    return Rgb(color.red, color.green, color.blue);
}

} // namespace orvane::test
