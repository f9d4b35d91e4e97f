/*
 * Cuts a strip of pictures into icons and blends them onto RGB565 bitmaps. AddMasked settles
 * transparency once, turning the mask colour and the strip's own opacities into one opacity for
 * each pixel. Draw then only clips and mixes.
 */
#include "platform/graphics/image_list.h"

namespace orvane::platform {

namespace {

// Only for strips of 32 bits, where the opacity is the fourth byte.
std::uint8_t GetOpacity(const Bitmap& bitmap, Point at)
{
    return bitmap.Row(at.y)[at.x * 4 + 3];
}

bool HasOpacities(const Bitmap& bitmap)
{
    // Any other depth fails the loop's condition at once and gives false.
    for (int y = 0; bitmap.GetBitCount() == 32 && y < bitmap.GetSize().height; ++y) {
        for (int x = 0; x < bitmap.GetSize().width; ++x) {
            if (GetOpacity(bitmap, {x, y}) != 0)
                return true;
        }
    }
    return false;
}

Icon CutIcon(const Bitmap& strip, const Rect& cell, ColorRef mask, bool has_opacities)
{
    Icon icon{.size = cell.GetSize()};
    for (int y = cell.top; y < cell.bottom; ++y) {
        for (int x = cell.left; x < cell.right; ++x) {
            const ColorRef color = strip.GetPixel({x, y});
            // Pixels of a cell that reach below a short strip stay at 0, so the icon still has its
            // full size.
            std::uint32_t opacity = 0;
            // The mask colour is matched as the screen shows it, since the strip may have that depth.
            if (strip.GetBounds().Contains(Point{x, y}) && To565(color) != To565(mask))
                opacity = has_opacities ? GetOpacity(strip, {x, y}) : 0xFF;
            icon.pixels.push_back(opacity << 24 | RedOf(color) << 16 | GreenOf(color) << 8 | BlueOf(color));
        }
    }
    return icon;
}

Pixel565 LayOver(Pixel565 pixel, std::uint32_t argb)
{
    const ColorRef under = From565(pixel);
    const int opacity = static_cast<int>(argb >> 24);
    const auto mix = [opacity](int below, std::uint8_t above) {
        // The difference may be negative: 200 under 100 at opacity 128 gives 200 - 50 = 150.
        // Opacity 0 keeps `below` exactly, and 255 gives `above` exactly.
        return below + (above - below) * opacity / 255;
    };
    // The shifted values are cut to their low byte by the parameter's type.
    return Pack565(mix(RedOf(under), argb >> 16), mix(GreenOf(under), argb >> 8), mix(BlueOf(under), argb));
}

} // namespace

int ImageList::AddMasked(const Bitmap& strip, ColorRef mask)
{
    // The test avoids a division by zero. A partial cell is dropped: a strip 70 wide holds four
    // icons of 16.
    const int cells = icon_size_.IsEmpty() ? 0 : strip.GetSize().width / icon_size_.width;
    const int first = cells > 0 ? GetImageCount() : -1;
    const bool has_opacities = HasOpacities(strip);
    for (int cell = 0; cell < cells; ++cell)
        icons_.push_back(
            CutIcon(strip, Rect::At({cell * icon_size_.width, 0}, icon_size_), mask, has_opacities));
    return first;
}

bool ImageList::Draw(int index, DeviceContext& dc, Point at) const
{
    const Bitmap* const target = dc.GetBitmap();
    if (index < 0 || index >= GetImageCount() || !target || !target->Is565())
        return false;

    const Rect area = Rect::At(at + dc.GetPixelOffset(), icon_size_);
    const Region drawable = dc.GetDrawable(area);
    for (const Rect& part : drawable.GetRects()) {
        for (int y = part.top; y < part.bottom; ++y) {
            // Counted from the icon's own corner, not the part's, so a clipped icon shows the
            // right section.
            const std::uint32_t* const icon_row =
                icons_[index].pixels.data() + (y - area.top) * icon_size_.width;
            Pixel565* const row = target->Row565(y);
            for (int x = part.left; x < part.right; ++x)
                row[x] = LayOver(row[x], icon_row[x - area.left]);
        }
        dc.OnDrawn(part, false);
    }
    return true;
}

} // namespace orvane::platform
