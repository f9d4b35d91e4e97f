// Where the parts of a tree view lie, and how they look.

#include "platform/controls/control_look.h"
#include "platform/controls/tree/tree_window.h"
#include "platform/graphics/drawing.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/text.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"

#include <algorithm>

namespace orvane::platform {
namespace {

// In border units.
constexpr int kRowHeight = 32;
constexpr int kIndent = 14;
// Twice the indent, so a child's button begins under the middle of its parent's.
constexpr int kButtonWidth = 28;
constexpr int kGap = 7;

Point MiddleOf(const Rect& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void PaintChevron(DeviceContext& dc, Point middle, bool points_down, ColorRef color)
{
    // Swapping the two axes turns the same three corners from pointing right to pointing down.
    const auto at = [&](int along, int across) {
        return middle + (points_down ? Point{BorderUnits(across), BorderUnits(along)}
                                     : Point{BorderUnits(along), BorderUnits(across)});
    };
    const Point corners[] = {at(-2, -4), at(2, 0), at(-2, 4)};
    dc.SelectPen(CreatePen(BorderUnits() + 1, color));
    Polyline(dc, corners);
}

} // namespace

int TreeWindow::GetRowHeight() const
{
    // A large font makes the rows taller instead of being cut off.
    return std::max(BorderUnits(kRowHeight), GetFont().GetMetrics().height);
}

int TreeWindow::GetContentHeight() const
{
    return static_cast<int>(model_.GetRows().size()) * GetRowHeight();
}

int TreeWindow::GetContentWidth() const
{
    int width = 0;
    // Measures rows out of view too, so the horizontal limit doesn't change while scrolling up and
    // down.
    for (int row = 0; row < static_cast<int>(model_.GetRows().size()); ++row)
        width = std::max(width, LayOutRow(row).label.right);
    return width + BorderUnits(kGap);
}

Font TreeWindow::GetFontOf(const TreeItemData& data) const
{
    // Measuring and drawing both take the font from here; if they differed, bold labels would not
    // fit their rectangles.
    if (!data.is_bold)
        return GetFont();
    LogFont bold = GetFont().GetLogFont();
    bold.weight = FW_BOLD;
    return CreateFontIndirect(bold);
}

// Works in content coordinates, without the scroll position: painting shifts the origin and taps
// add the scroll instead. With one pixel to the unit, buttons, rows of 32 and icons of 16, row 2
// at depth 1 has its button from x 14 to 42, its icon at (42, 72) and its label from x 65.
TreeWindow::RowLayout TreeWindow::LayOutRow(int row) const
{
    const TreeModel::Row& place = model_.GetRows()[row];
    const TreeItemData& data = model_.Get(place.item).data;
    const int height = GetRowHeight();
    // Without a button its width is 0 and the icon moves left, but the indent for the depth
    // remains.
    const bool has_button = HasStyle(TVS_HASBUTTONS) && (place.depth > 0 || HasStyle(TVS_LINESATROOT));
    const Size icon = images_ ? images_->GetIconSize() : Size{};

    RowLayout layout;
    layout.button = Rect::At({place.depth * BorderUnits(kIndent), row * height},
                             {BorderUnits(has_button ? kButtonWidth : 0), height});
    layout.icon = Rect::At({layout.button.right, layout.button.top + (height - icon.height) / 2}, icon);
    layout.label = Rect::At({layout.icon.right + BorderUnits(kGap), layout.button.top},
                            {GetTextExtent(GetFontOf(data), data.text).width, height});
    return layout;
}

TreeWindow::Palette TreeWindow::AskForColors(DeviceContext& dc) const
{
    // Set before asking, so a parent that changes nothing leaves the system colours in force.
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.SetBkColor(GetSysColor(COLOR_WINDOW));
    const LResult brush =
        SendMessage(GetParent(GetWindow()), WM_CTLCOLORSTATIC, ToLParam(&dc), ToLParam(GetWindow()));
    // A brush with a colour takes precedence over the background colour set on the device context.
    // Both are read only after the parent has answered.
    const ColorRef background = BrushFrom(brush).color.value_or(dc.GetState().bk_color);
    const ColorRef text = dc.GetState().text_color;
    // The weaker shades are mixed from the parent's two colours, so they suit whatever it chose.
    return {background, text, Mix(background, text, 60), Mix(background, text, 12),
            GetSelectedRowColor(background)};
}

void TreeWindow::Paint()
{
    // Rows may have gone, or the window grown, since it was last scrolled.
    ScrollTo(scroll_);
    PaintDC dc = BeginPaint(GetWindow());
    const Palette palette = AskForColors(dc);
    const Rect client = GetClientRect(GetWindow());
    FillRect(dc, client, CreateSolidBrush(palette.background));

    dc.SetBkMode(BkMode::Transparent);
    // From here on rows are drawn at their content coordinates.
    dc.SetViewportOrg(Point{} - scroll_);
    const int bottom = std::min(scroll_.y + client.Height(), GetContentHeight());
    // Begins with the row cut by the top edge. Scrolled to 40 in a window 100 high, with rows of
    // 32 and enough of them, it paints rows 1 to 4, as row 5 would start at 160, past 140.
    for (int row = scroll_.y / GetRowHeight(); row * GetRowHeight() < bottom; ++row)
        PaintRow(dc, row, palette);
    // The thumb belongs to the window and must not scroll with the rows.
    dc.SetViewportOrg({});
    PaintScrollThumb(dc, client, GetContentHeight(), scroll_.y, Mix(palette.background, palette.text, 36));
}

void TreeWindow::PaintRow(DeviceContext& dc, int row, const Palette& palette)
{
    // A copy, since HasChildren below may notify the parent, and a change to the tree there would
    // drop the list of rows.
    const TreeModel::Row place = model_.GetRows()[row];
    const RowLayout layout = LayOutRow(row);
    // Starts at the scroll position, so the highlight spans the window however far it is scrolled
    // sideways.
    const Rect band =
        Rect::At({scroll_.x, layout.button.top}, {GetClientRect(GetWindow()).Width(), GetRowHeight()});
    const bool is_selected = place.item == selection_;
    if (is_selected && (HasStyle(TVS_SHOWSELALWAYS) || GetFocus() == GetWindow()))
        FillRect(dc, band, CreateSolidBrush(palette.selected));

    for (int depth = 0; HasStyle(TVS_HASLINES) && depth < place.depth; ++depth) {
        // Falls in the middle of the button column of each level above: 14 units for depth 0, 28
        // for depth 1.
        const int x = BorderUnits(depth * kIndent + kButtonWidth / 2);
        FillRect(dc, {x, band.top, x + BorderUnits(), band.bottom}, CreateSolidBrush(palette.line));
    }
    // Asked only for rows being painted that have a button, so the parent is not questioned about
    // the whole tree at once.
    if (!layout.button.IsEmpty() && HasChildren(place.item))
        PaintChevron(dc, MiddleOf(layout.button), IsExpanded(place.item), palette.dim);

    const TreeItemData& data = model_.Get(place.item).data;
    if (images_)
        images_->Draw(is_selected ? data.selected_image : data.image, dc, layout.icon.TopLeft());
    dc.SelectFont(GetFontOf(data));
    DrawText(dc, data.text, layout.label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP);
}

} // namespace orvane::platform
