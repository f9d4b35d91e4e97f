/*
 * Links three skin groups to value texts and sliders, and computes the adjustment that a slider
 * movement asks for. The pane only displays: its owner passes the movement to WithSliderAt, then
 * gives the result to ShowValues and to the view.
 */
#include "viewer/window/adjust_pane.h"

#include "platform/text/format.h"
#include "skin/controls/slider.h"
#include "skin/controls/text_control.h"

namespace orvane::viewer {

using namespace skin;

namespace {

/// In the order of the ids.
constexpr std::string_view kGroupNames[] = {"Gamma", "Contrast", "Brightness"};
constexpr int kLimit = 127;

} // namespace

void CAdjustPane::OnCreate(CControl* parent)
{
    CEditPane::OnCreate(parent);
    for (int index = 0; index < std::ssize(rows_); ++index) {
        // The index picks the name, the row and the offset from the first id, so all three orders
        // must agree. A missing group leaves its row's pointers null, which Show allows for.
        CControl* const group = FindByType(kGroupNames[index], SkinElementType::ImgCtrl);
        if (!group)
            continue;
        Row& row = rows_[index];
        row.value = dynamic_cast<CTextCtrl*>(group->FindByType({}, SkinElementType::Text));
        row.slider = dynamic_cast<CSlider*>(group->FindByType({}, SkinElementType::Slider));
        if (row.value)
            row.value->SetId(IDC_GAMMA_VALUE + index);
        if (row.slider) {
            row.slider->SetId(IDC_GAMMA + index);
            row.slider->SetRange(-kLimit, kLimit);
        }
    }
    ShowValues({});
}

void CAdjustPane::ShowValues(const imaging::ColorAdjust& adjust)
{
    const auto& [gamma, contrast, brightness] = rows_;
    // Green can stand for all three gammas, because WithSliderAt sets them alike.
    gamma.Show(adjust.gamma_green);
    contrast.Show(adjust.contrast);
    brightness.Show(adjust.brightness);
}

void CAdjustPane::Row::Show(int position) const
{
    if (value)
        value->SetText(platform::Format(u"%d", position));
    if (slider)
        slider->SetPos(position);
}

imaging::ColorAdjust WithSliderAt(imaging::ColorAdjust adjust, int slider, int position)
{
    // Clamping comes before the narrowing: 200 becomes 127, where the cast alone would give -56.
    const auto value = static_cast<std::int8_t>(std::clamp(position, -kLimit, kLimit));
    if (slider == IDC_GAMMA)
        adjust.gamma_red = adjust.gamma_green = adjust.gamma_blue = value;
    else if (slider == IDC_CONTRAST)
        adjust.contrast = value;
    else
        adjust.brightness = value;
    return adjust;
}

} // namespace orvane::viewer
