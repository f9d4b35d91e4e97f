#include "platform/controls/menu_window.h"

#include "platform/controls/control_look.h"
#include "platform/graphics/drawing.h"
#include "platform/graphics/text.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"

namespace orvane::platform {
namespace {

// In border units.
constexpr int kRowHeight = 26;
constexpr int kSeparatorHeight = 5;
constexpr int kEdge = 3;
/// At both sides of the text, with room for a check mark or an arrow.
constexpr int kGutter = 20;

int GetHeightOfFirst(const Menu& items, std::size_t count)
{
    int units = 0;
    for (std::size_t i = 0; i < count; ++i)
        units += items[i].IsSeparator() ? kSeparatorHeight : kRowHeight;
    return BorderUnits(units);
}

} // namespace

MenuPanel MenuPanel::For(const Menu& items)
{
    int width = 0;
    for (const MenuItem& item : items)
        width = std::max(width, GetTextExtent(GetSystemFont(), item.text).width);
    const int height = GetHeightOfFirst(items, items.size()) + BorderUnits(2 * kEdge);
    const Size screen = GetScreenSize();
    return {items,
            {std::min(width + BorderUnits(2 * (kGutter + kEdge)), screen.width),
             std::min(height, screen.height)}};
}

Rect MenuPanel::GetRowRect(std::size_t index) const
{
    const Rect rows = Rect::OfSize(size).Inflated(-BorderUnits(kEdge), -BorderUnits(kEdge));
    const auto top_of = [&](std::size_t row) {
        return rows.top +
               GetHeightOfFirst(items, row) * rows.Height() / GetHeightOfFirst(items, items.size());
    };
    return {rows.left, top_of(index), rows.right, top_of(index + 1)};
}

LResult MenuWindow::OnMessage(MessageId message, WParam wparam, LParam lparam)
{
    if (message != WM_PAINT)
        return NativeControl::OnMessage(message, wparam, lparam);
    PaintDC dc = BeginPaint(GetWindow());
    dc.SelectPen(CreatePen(1, GetSysColor(COLOR_WINDOWFRAME)));
    dc.SelectBrush(CreateSolidBrush(GetSysColor(COLOR_MENU)));
    dc.SetBkMode(BkMode::Transparent);
    Rectangle(dc, GetClientRect(GetWindow()));
    for (std::size_t index = 0; index < panel_.items.size(); ++index)
        PaintRow(dc, index);
    return 0;
}

void MenuWindow::PaintRow(DeviceContext& dc, std::size_t index) const
{
    const MenuItem& item = panel_.items[index];
    const Rect row = panel_.GetRowRect(index);
    const int middle = row.Center().y;
    if (item.IsSeparator()) {
        FillRect(dc, {row.left, middle, row.right, middle + 1},
                 CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME)));
        return;
    }
    const bool is_highlighted = panel_.highlighted == index;
    if (is_highlighted) {
        dc.SelectPen(kNullPen);
        dc.SelectBrush(CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT)));
        RoundRect(dc, row, {BorderUnits(8), BorderUnits(8)});
    }
    const ColorRef color = GetSysColor(is_highlighted ? COLOR_HIGHLIGHTTEXT
                                       : item.enabled ? COLOR_MENUTEXT
                                                      : COLOR_GRAYTEXT);
    const int gutter = BorderUnits(kGutter);
    dc.SetTextColor(color);
    DrawText(dc, item.text, row.Inflated(-gutter, 0), DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    dc.SelectPen(CreatePen(BorderUnits() + 1, color));
    if (item.checked)
        DrawCheckMark(dc, {row.left + gutter / 2, middle});
    if (!item.submenu.empty())
        DrawMark(dc, {row.right - gutter / 2, middle}, {{-2, -4}, {2, 0}, {-2, 4}});
}

} // namespace orvane::platform
