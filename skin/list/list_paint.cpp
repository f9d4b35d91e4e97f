// How a list view paints.

#include "imaging/image_buffer.h"
#include "platform/window/metrics.h"
#include "skin/controls/button.h"
#include "skin/list/list_text.h"
#include "skin/list/list_view.h"
#include "skin/paint/canvas.h"
#include "skin/style/resource_styles.h"

namespace orvane::skin {

using namespace platform;

namespace {

// Focused is tested first, so it wins when both state bits are set. IsSelected() accepts either
// bit, which leaves Unfocused for an item that carries Selected alone.
ListHighlight HighlightOf(const ListItemInfo& info)
{
    if (info.state.Has(ListItemState::Focused))
        return ListHighlight::Focused;
    return info.IsSelected() ? ListHighlight::Unfocused : ListHighlight::None;
}

// Cells in list mode are one line high and show an ampersand as it is. Center wins over Right when
// a column has both, and a column with neither is drawn from the left.
TextFormat ToTextFormat(ColumnFormats column)
{
    TextFormat format = DT_NOPREFIX | DT_SINGLELINE;
    if (column.Has(ColumnFormat::Center))
        format |= DT_CENTER;
    else if (column.Has(ColumnFormat::Right))
        format |= DT_RIGHT;
    return column.Has(ColumnFormat::Bottom) ? format | DT_BOTTOM : format;
}

// A skin without an OutArea fill has the space around the items painted like the list itself.
ListElement OutAreaFill(const CListStyle& style)
{
    return style.GetElement(ListElement::OutArea) ? ListElement::OutArea : ListElement::Background;
}

} // namespace

// Returns early when the clip misses the list, and fills plain white while no style is set.
// Everything called from here on dereferences list_style_ and relies on that check. The base class
// paints last, so what it draws lies over the items.
void CListView::Paint(CCanvas& canvas, const Rect& clip)
{
    const Rect area = clip.Intersection(rect_);
    if (area.IsEmpty())
        return;
    if (!list_style_) {
        canvas.FillAlpha(area, Rgb(0xFF, 0xFF, 0xFF));
        return;
    }
    const ClipScope within_list(canvas, area);
    PaintItems(canvas, area);
    CScrollView::Paint(canvas, area);
}

// The flag alone is not enough: without a drawable Stripped fill the list is painted as a plain
// one. Needs list_style_ to be set.
bool CListView::ShowsStripes() const
{
    return GetListMode() == ListMode::List && GetScrollFlags().Has(SVF_STRIPES) &&
           list_style_->HasFill(ListElement::Stripped);
}

void CListView::PaintItems(CCanvas& canvas, const Rect& clip)
{
    PaintBackground(canvas, clip);
    if (item_count_ == 0) {
        PaintEmpty(canvas, clip);
        return;
    }
    if (!ShowsStripes())
        list_style_->FillElement(ListElement::Background, canvas, rect_, clip);

    // The items are described once and then walked twice, so that every background is down before
    // the first text or picture is drawn.
    const std::vector<ListItemInfo> items = DescribeItems(canvas, clip);
    for (const ListItemInfo& info : items)
        DrawItemBackground(info, clip, ChooseItemFill(info));

    const ListElement line =
        GetScrollFlags().Has(SVF_STRIPES) ? ListElement::StrippedLine : ListElement::RowLine;
    for (const ListItemInfo& info : items) {
        const Rect& row = info.item_rect;
        DrawItem(info, clip);
        // The rect has no height, which makes DrawLine draw a line instead of a frame. It covers
        // the lowest pixel row of the item and comes after DrawItem, so the cell contents cannot
        // hide it.
        if (info.mode == ListMode::List)
            list_style_->DrawLine(line, canvas, {row.left, row.bottom - 1, row.right, row.bottom - 1});
    }
}

// Collects the visible items that touch the clip. One record is reused and copied into the result,
// so whatever differs between items must be set anew in each round; canvas, mode, scrolling and
// state_mask are the same for all.
std::vector<ListItemInfo> CListView::DescribeItems(CCanvas& canvas, const Rect& clip)
{
    const bool checks = GetScrollFlags().Has(SVF_CHECKBOXES);
    ListItemInfo info;
    info.canvas = &canvas;
    info.mode = GetListMode();
    info.scrolling = GetKinetic().IsActive();
    info.state_mask = ListItemState::Selected;
    info.state_mask.Set(ListItemState::Checked, checks);

    std::vector<ListItemInfo> items;
    const ItemRange shown = GetItemsInView();
    for (info.item = shown.first; info.item <= shown.last; ++info.item) {
        info.item_rect = GetItemRect(info.item).value_or(Rect{});
        if (!info.item_rect.Intersects(clip))
            continue;
        info.image_rect = GetItemRect(info.item, ItemPart::Image).value_or(Rect{});
        info.text_rect = GetItemRect(info.item, ItemPart::Text).value_or(Rect{});
        info.mask = ListItemField::Text;
        // The owner is asked for a picture only when its place needs painting, which spares it
        // loading images for a narrow strip of a scroll.
        info.mask.Set(ListItemField::Image, info.image_rect.Intersects(clip));
        info.state = {};
        // Each IsItemChecked() is a notification to the owner, so it is left out when the list
        // shows no check boxes.
        info.state.Set(ListItemState::Checked, checks && IsItemChecked(info.item));
        // The focus of the whole control decides which of the two bits a selected item gets, which
        // is why OnEvent repaints the selection when the focus comes or goes.
        if (selection_.Contains(info.item))
            info.state.Set(HasFlag(CTRLF_FOCUSED) ? ListItemState::Focused : ListItemState::Selected);
        items.push_back(info);
    }
    return items;
}

// Tells what goes beneath an item, or nothing when what is already painted there will do. In icon
// mode that holds for selected items too; they differ by the font and colour that PrepareColumn
// picks.
std::optional<ListElement> CListView::ChooseItemFill(const ListItemInfo& info) const
{
    if (info.mode == ListMode::Icons)
        return std::nullopt;
    if (!ShowsStripes())
        return info.IsSelected() ? std::optional(ListElement::Row) : std::nullopt;
    // Nothing has been painted beneath a striped list's rows, so each needs some fill.
    if (info.IsSelected())
        return list_style_->GetElement(ListElement::Row, HighlightOf(info)) ? ListElement::Row
                                                                            : ListElement::Background;
    // Counted by item and not by position on the screen, so stripes move with their rows in a
    // scroll: items 0, 2 and 4 are striped, 1 and 3 are not.
    if (info.item % 2 == 0)
        return ListElement::Stripped;
    return list_style_->HasFill(ListElement::Row) ? ListElement::Row : ListElement::Background;
}

// The element passed in is the plain one, such as Row. FillElement turns it into the fill for a
// selected item by means of the highlight.
void CListView::DrawItemBackground(const ListItemInfo& info, const Rect& clip,
                                   std::optional<ListElement> fill)
{
    const Rect& rect = info.mode == ListMode::Icons ? info.text_rect : info.item_rect;
    if (fill && rect.Intersects(clip))
        list_style_->FillElement(*fill, *info.canvas, rect, clip, HighlightOf(info));
}

// Sets the defaults of one cell before the owner sees it, so that the owner can overrule them in
// its answer. Only column 0 of a list uses the title font and asks for an image. The column must
// exist in columns_, except that 0 is also valid when there are none.
void CListView::PrepareColumn(ListItemInfo& info, int column) const
{
    const bool icons = info.mode == ListMode::Icons;
    const ListElement font = !icons && column == 0 ? ListElement::Title : ListElement::Text;
    info.sub_item = column;
    if (column != 0)
        info.mask.Clear(ListItemField::Image);
    info.font = list_style_->GetFont(font, HighlightOf(info));
    info.text_color = list_style_->GetColor(font, HighlightOf(info)).value_or(GetSysColor(COLOR_WINDOWTEXT));
    info.format = icons ? DT_NOPREFIX | DT_CENTER | DT_WORDBREAK
                        : ToTextFormat(columns_.empty() ? ColumnFormats{} : columns_[column].format);
}

// Asks the owner for each cell and draws it straight away, as a lent picture is good only until
// then.
void CListView::DrawItem(const ListItemInfo& info, const Rect& clip)
{
    // A list without columns still has one cell per item, and icon mode shows the first column
    // only.
    const int columns = info.mode == ListMode::Icons ? 1 : std::max(static_cast<int>(columns_.size()), 1);
    for (int column = 0; column < columns; ++column) {
        // Each column starts from a fresh copy, so changes the owner makes to the rects, font or
        // state of one cell do not reach the next.
        ListItemInfo cell = info;
        PrepareColumn(cell, column);
        if (!Send(cell, LVN_GETDISPINFO))
            continue;
        // Only column 0 has an image rect. A picture given for another column is drawn in the text
        // rect of that cell.
        if (cell.picture || cell.has_image)
            DrawItemIcon(cell, column == 0 ? cell.image_rect : cell.text_rect);
        if (cell.text_rect.Width() > BorderUnits(1) && cell.text_rect.Intersects(clip) &&
            !cell_.text.IsEmpty())
            DrawItemText(cell, cell.text_rect);
    }
    // Comes after all cells, so that the box stays visible on top of picture and text.
    if (GetScrollFlags().Has(SVF_CHECKBOXES))
        DrawCheckBox(info, clip);
}

// Takes the checked state that DescribeItems found, not what the owner may have written into a
// cell since. Draws nothing when the skin has no check box style.
void CListView::DrawCheckBox(const ListItemInfo& info, const Rect& clip)
{
    CButtonStyle* style = list_style_->GetCheckBoxStyle();
    const Rect rect = GetItemRect(info.item, ItemPart::CheckBox).value_or(Rect{});
    if (!style || !rect.Intersects(clip))
        return;
    // A box drawn over a thumbnail needs a backing of its own, or it vanishes on a picture of its colour.
    if (const CFillStyle* backing = style->GetFillStyle())
        backing->FillRect(*info.canvas, rect, clip);
    style->DrawButton(*info.canvas, rect,
                      info.state.Has(ListItemState::Checked) ? BTNF_PRESSED : ControlFlags{});
}

void CListView::DrawItemIcon(const ListItemInfo& info, const Rect& rect)
{
    if (!info.picture || !info.picture->HasBitmap())
        return;
    // Centres a smaller picture: 32 pixels in a rect of 48 leave 16, so it starts 8 in. A larger
    // one gets an inset of 0, starts at the top left corner and is cut at the edge of the item.
    const Point inset{std::max(rect.Width() - info.picture->GetWidth(), 0) / 2,
                      std::max(rect.Height() - info.picture->GetHeight(), 0) / 2};
    // What spilled into a neighbour would be cut off or not, as the strips of a scroll happen to fall.
    const ClipScope within_item(*info.canvas, info.item_rect);
    info.canvas->DrawImage(rect.TopLeft() + inset, info.picture->GetView());
}

void CListView::DrawItemText(const ListItemInfo& info, const Rect& rect)
{
    const auto text = std::u16string_view(info.text).substr(0, ListItemInfo::kMaxTextLength);
    if (text.empty())
        return;
    DeviceContext& dc = info.canvas->GetDC();
    const SavedDC saved(dc);
    dc.SelectFont(info.font);
    dc.SetTextColor(info.text_color);
    Rect area = rect;
    // Keeps right-aligned text off the edge of its rect, where it would touch whatever comes next.
    if (info.format & DT_RIGHT)
        area.right -= BorderUnits(2);
    // The match is marked by length alone: the first filter_.size() characters of column 0 are
    // taken to be what was typed.
    if (info.sub_item == 0 && !filter_.empty())
        DrawTextWithMatch(dc, text, filter_.size(), area, info.format);
    else
        DrawTextEllipsis(dc, text, area, info.format);
}

// Fills the space outside the block of complete rows as four bands: above and below over the full
// width, left and right between them.
void CListView::PaintBackground(CCanvas& canvas, const Rect& clip)
{
    // The last row may not be full.
    const int full_rows = item_count_ / items_per_row_;
    // The block moves with the content, so the scroll position is subtracted from the corner of
    // the list.
    const Point origin = rect_.TopLeft() + geometry_.margin - GetScrollPosition();
    // With 10 items and 4 in a row there are 2 full rows. GetRowTop(8) then gives the top of the
    // third row, and the lower band begins there, beneath items 8 and 9.
    const Rect items =
        Rect::At(origin, {items_per_row_ * cell_.size.width, GetRowTop(full_rows * items_per_row_)});
    const Rect around[] = {
        {rect_.left, rect_.top, rect_.right, items.top},
        {rect_.left, items.bottom, rect_.right, rect_.bottom},
        {rect_.left, items.top, items.left, items.bottom},
        {items.right, items.top, rect_.right, items.bottom},
    };
    // Scrolling can carry the edges of the block beyond the list, so each band is cut back to
    // rect_ before it is filled.
    for (const Rect& band : around) {
        if (band.Intersects(clip))
            list_style_->FillElement(OutAreaFill(*list_style_), canvas, band.Intersection(rect_), clip);
    }
}

// With no items the whole list counts as outside area. The message appears only while a filter is
// set, since otherwise the list is simply empty.
void CListView::PaintEmpty(CCanvas& canvas, const Rect& clip)
{
    list_style_->FillElement(OutAreaFill(*list_style_), canvas, rect_, clip);
    if (filter_.empty())
        return;
    // One row high and shifted by the scroll position, so that it follows the finger like an item
    // would.
    const Rect band = Rect::At(rect_.TopLeft() - GetScrollPosition(), {rect_.Width(), cell_.size.height});
    canvas.FillAlpha(band, GetSysColor(COLOR_MENUTEXT));
    const SavedDC saved(canvas.GetDC());
    canvas.GetDC().SelectFont(list_style_->GetFont(ListElement::Text));
    canvas.GetDC().SetTextColor(GetSysColor(COLOR_WINDOW));
    canvas.DrawText(u"No matches: " + filter_, band, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

} // namespace orvane::skin
