// Where a list view's items lie, and scrolling to them.

#include "platform/window/metrics.h"
#include "skin/controls/button.h"
#include "skin/list/list_view.h"

#include <algorithm>

namespace orvane::skin {
namespace {

constexpr int kOutlineUnits = 3;
/// Between the end of a row's texts and the check box that follows them.
constexpr int kCheckBoxGapUnits = 4;
/// Leaves room to add a view's worth of pixels to any row's top.
constexpr std::int64_t kMaxContentHeight = 2'000'000'000;

// A part that is empty, or ends at or before the item's left edge, becomes the empty `Rect{}`.
Rect ResolvePart(const PositionSpec& position, const Rect& item)
{
    const Rect part = RectFromSpec(position, item);
    return part.right < 1 || part.IsEmpty() ? Rect{} : part;
}

/// The texts give way to a check box that lies at their end while the boxes show, and have the room again
/// when they go. A box beside the picture, or below the texts, leaves them as they are.
Rect FitTextBeside(Rect text, const Rect& check_box)
{
    if (check_box.IsEmpty() || !check_box.Intersects(text) || check_box.left <= text.left)
        return text;
    // A text from 20 to 200 with a box at 180 ends four border units before 180, but never to the
    // left of its own start.
    text.right = std::max(check_box.left - platform::BorderUnits(kCheckBoxGapUnits), text.left);
    return text;
}

// Never less than 1, so that callers may divide by the result: 230 over 100 gives 2, 50 over 100
// gives 1, and so does a step of 0.
int CountWhole(int extent, int step)
{
    return step > 0 ? std::max(extent / step, 1) : 1;
}

} // namespace

// `Reset` works from `rect_`, so the base class has to lay out first.
void CListView::Layout(const Rect& parent_rect)
{
    CScrollView::Layout(parent_rect);
    Reset(Redraw::Yes);
}

void CListView::SetScrollFlags(ScrollFlags clear, ScrollFlags set, Redraw redraw)
{
    const bool had_check_boxes = GetScrollFlags().Has(SVF_CHECKBOXES);
    CScrollView::SetScrollFlags(clear, set, redraw);
    // The width of the texts depends on the check boxes, so only a real change of that flag calls
    // for a new layout.
    if (GetScrollFlags().Has(SVF_CHECKBOXES) != had_check_boxes)
        Reset(redraw);
}

void CListView::Reset(Redraw redraw, std::optional<int> top_item)
{
    // Taken with the old number of columns, before `ResolveGeometry` replaces it, so that about
    // the same items stay at the top. Row 5 of three columns is item 15, which four columns put in
    // row 3.
    const int top = top_item.value_or(first_visible_row_ * items_per_row_);
    shown_ = IsVisible();
    ResolveGeometry();
    if (item_count_ == 0) {
        items_per_row_ = 1;
        selection_ = {};
    }
    // For an empty list this passes -1, which `LayOutItems` raises to 0.
    LayOutItems(std::min(top, item_count_ - 1));
    if (redraw == Redraw::Yes)
        Invalidate();
}

void CListView::ResolveGeometry()
{
    const Size size = RectFromSpec(geometry_.item, rect_).GetSize();
    // A negative size becomes 0, the value that the other methods check for before they divide by
    // the row height.
    const Rect item = Rect::OfSize({std::max(size.width, 0), std::max(size.height, 0)});
    const CButtonStyle* check_box = list_style_ ? list_style_->GetCheckBoxStyle() : nullptr;
    cell_ = {
        .size = item.GetSize(),
        .image = ResolvePart(geometry_.image, item),
        .text = ResolvePart(geometry_.text, item),
        .check_box = check_box ? check_box->GetRect(item) : Rect{},
    };
    // The text rect has just been resolved afresh, so repeated layouts do not shorten it further.
    if (GetScrollFlags().Has(SVF_CHECKBOXES))
        cell_.text = FitTextBeside(cell_.text, cell_.check_box);
    image_width_ = cell_.image.Width();
    image_height_ = cell_.image.Height();
    items_per_row_ = CountWhole(rect_.Width(), cell_.size.width);
    rows_per_page_ = CountWhole(rect_.Height(), cell_.size.height);
}

void CListView::LayOutItems(int top_item)
{
    // Rounds up: ten items in rows of four make three rows.
    row_count_ = item_count_ == 0 ? 0 : (item_count_ - 1) / items_per_row_ + 1;
    const int height = rect_.Height();
    SetContentSize({rect_.Width(), ComputeMaxY() + height}, 0, 6 * height / 10);
    ScrollToRow(std::max(top_item, 0) / items_per_row_, Redraw::No);
    // Needed even when the scroll above leaves the position as it was, because the row height or
    // the number of rows may be new.
    ComputeVisibleRange(GetScrollPosition());
}

// The greatest vertical scroll position, always at a row's top unless a row does not fit into the
// view. With a height of 100, no margin and ten rows of 20, `rows_on_last_page` is 99 / 20 = 4, so
// the last page begins with row 6 at 120 and leaves 20 pixels free below row 9.
int CListView::ComputeMaxY() const
{
    const int room = rect_.Height() - geometry_.margin.y;
    const int content = GetRowTop(row_count_ * items_per_row_);
    if (content <= room || cell_.size.height == 0)
        return 0;
    // The last page begins with a whole row, and ends above the list's edge to show that nothing follows.
    const int rows_on_last_page = (room - 1) / cell_.size.height;
    if (rows_on_last_page < 1)
        return content - room;
    return GetRowTop((row_count_ - rows_on_last_page) * items_per_row_);
}

// Any item of a row gives that row's top, and `row_count_ * items_per_row_` gives the end of the
// content. The product is formed in 64 bits and capped before it is narrowed.
int CListView::GetRowTop(int item) const
{
    return static_cast<int>(
        std::min(std::int64_t{item / items_per_row_} * cell_.size.height, kMaxContentHeight));
}

// With rows of 20, a position of 50 and a height of 100, the rows are 50 / 20 = 2 to 149 / 20 = 7.
// A position above the top counts as 0. The last row may lie past the end of the list;
// `GetVisibleItems` cuts that off.
void CListView::ComputeVisibleRange(Point position)
{
    const bool has_rows = cell_.size.height > 0 && row_count_ > 0;
    const int top = std::max(position.y, 0);
    first_visible_row_ = has_rows ? top / cell_.size.height : 0;
    last_visible_row_ = has_rows ? (top + std::max(rect_.Height() - 1, 0)) / cell_.size.height : 0;
}

ItemRange CListView::GetVisibleItems() const
{
    // Another thread may see the rows of one layout with the columns of the next.
    const std::int64_t per_row = items_per_row_;
    const std::int64_t count = item_count_;
    // Ten items in rows of three, with rows 2 and 3 visible, give items 6 to 9. An empty list
    // gives 0 to -1, an empty range.
    return {static_cast<int>(std::min(first_visible_row_ * per_row, count)),
            static_cast<int>(std::min((last_visible_row_ + 1) * per_row, count) - 1)};
}

ItemRange CListView::GetItemsInView() const
{
    // The margin pushes the row before the first visible one a little way into the view.
    ItemRange items = GetVisibleItems();
    if (cell_.size.height > 0) {
        // With rows of 20, a margin of 8 and a position of 45, the first visible row is 2, but 37
        // / 20 = 1: row 1 still shows its last 3 pixels.
        const int top_row = std::max(GetScrollPosition().y - geometry_.margin.y, 0) / cell_.size.height;
        items.first = std::min(items.first, top_row * items_per_row_);
    }
    return items;
}

// In content coordinates, before scrolling. Items run along the row first: with three columns,
// item 7 lies in column 1 of row 2.
Rect CListView::GetWholeRect(int item) const
{
    const Point offset{item % items_per_row_ * cell_.size.width, GetRowTop(item)};
    return Rect::At(rect_.TopLeft() + geometry_.margin + offset, cell_.size);
}

// Gives nothing for an item outside the view, so callers need no range check of their own.
std::optional<Rect> CListView::GetItemRect(int item, ItemPart part, ItemSpace space) const
{
    if (!GetItemsInView().Contains(item))
        return std::nullopt;
    const Rect whole = GetWholeRect(item).Offset(space == ItemSpace::View ? -GetScrollPosition() : Point{});
    switch (part) {
    case ItemPart::Image:
        return cell_.image.Offset(whole.TopLeft());
    case ItemPart::Text:
        return cell_.text.Offset(whole.TopLeft());
    case ItemPart::CheckBox:
        return cell_.check_box.Offset(whole.TopLeft());
    case ItemPart::Outline:
        return whole.Inflated(platform::BorderUnits(kOutlineUnits), platform::BorderUnits(kOutlineUnits));
    case ItemPart::Whole:
        break;
    }
    return whole;
}

int CListView::HitTestItem(Point point) const
{
    const ItemRange items = GetItemsInView();
    for (int item = items.first; item <= items.last; ++item) {
        if (GetItemRect(item).value_or(Rect{}).Contains(point))
            return item;
    }
    return kNoItem;
}

bool CListView::RedrawItem(int item, ItemPart part)
{
    // A selected item is redrawn with the border units around it that `Outline` adds.
    if (part == ItemPart::Whole && selection_.Contains(item))
        part = ItemPart::Outline;
    const std::optional<Rect> rect = GetItemRect(item, part);
    if (rect)
        Invalidate(*rect);
    return rect.has_value();
}

// True only when it had to scroll. `kNoItem` stands for the first selected item, and with
// `Wholly::No` an item that shows in part is left where it is.
bool CListView::EnsureVisible(int item, Redraw redraw, Wholly wholly)
{
    if (item == kNoItem)
        item = GetFirstSelected();
    if (item < 0 || item >= item_count_ || row_count_ == 0)
        return false;
    if (const std::optional<Rect> rect = GetItemRect(item); rect && rect->Intersects(rect_)) {
        const bool is_cut = rect->top < rect_.top || rect->bottom > rect_.bottom;
        if (!is_cut || wholly == Wholly::No)
            return false;
    }
    ScrollToItem(item, redraw);
    return true;
}

void CListView::ScrollToItem(int item, Redraw redraw, ClampRow clamp)
{
    // `kNoItem` leads to the last page. In a short list that row is negative, which `ScrollToRow`
    // corrects.
    const int row = item == kNoItem ? row_count_ - rows_per_page_ : item / items_per_row_;
    if (clamp == ClampRow::Yes)
        ScrollToRow(row, redraw);
    else
        MoveContent({GetScrollPosition().x, GetRowTop(row * items_per_row_)}, redraw);
}

void CListView::ScrollToRow(int row, Redraw redraw)
{
    // The lower bound has to come last: three rows on a page of five give an upper limit of -2,
    // which then becomes 0.
    row = std::max(std::min(row, row_count_ - rows_per_page_), 0);
    MoveContent({GetScrollPosition().x, GetRowTop(row * items_per_row_)}, redraw);
}

bool CListView::OnScrollPhase(Point position, ScrollPhase phase)
{
    // Comes before the notification, so an owner that asks for the visible items in `LVNX_SCROLL`
    // gets those of the new position.
    ComputeVisibleRange(position);
    if (phase != ScrollPhase::NewPosition) {
        ListScrollNotify record;
        record.phase = phase;
        Send(record, LVNX_SCROLL);
    }
    // An item comes into view strip by strip, and its picture may have arrived between two of them.
    if (phase == ScrollPhase::Stopped)
        Invalidate();
    return CScrollView::OnScrollPhase(position, phase);
}

void CListView::OnScrollBarEvent(CScroller& bar, const LetterEntry* letter, ScrollBarEvent event)
{
    CScrollView::OnScrollBarEvent(bar, letter, event);
    if (event == ScrollBarEvent::LetterChosen && letter && letter->first_item >= 0)
        ScrollToItem(letter->first_item, Redraw::Yes);
}

void CListView::SetAxisPosition(int value, Axis axis)
{
    // The vertical value is a row number, not pixels.
    if (axis == Axis::Vertical)
        ScrollToRow(value, Redraw::Yes);
}

int CListView::GetMetric(ScrollMetric metric, int direction) const
{
    switch (metric) {
    case ScrollMetric::PositionY:
        // The top of the first visible row when going back, else that of the next row, though none
        // past the last visible one. With rows of 20 and row 4 first, that is 80 or 100.
        return GetRowTop(std::min<int>(first_visible_row_ + (direction < 0 ? 0 : 1), last_visible_row_) *
                         items_per_row_);
    case ScrollMetric::LineY:
        return cell_.size.height;
    case ScrollMetric::LineX:
        return GetMaxScrollPosition().x;
    case ScrollMetric::PositionX:
        break;
    }
    return 0;
}

} // namespace orvane::skin
