// What an export does to its pixels.

#include "platform/graphics/blit.h"
#include "skin/view/view_geometry.h"
#include "viewer/export/picture_export.h"
#include "viewer/notes/notes_canvas.h"

namespace orvane::viewer {

using namespace imaging;

namespace {

/// Rounding leaves a part a pixel or so out of proportion. This is its middle, which at that zoom comes out
/// at exactly the wanted size.
Rect TrimToSize(const Rect& part, double zoom, Size wanted)
{
    // A part of 1000 by 668 at zoom 0.5 for a wanted 500 by 333 needs only 1000 by 666, so one row
    // is left off at the top and one at the bottom.
    const Size needed = skin::ScaleSize(wanted, 1 / zoom);
    const Size size{std::min(needed.width, part.Width()), std::min(needed.height, part.Height())};
    return Rect::At(
        part.TopLeft() + Point{(part.Width() - size.width) / 2, (part.Height() - size.height) / 2}, size);
}

} // namespace

// The fade comes before the notes, which therefore keep their full strength. The `done_` flags let
// a repeated call, or one after `TakeDecodedPicture` has already transformed, skip what is
// finished.
ImageResult CPictureExport::ApplyViewState()
{
    if (!HasBitmap())
        return IMGERR_OPEN;
    if (const ImageResult result = ApplyTransform(); result != IMG_OK)
        return result;
    // Both `kNoTransparency` and 0 leave the picture as it is; 200 fades it by 55.
    if (!done_.Has(Done::Fade) && transparency_ > 0)
        Fade(ClipResult::kOpaque - transparency_, Rgb(255, 255, 255));
    done_.Set(Done::Fade);
    DrawNotes();
    return IMG_OK;
}

ImageResult CPictureExport::ApplyTransform()
{
    if (done_.Has(Done::Transform))
        return IMG_OK;
    const Rect part = GetPendingCrop();
    if (part.IsEmpty())
        return IMGERR_NO_IMAGE;
    const Size wanted = GetWantedSize();
    // Capped at 1, since `EnlargeTo` does any growing afterwards.
    const double zoom = std::min(1.0, std::max(static_cast<double>(wanted.width) / part.Width(),
                                               static_cast<double>(wanted.height) / part.Height()));
    if (!WidenTo24Bits())
        return IMGERR_NO_MEMORY;

    const ImageResult result =
        TransformInPlace({.zoom = zoom,
                          .rotation = rotation_,
                          .crop = TrimToSize(part, zoom, wanted),
                          .adjust = adjust_,
                          .flags = {ImageLoadFlag::HighQuality, ImageLoadFlag::Keep24Bits}});
    if (result != IMG_OK)
        return result;
    // The pixels are turned by now, so the wanted size is turned to match.
    if (!EnlargeTo(rotation_ % 180 == 0 ? wanted : wanted.Transposed())) {
        // These pixels are already transformed but not marked so; kept, they could be cropped and
        // turned a second time.
        Free();
        return IMGERR_NO_MEMORY;
    }
    done_.Set(Done::Transform);
    return IMG_OK;
}

// A transform would make RGB565 of any other depth, which tinges greys; and a palette lacks the notes'
// colours.
bool CPictureExport::WidenTo24Bits()
{
    if (GetBitsPerPixel() == kFullColorBits)
        return true;
    CImageBuffer wide;
    if (!wide.Create(GetSize(), kFullColorBits))
        return false;
    platform::Bitmap target(*wide.GetDesc().header, wide.GetDesc().pixels);
    platform::DeviceContext dc(target);
    platform::BitBlt(dc, target.GetBounds(), platform::Bitmap(*GetDesc().header, GetDesc().pixels));
    MoveFrom(wide);
    return true;
}

// Unlike a transform, the stretch interpolates.
bool CPictureExport::EnlargeTo(Size size)
{
    if (GetSize() == size)
        return true;
    CImageBuffer large;
    if (!ResizeImage(*this, large, size, ImageLoadFlag::Fill, CenterVertically::Yes))
        return false;
    MoveFrom(large);
    return true;
}

void CPictureExport::DrawNotes()
{
    if (done_.Has(Done::Notes) || notes_.empty())
        return;
    // Set before loading, so notes that cannot be loaded are left out without failing the export
    // and are not tried again.
    done_.Set(Done::Notes);
    CNotesCanvas canvas;
    if (!canvas.AttachAndLoad({}, notes_))
        return;
    // Notes are placed by the full-size picture, so they get the whole crop and zoom, whichever
    // step carried those out.
    canvas.DrawInto(source_size_, crop_, zoom_, rotation_);

    platform::Bitmap target(*GetDesc().header, GetDesc().pixels);
    platform::DeviceContext dc(target);
    canvas.PaintAll(dc);
}

} // namespace orvane::viewer
