/*
 * Draws each frame by darkening the canvas and then painting the picture at a place between the
 * thumbnail and the target.
 */
#include "viewer/animation/zoom_open_animation.h"

#include "imaging/image_buffer.h"
#include "skin/view/view_geometry.h"

namespace orvane::viewer {

using namespace skin;

namespace {

constexpr std::uint32_t kDurationMs = 300;
constexpr double kOvershoot = 1.70158;
constexpr double kFirstValue = 0.1;
/// Taken off the background again in every frame.
constexpr int kDarkening = 100;

} // namespace

CZoomOpenAnimation::CZoomOpenAnimation(const imaging::CImageBuffer& picture,
                                       const imaging::ColorAdjust& adjust, const Rect& thumbnail,
                                       const PicturePlace& target)
    : CAnimation(nullptr, kDurationMs), picture_(picture), thumbnail_(thumbnail), target_(target)
{
    painter_.GetColorTable().Build(adjust);
}

double CZoomOpenAnimation::Ease(double t) const
{
    // At t = 0.5, s is -0.5 and the result is about 1.09, past the end; `Apply` cuts that back to
    // 1, so the picture reaches its place early and stays there.
    const double s = std::min(t, 1.0) - 1;
    return 1 + s * s * (s * (kOvershoot + 1) + kOvershoot);
}

bool CZoomOpenAnimation::Apply(CCanvas& canvas, double value)
{
    // The first frame starts a tenth of the way along. At 1 the background is filled with black,
    // where earlier frames only darken it.
    value = std::clamp(value, kFirstValue, 1.0);
    if (value < 1)
        canvas.DarkenRect({}, kDarkening);
    else
        canvas.FillAlpha({}, Rgb(0, 0, 0));

    // `whole` places the full picture, and `seen` limits what is drawn of it.
    const Rect whole = LerpRect(GetCoverRect(thumbnail_, target_.rect.GetSize()), target_.rect, value);
    const Rect seen =
        LerpRect(thumbnail_, target_.rect, value).Intersection(whole).Intersection(canvas.GetClip());
    if (!seen.IsEmpty() && picture_.HasBitmap())
        painter_.DrawFast(canvas, picture_, {whole, target_.rotation}, seen);
    return true;
}

} // namespace orvane::viewer
