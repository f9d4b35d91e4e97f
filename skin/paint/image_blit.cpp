/*
 * Draws pictures made of a colour plane, an 8-bit alpha plane, or both. GetPlanes checks and trims
 * the pair, ClipBlitRect cuts the job to what is visible, ChoosePalette settles the colours, and
 * only then are pixels written. Unscaled pictures go to BlitPlanes, which picks a routine by
 * depth; stretched ones go to SliceKernel, which follows the Slices made by SplitSlices.
 * SliceKernel checks no bounds, so the clipping has to come first.
 */
#include "imaging/pixels/bitmap_view.h"
#include "imaging/pixels/blit565.h"
#include "skin/paint/canvas.h"
#include "skin/style/attributes.h"

#include <vector>

namespace orvane::skin {

using namespace imaging;

namespace {

constexpr int kMaskBits = 8;
constexpr std::uint8_t kOpaque = 255;

/// The pictures of one blit, cut to the same rect. An absent one has no header.
struct Planes {
    BitmapView color;
    BitmapView alpha;
    const std::uint32_t* palette = nullptr;

    // Without a colour picture the alpha plane sets the size, and is painted in the tint.
    Size GetSize() const { return color.header ? color.GetSize() : alpha.GetSize(); }

    void Crop(const Rect& part)
    {
        for (BitmapView* view : {&color, &alpha}) {
            if (view->header)
                CropBitmapView(*view, part);
        }
    }
};

/// Nothing when the pictures cannot be drawn together.
std::optional<Planes> GetPlanes(const ImageBlitParams& params)
{
    Planes planes{params.color ? *params.color : BitmapView(), params.alpha ? *params.alpha : BitmapView()};
    if (planes.alpha.header) {
        if (planes.alpha.BitsPerPixel() != kMaskBits)
            return std::nullopt;
        // An alpha plane that is smaller than its picture must not be read beyond its end.
        planes.Crop(Rect::OfSize(planes.GetSize()).Intersection(Rect::OfSize(planes.alpha.GetSize())));
    }
    return planes.GetSize().IsEmpty() ? std::nullopt : std::optional(planes);
}

bool HasPalette(const BitmapView& picture)
{
    return picture.header && picture.BitsPerPixel() <= 8;
}

// Turns percent into 0 to 255, rounding down: 50 gives 127. No value means fully opaque.
int ToOpacity(std::optional<int> percent)
{
    return std::clamp(percent.value_or(100), 0, 100) * kOpaque / 100;
}

/// Draws the rows of a stretched picture. A source row is expanded once, however often it repeats; but each
/// repetition is blended anew, because what lies under it differs.
class SliceKernel {
public:
    // The planes are held by reference and must outlive the kernel. The colours start out as the
    // tint because Expand never writes them for a bare mask.
    SliceKernel(const Planes& planes, const ImageEffects& effects, const Slices& columns, int first_column,
                int width)
        : planes_(planes), columns_(columns), first_column_(first_column),
          colors_(width, To565(effects.tint.value_or(Rgb(0, 0, 0)))), opacities_(width)
    {
        // Strength fades only bare masks and palette pictures without alpha. For a palette picture
        // with alpha it affects just the tint, in ChoosePalette.
        const bool fades = !planes.color.header || (HasPalette(planes.color) && !planes.alpha.header);
        opacity_ = fades ? ToOpacity(effects.strength) : kOpaque;
    }

    // ColorAt reads a picture without a palette as 565, so any other such depth has to be turned
    // away here.
    static bool Supports(const Planes& planes)
    {
        return !planes.color.header || planes.palette || planes.color.BitsPerPixel() == 16;
    }

    void DrawRow(Pixel565* destination, int source_row)
    {
        if (expanded_row_ != source_row)
            Expand(source_row);
        // A panel has to hide what is under it, and the blend would let 1/32 through.
        for (std::size_t x = 0; x < colors_.size(); ++x)
            destination[x] = opacities_[x] == kOpaque
                                 ? colors_[x]
                                 : BlendPixel565(destination[x], colors_[x], opacities_[x]);
    }

private:
    void Expand(int y)
    {
        for (std::size_t i = 0; i < colors_.size(); ++i) {
            const int x = columns_.ToSource(first_column_ + static_cast<int>(i));
            if (planes_.color.header)
                colors_[i] = ColorAt(x, y);
            // A missing alpha plane counts as opaque. Alpha 128 at an opacity of 127 gives 63.
            const int alpha = planes_.alpha.header ? planes_.alpha.GetRows()[y][x] : kOpaque;
            opacities_[i] = static_cast<std::uint8_t>(alpha * opacity_ / kOpaque);
        }
        expanded_row_ = y;
    }

    Pixel565 ColorAt(int x, int y) const
    {
        const BitmapView& picture = planes_.color;
        if (!planes_.palette)
            return picture.GetRows().As<Pixel565>()[y][x];
        // Below 8 bits several pixels share a byte and a crop may begin inside one; first_column
        // carries that offset.
        const unsigned index =
            GetPaletteIndex(picture.GetRows()[y], picture.first_column + x, picture.BitsPerPixel());
        return static_cast<Pixel565>(planes_.palette[index]);
    }

    const Planes& planes_;
    Slices columns_;
    int first_column_;
    int opacity_;
    int expanded_row_ = -1;
    std::vector<Pixel565> colors_;
    std::vector<std::uint8_t> opacities_;
};

// The part is measured in the stretched layout, so clipping at the left or top does not shift the
// pattern: with a top of 5, the first row written shows row 5 of the layout.
void BlitSlices(Rows565 destination, const Planes& planes, const ImageEffects& effects, const Slices& columns,
                const Slices& rows, const Rect& part)
{
    SliceKernel kernel(planes, effects, columns, part.left, part.Width());
    for (int y = 0; y < part.Height(); ++y)
        kernel.DrawRow(destination[y], rows.ToSource(part.top + y));
}

void BlitMask(Rows565 destination, const Planes& planes, const ImageEffects& effects)
{
    const Size size = planes.GetSize();
    if (ToOpacity(effects.strength) == kOpaque)
        return BlendMaskColor565(destination, planes.alpha.GetRows(), effects.tint.value_or(Rgb(0, 0, 0)),
                                 size);
    BlitSlices(destination, planes, effects, {.start = size.width}, {.start = size.height},
               Rect::OfSize(size));
}

/// False for a depth that has no kernel.
bool BlitPlanes(Rows565 destination, const Planes& planes, const ImageEffects& effects)
{
    const BitmapView& color = planes.color;
    const Size size = planes.GetSize();
    const int bits = color.BitsPerPixel();

    if (!color.header)
        BlitMask(destination, planes, effects);
    else if (planes.alpha.header) {
        // An opacity plane goes only with a palette.
        if (!planes.palette)
            return false;
        if (bits == 8)
            BlendMaskPalette565(destination, color.GetRows(), planes.alpha.GetRows(), planes.palette, size);
        else
            BlitSlices(destination, planes, effects, {.start = size.width}, {.start = size.height},
                       Rect::OfSize(size));
    } else if (planes.palette)
        BlitPaletteTo565(destination, color.GetRows(), planes.palette, size, effects.key_color, bits,
                         color.first_column);
    else if (bits == 16)
        Blit565(destination, color.GetRows().As<Pixel565>(), size, effects.key_color);
    else if (bits == 24)
        Blit24To565(destination, color.GetRows(), size);
    else
        return false;
    return true;
}

} // namespace

// Divides the destination into a start, a middle that repeats the picture at `repeat`, and an end.
// Source 10, destination 30, repeat 4 and band 1 give an end of 5, a start of 4 and a middle of
// 21.
Slices SplitSlices(int source_size, int destination_size, int repeat, int band)
{
    Slices slices{.source_size = source_size};
    if (repeat < 0) {
        // Without stretching the length is at most the picture's own, so part of the destination
        // may stay uncovered.
        slices.start = std::min(source_size, destination_size);
        return slices;
    }

    slices.repeat = std::min(repeat, source_size - 1);
    const int end = std::max(source_size - slices.repeat - std::max(band, 1), 0);
    if (destination_size < end) {
        slices.end = destination_size;
        return slices;
    }
    slices.start = std::min(slices.repeat, destination_size);
    const int rest = destination_size - slices.start;
    // When the whole end does not fit, one repeated pixel still stays if there is room: with the
    // numbers above, a destination of 8 gives 4, 1 and 3.
    slices.middle = rest >= end ? rest - end : std::min(rest, 1);
    slices.end = rest - slices.middle;
    return slices;
}

/// Null for a picture without a palette.
const std::uint32_t* CCanvas::ChoosePalette(const ImageBlitParams& params)
{
    if (!params.color || !HasPalette(*params.color))
        return nullptr;
    const std::uint32_t* palette = params.palette ? params.palette : params.color->palette565;
    const ImageEffects& effects = params.effects;
    if (!palette || !effects.tint)
        return palette;

    constexpr int kHalf = 50;
    // An empty optional compares below 0, so a missing strength becomes 50, as does one out of
    // range. The weight falls as the strength rises: 30 gives 178 and 100 gives 0.
    const int strength = effects.strength >= 0 && effects.strength <= 100 ? *effects.strength : kHalf;
    const int tint_weight = (100 - strength) * 255 / 100;
    const bool has_alpha = params.alpha && params.alpha->header;
    for (int i = 0; i < 1 << params.color->BitsPerPixel(); ++i) {
        const auto own = static_cast<Pixel565>(palette[i]);
        // The key colour must survive unmixed, or the blit would no longer recognise it. With an
        // alpha plane it is the black entries that stay.
        const bool stays = has_alpha ? own == 0 : effects.key_color && own == To565(*effects.key_color);
        tinted_palette_[i] = stays ? own : To565(MixColors(*effects.tint, From565(own), tint_weight));
    }
    // The table belongs to the canvas and is overwritten by the next tinted picture.
    return tinted_palette_.data();
}

std::optional<BlitArea> CCanvas::ClipBlitRect(Point at, const Rect& source, std::optional<Rect> clip) const
{
    // Clipping at the left moves the source along: 20 columns put at x = -5, with the clip
    // starting at 0, are drawn at 0 to 15 from columns 5 to 20.
    const Rect destination = Rect::At(at, source.GetSize()).Intersection(ClipToVisible(clip));
    if (destination.IsEmpty())
        return std::nullopt;
    return BlitArea{destination, destination.Offset(source.TopLeft() - at)};
}

bool CCanvas::BlitImage(const Rect& destination, const ImageBlitParams& params)
{
    auto planes = GetPlanes(params);
    if (!planes)
        return false;
    if (params.source)
        planes->Crop(*params.source);

    const auto area = ClipBlitRect(destination.TopLeft(), Rect::OfSize(planes->GetSize()), destination);
    if (!area)
        return false;
    // A given source that is cut off at its right or bottom is refused: 20 columns of which the
    // first 15 fit reach only 15. A cut at the left or top alone passes.
    const Size reached{area->source.right, area->source.bottom};
    if (params.source && reached != planes->GetSize())
        return false;

    planes->Crop(area->source);
    planes->palette = ChoosePalette(params);
    return BlitPlanes(GetRows(area->destination.TopLeft()), *planes, params.effects);
}

bool CCanvas::BlitImageStretched(const Rect& destination, const ImageBlitParams& params, Point repeat,
                                 Size band)
{
    auto planes = GetPlanes(params);
    if (planes && params.source)
        planes->Crop(*params.source);
    if (!planes || planes->GetSize().IsEmpty() || destination.IsEmpty())
        return false;

    const Slices columns = SplitSlices(planes->GetSize().width, destination.Width(), repeat.x, band.width);
    const Slices rows = SplitSlices(planes->GetSize().height, destination.Height(), repeat.y, band.height);
    // The source of this area is a part of the stretched layout, not of the picture, so the planes
    // are not cropped to it.
    const auto area = ClipBlitRect(destination.TopLeft(), {0, 0, columns.GetLength(), rows.GetLength()});
    // Supports looks at the palette, so it has to be set first.
    planes->palette = ChoosePalette(params);
    if (!area || !SliceKernel::Supports(*planes))
        return false;
    BlitSlices(GetRows(area->destination.TopLeft()), *planes, params.effects, columns, rows, area->source);
    return true;
}

bool CCanvas::DrawImage(Point at, const BitmapView& picture, std::optional<Rect> source,
                        const ImageEffects& effects)
{
    return DrawImageAlpha(at, picture, {}, source, effects);
}

bool CCanvas::DrawImageAlpha(Point at, const BitmapView& picture, const BitmapView& alpha,
                             std::optional<Rect> source, const ImageEffects& effects)
{
    const Rect whole = Rect::OfSize(picture.header ? picture.GetSize() : alpha.GetSize());
    const Rect wanted = source.value_or(whole);
    // The last rect is where the whole picture would land, which keeps a source rect from reaching
    // past the picture. BlitImage then gets a source already cut to what is visible, so its check
    // for a cut right or bottom side does not refuse it.
    const auto area = ClipBlitRect(at, wanted, whole.Offset(at - wanted.TopLeft()));
    return area && BlitImage(area->destination, {&picture, &alpha, effects, nullptr, area->source});
}

} // namespace orvane::skin
