#pragma once

#include "skin/controls/slider.h"

namespace orvane::viewer {

/// A slider with a line along its track and marks at its ends and its middle.
class CTickSlider final : public skin::CSlider {
public:
    void Paint(skin::CCanvas& canvas, const Rect& clip) override;
};

} // namespace orvane::viewer
