/*
 * Loads an image element's colour and alpha pictures on demand, cuts cells out of them and draws
 * the two together. SetAttribute stores the file names in two sources and the rest in look_.
 * Views, sizes and drawing go through GetImage, which loads both planes from the skin's cache. A
 * loaded source holds one reference there until Release, Rename or the destructor gives it back.
 * The pictures are shared, so a key colour written into a palette shows in other styles as well.
 */
#include "skin/style/image_style.h"

#include "imaging/image_buffer.h"
#include "platform/text/convert.h"
#include "skin/loading/skin.h"
#include "skin/paint/canvas.h"
#include "skin/style/attributes.h"

namespace orvane::skin {

using imaging::BitmapView;

namespace {

constexpr Keyword<ImageFlags> kFlagWords[] = {
    {{IMGF_CENTERV, IMGF_CENTERH}, "center"},
    {IMGF_CENTERV, "centerv"},
    {IMGF_CENTERH, "centerh"},
    {IMGF_CACHE, "cache"},
};

ImageFlags ParseImageFlags(std::string_view words)
{
    // "centervertical" will do for "centerv".
    constexpr std::size_t kSignificantLength = 7;
    // Words are cut to this length before the lookup, so no word in the table may be longer.
    ImageFlags flags;
    for (const std::string_view word : SplitList(words))
        flags.Set(LookupKeyword(word.substr(0, kSignificantLength), kFlagWords).value_or(ImageFlags()));
    return flags;
}

/// At least 1 by 1.
Size ParseCounts(std::string_view text)
{
    // GetCellRect divides by these counts, so a missing or zero count must become 1.
    const NumberPair counts = ParseNumberPair(text).value_or(NumberPair());
    return {std::max(counts.first, 1), std::max(counts.second, 1)};
}

Point ParseRepeatPoint(std::string_view text)
{
    // Scaling keeps the sign, and Draw takes a negative number to mean that the direction is not
    // stretched: -1 at scale 2 is -2. Text that is no pair gives 0,0, which does stretch.
    const NumberPair point = ParseNumberPair(text).value_or(NumberPair());
    return {point.first * GetSkinScale(), point.second * GetSkinScale()};
}

Size SizeOfEither(const BitmapView& color, const BitmapView& alpha)
{
    return color.header ? color.GetSize() : alpha.GetSize();
}

} // namespace

bool CImageStyle::Source::Load(PictureLoading loading)
{
    // Without a skin nothing is marked as failed, so a later call can still load. A real failure
    // stays marked until Rename, even through ReleaseImages.
    if (!picture && !failed && !name.empty() && GetSkin()) {
        picture = GetSkin()->LoadImage(name, loading);
        failed = !picture;
    }
    return picture && picture->image->HasBitmap();
}

void CImageStyle::Source::Release()
{
    // The pointer is cleared first, so a second call has nothing to give back and the reference is
    // returned once.
    SkinPicture* released = std::exchange(picture, nullptr);
    if (released && GetSkin())
        GetSkin()->ReleaseImage(released);
}

void CImageStyle::Source::Rename(std::u16string new_name)
{
    Release();
    name = std::move(new_name);
    failed = false;
}

CImageStyle::~CImageStyle()
{
    ReleaseImages();
}

void CImageStyle::CopyFrom(const CSkinStyle& source)
{
    // Names are copied but not picture pointers: this style takes its own reference when it loads,
    // and two styles never release the same one.
    const auto& other = static_cast<const CImageStyle&>(source);
    color_.Rename(other.color_.name);
    alpha_.Rename(other.alpha_.name);
    look_ = other.look_;
}

// Attributes may come in any order: "imgindex" is stored unchecked, as "imglist" may follow it,
// and GetCellRect compares the two. "flags" adds to the flags already set, while the others
// replace their value.
bool CImageStyle::SetAttribute(std::string_view name, std::string_view value)
{
    if (name == "source")
        color_.Rename(platform::FromAnsi(value));
    else if (name == "source_a")
        alpha_.Rename(platform::FromAnsi(value));
    else if (name == "transcolor")
        look_.transparent = ParseColor(value);
    else if (name == "colorize")
        look_.colorize = ParseColor(value);
    else if (name == "flags")
        look_.flags.Set(ParseImageFlags(value));
    else if (name == "imgindex")
        look_.index = ParseNumber(value);
    else if (name == "imglist")
        look_.grid = ParseCounts(value);
    else if (name == "opacity")
        look_.strength = std::clamp(ParseNumber(value), 0, 100);
    else if (name == "repeat")
        look_.repeat = ParseRepeatPoint(value);
    else if (name == "repeatmask")
        look_.band = ParseCounts(value);
    else
        return false;
    return true;
}

CImageStyle::LoadedPlanes CImageStyle::LoadImages(PictureLoading loading)
{
    // Taken before loading, to search the palette just when this style newly gets its colour
    // picture.
    const bool had_color = color_.picture != nullptr;
    const bool alpha = alpha_.Load(loading);
    const bool color = color_.Load(loading);
    if (color && !had_color)
        FindKeyEntry();
    return {color, alpha};
}

void CImageStyle::FindKeyEntry()
{
    // Once known, the entry may hold a background's colour, and could not be found again.
    if (!look_.transparent || color_.picture->key_entry)
        return;
    foundation::ImageDesc& picture = color_.picture->image->GetDesc();
    const std::uint32_t* palette = foundation::GetDibPalette565(picture);
    if (!palette)
        return;
    // The colours are compared as RGB565, so shades that differ in the lowest bits count as equal:
    // red F8 and FF both become 31. The first match wins.
    const std::uint32_t* end = palette + foundation::GetDibPalette(picture).size();
    if (const auto* entry = std::find(palette, end, To565(*look_.transparent)); entry != end)
        color_.picture->key_entry = entry - palette;
}

void CImageStyle::ReleaseImages()
{
    color_.Release();
    alpha_.Release();
}

imaging::CImageBuffer* CImageStyle::GetImage(ImagePlane plane)
{
    const LoadedPlanes loaded = LoadImages();
    if (plane == ImagePlane::Color)
        return loaded.color ? color_.picture->image.get() : nullptr;
    return loaded.alpha ? alpha_.picture->image.get() : nullptr;
}

void CImageStyle::SetKeyColor(std::optional<ColorRef> color)
{
    // Loading comes first, since that is what finds the key entry. Without a colour, a picture or
    // an entry nothing changes.
    imaging::CImageBuffer* image = GetImage();
    if (color && image && color_.picture->key_entry)
        image->GetDesc().palette565[*color_.picture->key_entry] = To565(*color);
}

Rect CImageStyle::GetCellRect(Size picture, int index) const
{
    const auto [columns, rows] = look_.grid;
    if (index < 0)
        index = look_.index;
    // This also catches an own index that is itself out of range.
    if (index < 0 || index / columns >= rows)
        index = 0;
    // A 64 by 32 picture in a 4 by 2 grid has cells of 16 by 16, and index 6 lies in column 2, row
    // 1, at 32,16. Pixels left over by the division belong to no cell.
    const Size cell{picture.width / columns, picture.height / rows};
    return Rect::At({index % columns * cell.width, index / columns * cell.height}, cell);
}

BitmapView CImageStyle::GetCellView(int index, ImagePlane plane, std::optional<ColorRef> key_color,
                                    std::optional<Rect> clip)
{
    imaging::CImageBuffer* image = GetImage(plane);
    if (!image)
        return {};
    if (look_.transparent)
        SetKeyColor(key_color);

    // The intersection keeps a clip from reaching into neighbouring cells: for a 16 by 16 cell at
    // 32,16, a clip from 4,4 to 20,20 gives 36,20 to 48,32.
    Rect cell = GetCellRect(image->GetSize(), index);
    if (clip)
        cell = cell.Intersection(clip->Offset(cell.TopLeft()));
    return cell.IsEmpty() ? BitmapView() : image->GetView(cell);
}

Size CImageStyle::GetCellSize()
{
    return SizeOfEither(GetCellView(kOwnIndex), GetCellView(kOwnIndex, ImagePlane::Alpha));
}

bool CImageStyle::Draw(CCanvas& canvas, const Rect& rect, int index, ImageFlags flags,
                       const ImageEffects& overrides)
{
    // Either view may be empty, as one plane is enough to draw.
    const BitmapView color = GetCellView(index);
    const BitmapView alpha = GetCellView(index, ImagePlane::Alpha);
    const Size cell = SizeOfEither(color, alpha);
    const Size room{rect.Width() != 0 ? rect.Width() : cell.width,
                    rect.Height() != 0 ? rect.Height() : cell.height};
    if (cell.IsEmpty() || room.IsEmpty())
        return false;

    const ImageEffects effects{
        .key_color = overrides.key_color ? overrides.key_color : look_.transparent,
        .tint = overrides.tint ? overrides.tint : look_.colorize,
        .strength = overrides.strength ? overrides.strength : look_.strength,
    };
    const Size visible{std::min(cell.width, room.width), std::min(cell.height, room.height)};

    // Along a direction that is stretched there is no room to spare.
    Point at = rect.TopLeft();
    // A cell 10 wide in a room of 30 moves right by 10. A cell as wide as the room or wider does
    // not move.
    if (flags.Has(IMGF_CENTERH) && look_.repeat.x < 0)
        at.x += (room.width - visible.width) / 2;
    if (flags.Has(IMGF_CENTERV) && look_.repeat.y < 0)
        at.y += (room.height - visible.height) / 2;

    // One stretched direction is enough to come here; a negative repeat still marks the other as
    // not stretched.
    if (look_.repeat.x >= 0 || look_.repeat.y >= 0)
        return canvas.BlitImageStretched(Rect::At(at, room), {&color, &alpha, effects}, look_.repeat,
                                         look_.band);
    // With a cell 20 wide and a room of 12, the 12 columns from 4 on are shown. This needs no
    // centring flag, and the cut is 0 where the cell fits.
    const Point cut{(cell.width - visible.width) / 2, (cell.height - visible.height) / 2};
    return canvas.DrawImageAlpha(at, color, alpha, Rect::At(cut, visible), effects);
}

} // namespace orvane::skin
