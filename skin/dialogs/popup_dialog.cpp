#include "skin/dialogs/popup_dialog.h"

#include "platform/graphics/drawing.h"
#include "platform/window/metrics.h"
#include "skin/paint/canvas.h"
#include "skin/style/attributes.h"
#include "skin/style/resource_styles.h"
#include "skin/window/skin_window.h"

namespace orvane::skin {

using namespace platform;

namespace {

constexpr int kCornerRadiusUnits = 4;
constexpr int kDefaultTitleUnits = 25;

enum class RoundEdge { Top, Bottom };

void PaintBand(CCanvas& canvas, const CFillStyle& fill, const Rect& band, RoundEdge edge, const Rect& clip)
{
    const int radius = BorderUnits(kCornerRadiusUnits);
    const Size circle{2 * radius, 2 * radius};
    const bool at_top = edge == RoundEdge::Top;
    const int circle_top = at_top ? band.top : band.bottom - circle.height;

    DeviceContext& dc = canvas.GetDC();
    const SavedDC saved(dc);
    dc.SelectPen(kNullPen);
    dc.SelectBrush(fill.GetBrush());
    Ellipse(dc, Rect::At({band.left, circle_top}, circle));
    Ellipse(dc, Rect::At({band.right - circle.width, circle_top}, circle));

    Rect strip = band.Inflated(-radius, 0);
    Rect rest = band;
    if (at_top)
        strip.bottom = rest.top = band.top + radius;
    else
        strip.top = rest.bottom = band.bottom - radius;
    fill.FillRect(canvas, strip, clip);
    fill.FillRect(canvas, rest, clip);
}

} // namespace

CPopupDlgStyle::Values::Values() : title_height(BorderUnits(kDefaultTitleUnits)), border(BorderUnits()) {}

void CPopupDlgStyle::CopyFrom(const CSkinStyle& source)
{
    CControlStyle::CopyFrom(source);
    values_ = static_cast<const CPopupDlgStyle&>(source).values_;
}

bool CPopupDlgStyle::SetAttribute(std::string_view name, std::string_view value)
{
    if (name == "border")
        values_.border = ParseLength(value);
    else if (name == "titleh")
        values_.title_height = ParseLength(value);
    else if (name == "opacity")
        values_.opacity = ParseNumber(value) * 256 / 100;
    else if (name == "round")
        values_.round = ParseNumber(value);
    else
        return CControlStyle::SetAttribute(name, value);
    return true;
}

CPopupDlg::CPopupDlg(CControlStyle* style) : CControl({}, 0, style) {}

CPopupDlg::CPopupDlg(std::string_view element_name)
    : CPopupDlg(FindTopLevelStyle(element_name, SkinElementType::PopupDlg))
{
}

int CPopupDlg::DoModal(CControl* owner, BindingTable bindings)
{
    if (!GetStyleAs<CPopupDlgStyle>())
        return 0;
    rect_ = GetStyle()->GetRect(GetScreenRect());
    return DoModal(owner ? owner : GetActiveView(), bindings, UpdateNow::No);
}

void CPopupDlg::Layout(const Rect&)
{
    CControl::Layout(GetScreenRect());
}

void CPopupDlg::Paint(CCanvas& canvas, const Rect& clip)
{
    if (!IsVisible())
        return;
    if (const auto* style = GetStyleAs<CPopupDlgStyle>()) {
        Rect body = rect_;
        if (const CFillStyle* fill = style->GetFillStyle("title"); fill && style->GetTitleHeight() > 0) {
            body.top += style->GetTitleHeight();
            PaintBand(canvas, *fill, {rect_.left, rect_.top, rect_.right, body.top}, RoundEdge::Top, clip);
        }
        if (const CFillStyle* fill = style->GetFillStyle())
            PaintBand(canvas, *fill, body, RoundEdge::Bottom, clip);
    }
    PaintChildren(canvas, clip);
}

Gestures CPopupDlg::OnPointer(GestureCode, Point, Point)
{
    return {};
}

bool CPopupDlg::OnCommand(const Command& command)
{
    if (command.id != IDYES && command.id != IDNO)
        return CControl::OnCommand(command);
    EndModal(command.id);
    return true;
}

} // namespace orvane::skin
