// The picture buffer's changed copies, and its changes in place.

#include "foundation/memory/dib.h"
#include "imaging/image_buffer.h"
#include "imaging/shared_tools.h"
#include "platform/graphics/blit.h"

namespace orvane::imaging {

namespace {

/// Nothing when the crop does not begin inside the picture.
std::optional<Rect> ResolveCrop(const std::optional<Rect>& crop, Size size)
{
    const Rect whole = Rect::OfSize(size);
    // A crop of no width counts as no crop at all and selects the whole picture.
    const Rect wanted = crop && crop->left != crop->right ? *crop : whole;
    if (wanted.IsEmpty() || !whole.Contains(wanted.TopLeft()))
        return std::nullopt;
    // A crop may run over the right or bottom edge and is trimmed there: in a picture 100 wide,
    // columns 90 to 120 become 90 to 100.
    return wanted.Intersection(whole);
}

/// However thin a picture is, it keeps one row or column.
Size ScaleSize(Size size, double zoom)
{
    // For example, 1000 by 1 at zoom 0.25 becomes 250 by 1, not 250 by 0.
    return {std::max(RoundToInt(size.width * zoom), 1), std::max(RoundToInt(size.height * zoom), 1)};
}

/// The source is read in the order of its memory; it is the destination that is walked turned.
bool InitResamplerForTransform(CResampler& resampler, const ImageDesc& source, const ImageDesc& destination,
                               const Rect& crop, const TransformOptions& options)
{
    return resampler.Init(PixelWalker::Over(source).Cropped(crop),
                          PixelWalker::Over(destination).Turned(options.rotation), options.zoom,
                          foundation::GetDibPalette(source));
}

ImageResult Resample(const ImageDesc& source, const ImageDesc& destination, const Rect& crop,
                     const TransformOptions& options)
{
    ResampleProgress progress = options.progress;
    if (!progress && options.flags.Has(ImageLoadFlag::Abortable))
        progress = CImageBuffer::QueryAbort;

    // Has to stay in scope until the run is over, since the resampler used below is borrowed from
    // it.
    SharedTools tools;
    tools.GetColorTable().Build(options.adjust);
    // Averaging only makes sense when several source pixels fall on one destination pixel; the
    // area resampler also refuses a zoom above 1.
    const bool average = options.flags.Has(ImageLoadFlag::HighQuality) && options.zoom < 1.0;
    CResampler& resampler = average ? tools.GetAreaResampler() : tools.GetPointResampler();
    // Init gives no reason when it fails, so the reason is told from the depth: above 24 bits it
    // is the format, otherwise memory.
    if (!InitResamplerForTransform(resampler, source, destination, crop, options))
        return source.BitsPerPixel() > 24 ? IMGERR_FORMAT : IMGERR_NO_MEMORY;
    return resampler.Run(destination.pixels, source.pixels, progress);
}

void MapPalette(ImageDesc& picture, const ChannelTables& tables)
{
    const std::span<foundation::RgbQuad> palette = foundation::GetDibPalette(picture);
    for (std::size_t index = 0; index < palette.size(); ++index) {
        foundation::RgbQuad& color = palette[index];
        color = {tables.blue[color.blue], tables.green[color.green], tables.red[color.red], color.reserved};
        // The RGB565 copy of the palette is what 16-bit drawing reads, so it has to change
        // together with the colours.
        if (picture.palette565)
            picture.palette565[index] = Pack565(color.red, color.green, color.blue);
    }
    // The bitmap has a colour table of its own, which does not follow the palette in memory.
    if (picture.bitmap)
        picture.bitmap->SetColorTable(palette);
}

/// The part of a picture that has the proportions of `size`.
Rect GetFillingPart(Size picture, Size size, double zoom, CenterVertically center)
{
    // Works back from the wanted size to source pixels. For 100 by 100 out of 400 by 200 the zoom
    // is 0.5, so the part is 200 by 200 and begins at column 100. The limit below keeps rounding
    // from reaching past the picture.
    const Size wanted = ScaleSize(size, 1 / zoom);
    const Size part{std::min(wanted.width, picture.width), std::min(wanted.height, picture.height)};
    const int top = center == CenterVertically::Yes ? (picture.height - part.height) / 2 : 0;
    return Rect::At({(picture.width - part.width) / 2, top}, part);
}

} // namespace

ImageResult CImageBuffer::Transform(CImageBuffer& destination, const TransformOptions& options) const
{
    // Freeing the destination would otherwise destroy the source before it is read.
    if (&destination == this)
        return IMGERR_NO_IMAGE;
    destination.Free();
    const std::optional<Rect> crop = ResolveCrop(options.crop, GetSize());
    // Written as a negation so that a zoom that is not a number is refused along with zero and
    // negative ones.
    if (!HasBitmap() || !crop || !(options.zoom > 0))
        return IMGERR_NO_IMAGE;

    const Size size = ScaleSize(crop->GetSize(), options.zoom);
    // The size was scaled in the source's orientation; a quarter turn either way swaps width and
    // height.
    const bool sideways = CheckRotation(options.rotation) % 180 != 0;
    const bool keep_24_bits = options.flags.Has(ImageLoadFlag::Keep24Bits) && GetBitsPerPixel() == 24;
    if (!destination.Create(sideways ? size.Transposed() : size, keep_24_bits ? 24 : 16))
        return IMGERR_NO_MEMORY;

    const ImageResult result = Resample(picture_, destination.picture_, *crop, options);
    // An aborted or failed run leaves an empty destination rather than a half-filled one.
    if (result != IMG_OK)
        destination.Free();
    return result;
}

ImageResult CImageBuffer::TransformInPlace(const TransformOptions& options)
{
    TransformOptions general = options;
    // Without scaling or turning, a 24-bit picture can be cropped and adjusted within its own
    // memory. Other cases, and a crop that resolves to nothing, go through a second buffer.
    if (options.zoom == 1.0 && CheckRotation(options.rotation) == 0 && GetBitsPerPixel() == 24) {
        const std::optional<Rect> crop = ResolveCrop(options.crop, GetSize());
        // A borrowed picture is still shown by its owner, so it is copied after all.
        if (crop && owns_picture_) {
            CropInPlace(*crop, options.adjust);
            return IMG_OK;
        }
        // Keeps the copy at the depth that the change in place would have left.
        general.flags.Set(ImageLoadFlag::Keep24Bits);
    }

    // The result is built apart and taken over only on success, so a failure leaves this picture
    // as it was.
    CImageBuffer changed;
    const ImageResult result = Transform(changed, general);
    if (result == IMG_OK)
        MoveFrom(changed);
    return result;
}

void CImageBuffer::CropInPlace(const Rect& crop, const ColorAdjust& adjust)
{
    SharedTools tools;
    CColorTable& table = tools.GetColorTable();
    table.Build(adjust);

    // From the start of the memory on, every row moves toward that start, over rows that are done with.
    const std::int64_t stride = platform::GetDibStride(crop.Width(), 24);
    // Row 0 here is the crop's bottom row, as the memory begins with the bottom of the picture.
    // With a height of 10 and a crop from 2 to 8, it reads y = 7, the third row in memory, and
    // writes the first. The new stride is never longer than the old one, so no row is overwritten
    // before it is read.
    for (int row = 0; row < crop.Height(); ++row)
        table.Map24(picture_.pixels + row * stride, GetPixelPtr(picture_, crop.left, crop.bottom - 1 - row),
                    crop.Width());

    // Changed only after the loop, which still finds its source rows by the old width and height.
    picture_.header->width = crop.Width();
    picture_.header->height = crop.Height();
    picture_.header->size_image = static_cast<std::uint32_t>(stride * crop.Height());
    if (picture_.bitmap)
        picture_.bitmap->Shrink(crop.GetSize());
}

void CImageBuffer::ApplyColorAdjust(const ColorAdjust& adjust)
{
    if (!IsColorAdjustNeutral(adjust))
        ApplyColorTable(CColorTable(adjust));
}

void CImageBuffer::ApplyColorTable(const ChannelTables& tables)
{
    if (!HasBitmap())
        return;
    const int width = GetWidth();
    // Up to 8 bits the pixels are only indexes, so changing the palette recolours the picture
    // without touching them. Depths other than those handled here are left as they are.
    if (GetBitsPerPixel() <= 8) {
        MapPalette(picture_, tables);
    } else if (GetBitsPerPixel() == 16) {
        const Rows<Pixel565> rows = GetRows(picture_).As<Pixel565>();
        for (int y = 0; y < GetHeight(); ++y)
            std::transform(rows[y], rows[y] + width, rows[y],
                           [&](Pixel565 pixel) { return tables.Map565(pixel); });
    } else if (GetBitsPerPixel() == 24) {
        for (int y = 0; y < GetHeight(); ++y)
            tables.Map24(picture_.Row(y), picture_.Row(y), width);
    }
}

void CImageBuffer::Fade(int level, ColorRef color)
{
    if (level < 1 || level > 255)
        return;
    // Only the brightness of the colour counts: pure red fades toward grey 85.
    const int grey = (RedOf(color) + GreenOf(color) + BlueOf(color)) / 3;
    ChannelTable faded;
    // A level of 255 leaves only the grey. With level 51 and grey 100, a value of 200 becomes 160
    // + 20 = 180. The two shares total 255, so the sum stays within a byte.
    for (int value = 0; value < 256; ++value)
        faded[value] = static_cast<std::uint8_t>(value * (255 - level) / 255 + grey * level / 255);
    ApplyColorTable({faded, faded, faded});
}

bool ResizeImage(const CImageBuffer& source, CImageBuffer& destination, Size size, ImageLoadFlags flags,
                 CenterVertically center)
{
    if (&destination == &source)
        return false;
    destination.Free();
    if (!source.HasBitmap() || size.IsEmpty())
        return false;

    const double zoom_x = static_cast<double>(size.width) / source.GetWidth();
    const double zoom_y = static_cast<double>(size.height) / source.GetHeight();
    Rect part = Rect::OfSize(source.GetSize());
    // Fit shows the whole picture and may shrink the size; otherwise the size is kept and the
    // picture is cut. For 400 by 200 into 100 by 100, the zooms are 0.25 and 0.5: Fit gives 100 by
    // 50, filling takes a part of 200 by 200.
    if (flags.Has(ImageLoadFlag::Fit))
        size = ScaleSize(source.GetSize(), std::min(zoom_x, zoom_y));
    else
        part = GetFillingPart(source.GetSize(), size, std::max(zoom_x, zoom_y), center);

    const ImageDesc& from = source.GetDesc();
    // The copy keeps the source's depth, palette and channel masks, so stretching needs no change
    // of format.
    if (!destination.Create(size, from.BitsPerPixel(), {foundation::GetDibPalette(from), from.header->masks}))
        return false;
    destination.GetState() = from.state & foundation::kImageOwnerFlags;

    // Not the destination's own bitmap: when memory is short it has none.
    platform::Bitmap target(*destination.GetDesc().header, destination.GetDesc().pixels);
    platform::DeviceContext dc(target);
    platform::StretchDIBits(dc, Rect::OfSize(size), *from.header, from.pixels, part);
    return true;
}

} // namespace orvane::imaging
