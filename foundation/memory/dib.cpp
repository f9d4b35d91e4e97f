/*
 * Fills in and converts the colour tables of pictures with at most 8 bits per pixel, and hands
 * pictures back to the current allocator. SetDefaultPalette works on a bare header, so it can run
 * before there are any pixels. The RGB565 table is built later from what the header then holds,
 * and stays in the descriptor until the picture is freed.
 */
#include "foundation/memory/dib.h"

#include "platform/base/color.h"

namespace orvane::foundation {
namespace {

/// As 0xRRGGBB.
constexpr std::uint32_t kVgaColors[] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

RgbQuad GetDefaultColor(int bits_per_pixel, std::uint32_t index)
{
    // Repeating the index in all three channels gives a grey: 0x80 becomes 0x808080.
    std::uint32_t rgb = index * 0x010101;
    if (bits_per_pixel == 1)
        rgb = index == 0 ? 0x000000 : 0xFFFFFF;
    else if (bits_per_pixel == 4)
        rgb = kVgaColors[index % std::size(kVgaColors)];
    return {.blue = static_cast<std::uint8_t>(rgb),
            .green = static_cast<std::uint8_t>(rgb >> 8),
            .red = static_cast<std::uint8_t>(rgb >> 16)};
}

} // namespace

void ReleaseDib(ImageDesc& picture)
{
    GetAllocator().FreeDibBitmap(picture);
}

const std::uint32_t* GetDibPalette565(ImageDesc& picture)
{
    if (!picture.header || picture.BitsPerPixel() > 8)
        return nullptr;
    if (picture.palette565)
        return picture.palette565;

    // A damaged file may use more values than its table has colours.
    const auto& colors = picture.header->colors;
    auto* table = static_cast<std::uint32_t*>(GetAllocator().Alloc(colors.size() * sizeof(std::uint32_t)));
    if (table) {
        std::transform(colors.begin(), colors.end(), table,
                       [](RgbQuad color) { return Pack565(color.red, color.green, color.blue); });
    }
    // A failed allocation leaves null here, so the next call tries again.
    return picture.palette565 = table;
}

void SetDefaultPalette(BitmapInfo& header, std::span<const RgbQuad> colors)
{
    if (header.colors_used == 0 || header.bit_count > 8)
        return;

    const std::size_t wanted = colors.empty() ? header.colors_used : colors.size();
    // Extra colours are dropped: 20 given for 4 bits become 16. With fewer, the count shrinks to
    // match and the entries behind stay as they were.
    header.colors_used = static_cast<std::uint32_t>(std::min(wanted, std::size_t{1} << header.bit_count));
    for (std::uint32_t i = 0; i < header.colors_used; ++i)
        header.colors[i] = colors.empty() ? GetDefaultColor(header.bit_count, i) : colors[i];
}

} // namespace orvane::foundation
