// How large a popup menu is, and where it goes.

#include "platform/window/metrics.h"
#include "skin/menu/menu_style.h"
#include "skin/menu/popup_menu.h"
#include "skin/style/image_style.h"
#include "skin/style/resource_styles.h"

#include <algorithm>

namespace orvane::skin {

using namespace platform;

namespace {
constexpr int kIconRoomUnits = 5;
}

int CPopupMenu::CountRows() const
{
    const int columns = GetMenuStyle().GetMetrics().columns;
    // Rounds up, so a last row that is not full counts too: 7 items in 3 columns take 3 rows.
    return (list_->GetCount() + columns - 1) / columns;
}

void CPopupMenu::Layout(const Rect&)
{
    const auto* style = GetStyleAs<CMenuStyle>();
    if (!style)
        return;
    // Must come before the rows are measured, since the icon size narrows the room for text and
    // can raise the row height.
    ChooseIcons();
    Rect rect = style->GetRect(GetScreenRect(), Orientation::Portrait);
    const RowHeights heights = MeasureRows(rect.Width());
    rect.bottom = rect.top + heights.TopOf(CountRows());
    rect_ = Place(rect);

    const int columns = style->GetMetrics().columns;
    const int width = rect.Width() / columns;
    // Fills the rows from left to right. With 2 columns, a width of 200, a first row of 30 and
    // others of 20, item 3 is in column 1 of row 1 and gets left 100, top 30, right 200 and bottom
    // 50.
    for (int index = 0; index < list_->GetCount(); ++index) {
        const int left = index % columns * width;
        const int row = index / columns;
        (*list_)[index].rect = {left, heights.TopOf(row), left + width, heights.TopOf(row + 1)};
    }
}

void CPopupMenu::ChooseIcons()
{
    // The strip found is kept in the list, so the style is not asked again once there is one.
    if (!list_->GetIcons())
        list_->SetIcons(GetMenuStyle().GetImageStyle("Icons"));
    CImageStyle* const strip = list_->GetIcons() ? list_->GetIcons() : root_list_.GetIcons();
    const bool wanted =
        std::any_of(list_->begin(), list_->end(), [](const MenuItem& item) { return item.icon >= 0; });
    // The size stays empty unless there is a strip and at least one item has an icon, so a list
    // without icons reserves no room for them.
    icon_size_ = strip && wanted ? strip->GetCellSize() : Size{};
    icons_ = icon_size_.IsEmpty() ? nullptr : strip;
}

int CPopupMenu::MeasureTextHeight(int menu_width) const
{
    const CMenuStyle::Metrics& metrics = GetMenuStyle().GetMetrics();
    const int icon_room = icons_ ? BorderUnits(kIconRoomUnits) + icon_size_.width : 0;
    // The room left for text in one cell: a width of 200 in 2 columns, with margins of 10 and 21
    // for the icon, leaves 59.
    const int width = menu_width / metrics.columns - 2 * metrics.margin.width - icon_room;

    DeviceContext dc;
    if (const CFontStyle* font = GetMenuStyle().GetFontStyle())
        font->Select(dc);
    int height = 0;
    // DT_CALCRECT only measures. The tallest text sets the height for all rows.
    for (const MenuItem& item : *list_)
        height = std::max(height, DrawText(dc, item.text, Rect{0, 0, width, 0}, DT_CALCRECT));
    return height;
}

CPopupMenu::RowHeights CPopupMenu::MeasureRows(int menu_width) const
{
    const CMenuStyle::Metrics& metrics = GetMenuStyle().GetMetrics();
    const Rect screen = GetScreenRect();
    const int text = MeasureTextHeight(menu_width);
    const int row = std::max({metrics.row_height, text, icon_size_.height + 2 * metrics.margin.height});
    const int header =
        HasHeaderRow() ? GetMenuStyle().GetHeaderStyle()->GetRect(screen, Orientation::Portrait).Height() : 0;
    // A header style without a height gets an ordinary row.
    const RowHeights heights{header > 0 ? header : row, row};
    if (heights.TopOf(CountRows()) <= screen.Height())
        return heights;

    // A menu does not scroll, so rows beyond the screen could never be tapped.
    const int squeezed = std::max(screen.Height() / CountRows(), text);
    return {squeezed, squeezed};
}

Rect CPopupMenu::Place(Rect rect) const
{
    const Rect screen = GetScreenRect();
    const Point centered{(screen.Width() - rect.Width()) / 2, (screen.Height() - rect.Height()) / 2};
    // Without a requested point, the style's own corner acts as an offset from the centred
    // position.
    Point corner = requested_position_.value_or(rect.TopLeft() + centered);
    // The point becomes the bottom edge when the menu opens upward or would not fit below: at 300,
    // with a height of 100 on a screen of 320, the top moves to 200. It never goes above 0.
    if (requested_position_ && (upward_ == OpenUpward::Yes || corner.y + rect.Height() > screen.Height()))
        corner.y = std::max(corner.y - rect.Height(), 0);

    // Centring in the style comes last and overrides even a requested point, separately for each
    // axis.
    const PositionSpec position = GetMenuStyle().GetPosition(Orientation::Portrait);
    if (position.X().centered)
        corner.x = centered.x;
    if (position.Y().centered)
        corner.y = centered.y;
    return Rect::At(corner, rect.GetSize());
}

} // namespace orvane::skin
