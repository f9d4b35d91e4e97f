/*
 * Carries pictures between RGB565 buffers and the 32-bit buffers that the shear rotation works on.
 * `ToArgbBuffer` makes the input, the rotation reads and writes through the overrides of
 * `CThumbAdapter`, and `BlendArgbOnto` lays the outcome over a picture. The overrides cast
 * `Buffer` to `ArgbBuffer` unchecked, so a buffer of another type must not be passed to them.
 */
#include "catalog/thumbnails/thumb_adapter.h"

#include "catalog/thumbnails/stacked_thumbnail.h"
#include "imaging/pixels/blit565.h"

namespace orvane::catalog {

using imaging::CImageBuffer;

namespace {

constexpr int kAlphaShift = 24;
constexpr std::uint8_t kOpaque = 255;
constexpr Pixel565 kWhite565 = 0xFFFF;

Pixel565* GetRow(const CImageBuffer& picture, int y)
{
    // The cast holds for 16-bit pictures alone; others go through `ConvertToScreenDepth` first.
    return reinterpret_cast<Pixel565*>(picture.GetDesc().Row(y));
}

/// The tilted picture's edge is only partly opaque. The see-through key has no colour to mix with, so the
/// edge mixes with white there, as with the white of the frames.
Pixel565 Blend(Pixel565 under, ColorRef over)
{
    const auto alpha = static_cast<std::uint8_t>(over >> kAlphaShift);
    // Must come before the mixing: there a key pixel below is replaced by white, which would turn
    // the see-through surroundings of a tilted picture white.
    if (alpha == 0)
        return under;
    if (alpha == kOpaque)
        return To565(over);
    const Pixel565 below = under == To565(kThumbnailKeyColor) ? kWhite565 : under;
    return imaging::BlendPixel565(below, To565(over), alpha);
}

} // namespace

CThumbAdapter::Color CThumbAdapter::GetPixel(const Buffer& buffer, Point at) const
{
    const auto& argb = static_cast<const ArgbBuffer&>(buffer);
    return Rect::OfSize(argb.size).Contains(at) ? argb.pixels[argb.IndexOf(at)] : kBackground;
}

void CThumbAdapter::SetPixel(Buffer& buffer, Point at, Color color) const
{
    // Unlike `GetPixel`, this does not check the bounds, so the point must lie inside the buffer.
    auto& argb = static_cast<ArgbBuffer&>(buffer);
    argb.pixels[argb.IndexOf(at)] = color;
}

CThumbAdapter::BufferPtr CThumbAdapter::Create(Size size) const
{
    return std::make_unique<ArgbBuffer>(size);
}

CThumbAdapter::BufferPtr CThumbAdapter::Clone(const Buffer& buffer) const
{
    return std::make_unique<ArgbBuffer>(static_cast<const ArgbBuffer&>(buffer));
}

bool ConvertToScreenDepth(CImageBuffer& picture)
{
    if (picture.GetBitsPerPixel() == 16)
        return true;
    // Converted into a second buffer, so that the picture is replaced after a success and not
    // before.
    CImageBuffer converted;
    if (!picture.HasBitmap() || picture.Transform(converted, {}) != imaging::IMG_OK)
        return false;
    picture.MoveFrom(converted);
    return true;
}

ArgbBuffer ToArgbBuffer(const CImageBuffer& picture)
{
    ArgbBuffer buffer(picture.GetSize());
    for (int y = 0; y < picture.GetHeight(); ++y) {
        const Pixel565* row = GetRow(picture, y);
        // The opacity is widened to `ColorRef` before the shift, since 255 << 24 does not fit a
        // signed 32-bit `int`.
        for (int x = 0; x < picture.GetWidth(); ++x)
            buffer.pixels[buffer.IndexOf({x, y})] = From565(row[x]) | ColorRef{kOpaque} << kAlphaShift;
    }
    return buffer;
}

void BlendArgbOnto(const ArgbBuffer& buffer, CImageBuffer& picture, Point at)
{
    const Rect area = Rect::At(at, buffer.size).Intersection(Rect::OfSize(picture.GetSize()));
    for (int y = area.top; y < area.bottom; ++y) {
        Pixel565* row = GetRow(picture, y);
        // The area is clipped to the picture, and subtracting `at` leads back to the buffer: with
        // `at.x` = -3, column 0 of the picture takes column 3 of the buffer.
        for (int x = area.left; x < area.right; ++x)
            row[x] = Blend(row[x], buffer.pixels[buffer.IndexOf(Point{x, y} - at)]);
    }
}

} // namespace orvane::catalog
