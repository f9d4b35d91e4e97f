/*
 * Reads, writes, blends, fills and inverts pixels in bitmaps of different depths. RGB565 has quick
 * paths for all but inverting, and ReadRow and WriteRow have another for plain byte channels.
 * Other formats take two steps: LoadValue and StoreValue move the stored bits, while Decode and
 * Encode translate between these and a colour, through the colour table or the channel masks.
 * Callers must keep their positions inside the bitmap.
 */
#include "platform/graphics/pixel_rows.h"

#include <bit>
#include <cstring>

namespace orvane::platform::detail {
namespace {

/// The pixel as it is stored: an index, or the bits that the masks select from.
std::uint32_t LoadValue(const std::uint8_t* row, int x, int bit_count)
{
    if (bit_count <= 8) {
        const int bit = x * bit_count;
        // The leftmost pixel sits in the highest bits. With 4 bits, x = 3 starts at bit 12, so it
        // is byte 1 with a shift of 8 - 4 - 4 = 0, the low half.
        return row[bit / 8] >> (8 - bit_count - bit % 8) & ((1U << bit_count) - 1);
    }
    // Starts at 0 because a pixel of 16 or 24 bits fills only the low bytes.
    std::uint32_t value = 0;
    std::memcpy(&value, row + x * (bit_count / 8), bit_count / 8);
    return value;
}

void StoreValue(std::uint8_t* row, int x, int bit_count, std::uint32_t value)
{
    if (bit_count > 8) {
        std::memcpy(row + x * (bit_count / 8), &value, bit_count / 8);
        return;
    }
    const int bit = x * bit_count;
    const int shift = 8 - bit_count - bit % 8;
    // Only this pixel's bits may change, as its neighbours share the byte. With 1 bit, x = 10
    // gives byte 1, shift 5 and mask 0x20.
    const unsigned mask = ((1U << bit_count) - 1) << shift;
    row[bit / 8] = static_cast<std::uint8_t>((row[bit / 8] & ~mask) | (value << shift & mask));
}

int ExtractChannel(std::uint32_t value, std::uint32_t mask)
{
    // Value and mask are shifted alike, so their ratio needs no shift back. Mask 0xF800 with
    // 0x8000, which is 16 of 31, gives 132 after rounding. The product needs 64 bits for masks
    // near the top, and a channel without a mask reads as 0.
    return mask ? static_cast<int>((std::uint64_t{value & mask} * 255 + mask / 2) / mask) : 0;
}

std::uint32_t InsertChannel(int level, std::uint32_t mask)
{
    const int top = std::bit_width(mask);
    // Repeating the byte fills 32 bits, so a channel of any width can take its leading bits from
    // it. Level 0x84 with mask 0x07E0 has its top at bit 11: 0x84848484 >> 21 is 0x424, and the
    // mask leaves 0x420, or 33 of 63. An empty mask shifts by 32, which is defined only because
    // the value has 64 bits.
    return static_cast<std::uint32_t>(std::uint64_t{static_cast<unsigned>(level) * 0x01010101U} >>
                                      (32 - top)) &
           mask;
}

// Compares squared distances, which rank the entries as true distances would. The first of equal
// entries wins.
std::uint32_t FindNearestEntry(std::span<const RgbQuad> table, ColorRef color)
{
    const auto distance = [color](const RgbQuad& entry) {
        const int red = entry.red - RedOf(color);
        const int green = entry.green - GreenOf(color);
        const int blue = entry.blue - BlueOf(color);
        return red * red + green * green + blue * blue;
    };
    const auto nearest =
        std::min_element(table.begin(), table.end(),
                         [&](const RgbQuad& a, const RgbQuad& b) { return distance(a) < distance(b); });
    return static_cast<std::uint32_t>(nearest - table.begin());
}

ColorRef Decode(const Bitmap& bitmap, std::uint32_t value)
{
    if (bitmap.GetBitCount() <= 8) {
        const RgbQuad& entry = bitmap.GetColorTable()[value];
        return Rgb(entry.red, entry.green, entry.blue);
    }
    const ColorMasks& masks = bitmap.GetMasks();
    return Rgb(ExtractChannel(value, masks.red), ExtractChannel(value, masks.green),
               ExtractChannel(value, masks.blue));
}

std::uint32_t Encode(const Bitmap& bitmap, ColorRef color)
{
    if (bitmap.GetBitCount() <= 8)
        return FindNearestEntry(bitmap.GetColorTable(), color);
    const ColorMasks& masks = bitmap.GetMasks();
    return InsertChannel(RedOf(color), masks.red) | InsertChannel(GreenOf(color), masks.green) |
           InsertChannel(BlueOf(color), masks.blue);
}

/// Blue, green and red bytes, and perhaps a fourth that drawing leaves alone.
bool HasByteChannels(const Bitmap& bitmap)
{
    // The masks are checked as well as the depth, since the quick paths assume blue in the first
    // byte and red in the third.
    return bitmap.GetBitCount() >= 24 && bitmap.GetMasks() == kMasks888;
}

} // namespace

void ReadRow(const Bitmap& bitmap, Point start, std::span<ColorRef> colors)
{
    const int bit_count = bitmap.GetBitCount();
    if (bitmap.Is565()) {
        const Pixel565* pixels = bitmap.Row565(start.y) + start.x;
        std::transform(pixels, pixels + colors.size(), colors.begin(), [](Pixel565 p) { return From565(p); });
    } else if (HasByteChannels(bitmap)) {
        const std::uint8_t* pixel = bitmap.Row(start.y) + start.x * (bit_count / 8);
        for (ColorRef& color : colors) {
            color = Rgb(pixel[2], pixel[1], pixel[0]);
            pixel += bit_count / 8;
        }
    } else {
        // `start` is a copy, so it can serve as the running position.
        for (ColorRef& color : colors)
            color = Decode(bitmap, LoadValue(bitmap.Row(start.y), start.x++, bit_count));
    }
}

void WriteRow(Bitmap& bitmap, Point start, std::span<const ColorRef> colors)
{
    const int bit_count = bitmap.GetBitCount();
    if (bitmap.Is565()) {
        std::transform(colors.begin(), colors.end(), bitmap.Row565(start.y) + start.x,
                       [](ColorRef color) { return To565(color); });
    } else if (HasByteChannels(bitmap)) {
        std::uint8_t* pixel = bitmap.Row(start.y) + start.x * (bit_count / 8);
        for (const ColorRef color : colors) {
            pixel[0] = BlueOf(color);
            pixel[1] = GreenOf(color);
            pixel[2] = RedOf(color);
            pixel += bit_count / 8;
        }
    } else {
        for (const ColorRef color : colors)
            StoreValue(bitmap.Row(start.y), start.x++, bit_count, Encode(bitmap, color));
    }
}

void BlendRow(Bitmap& bitmap, Point start, std::span<const std::uint8_t> coverage, ColorRef color)
{
    if (bitmap.Is565()) {
        Pixel565* pixel = bitmap.Row565(start.y) + start.x;
        const Pixel565 solid = To565(color);
        // Pixels without coverage are skipped and full ones overwritten, so only edges pay for
        // mixing.
        for (const std::uint8_t alpha : coverage) {
            if (alpha != 0)
                *pixel = alpha == 255 ? solid : To565(Mix(From565(*pixel), color, alpha));
            ++pixel;
        }
        return;
    }
    for (const std::uint8_t alpha : coverage) {
        if (alpha != 0) {
            // Goes through the general reader and writer one pixel at a time. In a bitmap with a
            // colour table the mixture lands on the nearest entry.
            const ColorRef mixed = Mix(bitmap.GetPixel(start), color, alpha);
            WriteRow(bitmap, start, {&mixed, 1});
        }
        ++start.x;
    }
}

void FillPixels(Bitmap& bitmap, const Rect& area, ColorRef color)
{
    if (bitmap.Is565()) {
        // The colour is converted once for the first row, which then serves as the pattern for the
        // rest.
        Pixel565* first = bitmap.Row565(area.top) + area.left;
        std::fill_n(first, area.Width(), To565(color));
        for (int y = area.top + 1; y < area.bottom; ++y)
            std::copy_n(first, area.Width(), bitmap.Row565(y) + area.left);
        return;
    }
    const std::vector<ColorRef> row(area.Width(), color);
    for (int y = area.top; y < area.bottom; ++y)
        WriteRow(bitmap, {area.left, y}, row);
}

void InvertPixels(Bitmap& bitmap, const Rect& area)
{
    const int bit_count = bitmap.GetBitCount();
    const ColorMasks& masks = bitmap.GetMasks();
    // Flipping each channel bit makes a second call restore the pixels. Bits outside the masks,
    // such as a fourth byte, stay as they are.
    const std::uint32_t bits = masks.red | masks.green | masks.blue;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            StoreValue(bitmap.Row(y), x, bit_count, LoadValue(bitmap.Row(y), x, bit_count) ^ bits);
    }
}

} // namespace orvane::platform::detail
