#pragma once

#include "skin/animation/animation.h"
#include "skin/view/picture_painter.h"
#include "viewer/animation/canvas_effect.h"

namespace orvane::viewer {

/// Lets a picture grow out of its thumbnail while the list behind it goes dark. At first only the part that
/// the thumbnail showed is seen.
class CZoomOpenAnimation final : public skin::CAnimation {
public:
    CZoomOpenAnimation(const imaging::CImageBuffer& picture, const imaging::ColorAdjust& adjust,
                       const Rect& thumbnail, const skin::PicturePlace& target);

    double Ease(double t) const override;

private:
    bool Apply(skin::CCanvas& canvas, double value) override;

    const imaging::CImageBuffer& picture_;
    skin::CPicturePainter painter_;
    Rect thumbnail_;
    skin::PicturePlace target_;
};

} // namespace orvane::viewer
