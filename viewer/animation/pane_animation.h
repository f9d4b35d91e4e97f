#pragma once

#include "skin/animation/animation.h"
#include "skin/view/image_view.h"
#include "viewer/animation/canvas_effect.h"

#include <functional>

namespace orvane::viewer {

/// Fades one pane in and another out over the picture. Either may be null; both count as visible meanwhile.
class CPaneAnimation final : public skin::CAnimation {
public:
    CPaneAnimation(skin::CImageView& view, skin::CControl* show, skin::CControl* hide);

private:
    bool ApplyInt(skin::CCanvas& canvas, int value) override;
    void PaintBackground(skin::CCanvas& canvas);
    void PaintLayers(skin::CCanvas& canvas, skin::CControl& parent, int percent);
    void FadePane(skin::CCanvas& canvas, skin::CControl& pane, int percent);
    void FadeControl(skin::CCanvas& canvas, skin::CControl& control, int percent);

    skin::CImageView& view_;
    skin::CControl* show_;
    skin::CControl* hide_;
    Rect area_;
    foundation::OwnedDib background_;
    std::unique_ptr<imaging::CTransition> fade_;
};

/// The control itself, and then all below it, depth first.
void ForEachControl(skin::CControl& control, const std::function<void(skin::CControl&)>& visit);

} // namespace orvane::viewer
