#include "skin/view/picture_painter.h"

#include "imaging/image_buffer.h"
#include "skin/paint/canvas.h"
#include "skin/view/view_geometry.h"

namespace orvane::skin {

using namespace imaging;

namespace {

/// Dropping one pixel in two hundred cannot be seen, while averaging so few would blur them all.
constexpr double kLeastShrink = 0.995;

/// The size at which the whole buffer is drawn, before it is turned.
Size GetScaledSize(Size buffer, const PicturePlace& place)
{
    const Size room = place.rotation % 180 == 0 ? place.rect.GetSize() : place.rect.GetSize().Transposed();
    // A stand-in has the picture's proportions but for its rounding, and is made to fit exactly. Any other
    // shape covers the place undistorted.
    const Size cover = GetCoverRect(Rect::OfSize(room), buffer).GetSize();
    const int excess = cover.width - room.width + cover.height - room.height;
    const int buffer_pixel = cover.width / buffer.width + 1;
    return excess <= 2 * buffer_pixel ? room : cover;
}

ImageResult Draw(CResampler& resampler, CCanvas& canvas, const CImageBuffer& picture,
                 const PicturePlace& place, const Rect& area, const ResampleProgress& progress)
{
    const ScaledPart part{
        .whole = GetScaledSize(picture.GetSize(), place),
        .corner = RotatePoint(area.Offset(-place.rect.TopLeft()), place.rect.GetSize(), -place.rotation),
    };
    const auto row_step = static_cast<std::ptrdiff_t>(sizeof(Pixel565)) * canvas.GetStride();
    const PixelWalker destination = PixelWalker::Over(area.GetSize(), 16, row_step).Turned(place.rotation);
    const ImageDesc& source = picture.GetDesc();
    if (!resampler.InitPart(PixelWalker::Over(source), destination, part, foundation::GetDibPalette(source)))
        return IMGERR_NO_IMAGE;
    return resampler.Run(reinterpret_cast<std::uint8_t*>(canvas.GetPixelPtr(area.TopLeft())), source.pixels,
                         progress);
}

} // namespace

bool CPicturePainter::IsShrunk(Size picture, const PicturePlace& place)
{
    const Size scaled = GetScaledSize(picture, place);
    return std::max(scaled.width, scaled.height) < kLeastShrink * std::max(picture.width, picture.height);
}

ImageResult CPicturePainter::DrawFast(CCanvas& canvas, const CImageBuffer& picture, const PicturePlace& place,
                                      const Rect& area)
{
    if (!fast_)
        fast_ = CreatePointResampler(colors_);
    return Draw(*fast_, canvas, picture, place, area, {});
}

ImageResult CPicturePainter::DrawSmooth(CCanvas& canvas, const CImageBuffer& picture,
                                        const PicturePlace& place, const Rect& area,
                                        const ResampleProgress& progress)
{
    if (!smooth_)
        smooth_ = CreateAreaResampler(colors_);
    return Draw(*smooth_, canvas, picture, place, area, progress);
}

} // namespace orvane::skin
