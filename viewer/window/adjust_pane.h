#pragma once

#include "imaging/color/color_adjust.h"
#include "viewer/window/edit_pane.h"

#include <array>

namespace orvane::skin {
class CSlider;
class CTextCtrl;
} // namespace orvane::skin

namespace orvane::viewer {

/// The sliders `IDC_GAMMA`, `IDC_CONTRAST` and `IDC_BRIGHTNESS`, each with its value beside it.
class CAdjustPane : public CEditPane {
public:
    void OnCreate(CControl* parent) override;
    void ShowValues(const imaging::ColorAdjust& adjust);

private:
    /// A skin may leave out either.
    struct Row {
        skin::CTextCtrl* value = nullptr;
        skin::CSlider* slider = nullptr;

        void Show(int position) const;
    };

    std::array<Row, 3> rows_;
};

/// The adjustment once the slider of that id has been moved to the position.
imaging::ColorAdjust WithSliderAt(imaging::ColorAdjust adjust, int slider, int position);

} // namespace orvane::viewer
