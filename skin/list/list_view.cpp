/*
 * Holds the columns, item count, selection and filter of a list, while the items themselves stay
 * with the owner, who is asked by notification. Send stamps a record and Notify carries it to the
 * owner control or the window. A selection by the user runs through SelectItem, which asks first,
 * then calls SetSelection and reports afterwards; SetSelection by itself tells nobody. Changes of
 * count, style or focus end in a new layout or in a redraw of the items concerned.
 */
#include "skin/list/list_view.h"

#include "platform/text/case.h"
#include "skin/style/control_style.h"
#include "skin/window/skin_window.h"

#include <algorithm>

namespace orvane::skin {

using namespace platform;

namespace {

constexpr int kDefaultColumnWidth = 5;

// Fields the change leaves unset keep their value. A width of 0 is replaced, whether it was asked
// for or is what the column had.
void ApplyChange(ListColumn& column, const ListColumnChange& change)
{
    column.format = change.format.value_or(column.format);
    column.width = change.width.value_or(column.width);
    column.title = change.title.value_or(column.title);
    column.order = change.order.value_or(column.order);
    if (column.width == 0)
        column.width = kDefaultColumnWidth;
}

} // namespace

CListView::CListView(CControl* owner) : owner_(owner)
{
    flags_ = {CTRLF_TOUCH_H, CTRLF_TOUCH_V, CTRLF_FOCUSABLE, CTRLF_KEYTARGET};
}

// The geometry is copied, so it must be taken again with each new style. In list mode the stripes
// flag follows the skin; an icon style or none leaves the flag alone. The layout is redone only
// once there is a window.
void CListView::SetStyle(CListStyle* style)
{
    if (style == list_style_)
        return;
    list_style_ = style;
    geometry_ = style ? style->GetGeometry() : ListGeometry::Preset();
    if (style && style->GetMode() == ListMode::List) {
        if (style->GetElement(ListElement::Stripped))
            SetScrollFlags({}, SVF_STRIPES, Redraw::No);
        else
            SetScrollFlags(SVF_STRIPES, {}, Redraw::No);
    }
    if (GetWindow())
        Reset(Redraw::Yes);
}

// An empty name takes the first list style among the children. Names are compared without regard
// to case.
CListStyle* CListView::FindListStyle(std::string_view name) const
{
    if (!GetStyle())
        return nullptr;
    for (const foundation::XmlNode& element : GetStyle()->GetChildElements()) {
        auto* style = GetElementStyle<CListStyle>(element);
        if (style && (name.empty() || EqualsNoCase(style->GetName(), name)))
            return style;
    }
    return nullptr;
}

ListMode CListView::GetListMode() const
{
    return list_style_ ? list_style_->GetMode() : ListMode::List;
}

// An index past the end appends: with 2 columns, index 5 inserts at 2 and returns 2. Gives -1 for
// a negative index, one of kMaxColumns or more, or when the list is full.
int CListView::InsertColumn(int index, const ListColumnChange& column)
{
    const int count = static_cast<int>(columns_.size());
    if (index < 0 || index >= kMaxColumns || count == kMaxColumns)
        return -1;
    index = std::min(index, count);
    ApplyChange(*columns_.emplace(columns_.begin() + index), column);
    return index;
}

bool CListView::SetColumn(int index, const ListColumnChange& column)
{
    // Column 0 can be set without being inserted first; it is created on demand.
    if (index == 0 && columns_.empty())
        columns_.emplace_back();
    if (index < 0 || index >= static_cast<int>(columns_.size()))
        return false;
    ApplyChange(columns_[index], column);
    return true;
}

void CListView::SetItemCount(int count, int select, ForceLayout force)
{
    count = std::max(count, 0);
    if (select >= count)
        select = 0;
    GetKinetic().StopInRange();

    const bool changed = item_count_.exchange(count) != count;
    // A selection of 3 to 7 shrinks to 3 to 4 when 5 items remain. With 3 items left its end falls
    // before its start, so it is empty and is reset.
    selection_.last = std::min(selection_.last, count - 1);
    if (selection_.IsEmpty())
        selection_ = {};
    if (changed || force == ForceLayout::Yes) {
        Reset(Redraw::Yes);
    } else {
        // As many items as before may be other items, or in another order.
        RefreshLetterBar();
        Invalidate();
    }

    if (select != kKeepSelection)
        SetSelection(select);
    if (select >= 0)
        EnsureVisible(select);
}

// A first item outside the list clears the selection. The last is clamped, so among 10 items 4 to
// 20 becomes 4 to 9, and a last before the first selects one item. Returns whether anything
// changed.
bool CListView::SetSelection(int first, int last, Wholly wholly)
{
    if (item_count_ == 0)
        return false;
    ItemRange range;
    if (first >= 0 && first < item_count_)
        range = {first, std::clamp(last, first, item_count_ - 1)};
    if (range == selection_)
        return false;

    // Read before the selection is replaced. Extending a selection from the same first item must
    // not scroll the list back to that item.
    const int old_first = GetFirstSelected();
    RedrawSelectionChange(std::exchange(selection_, range), range);
    if (!range.IsEmpty() && first != old_first)
        EnsureVisible(first, Redraw::No, wholly);
    return true;
}

// Repaints only visible items that enter or leave: going from 2-4 to 3-5 touches items 2 and 5. An
// empty second range repaints all that are selected.
void CListView::RedrawSelectionChange(ItemRange before, ItemRange after)
{
    const ItemRange shown = GetItemsInView();
    for (int item = shown.first; item <= shown.last; ++item) {
        if (before.Contains(item) != after.Contains(item))
            RedrawItem(item, ItemPart::Outline);
    }
}

bool CListView::IsOnlySelected(int item) const
{
    return selection_ == ItemRange{item, item};
}

// Returns whether the item ends up selected. One that already is the sole selection counts as
// success and sends nothing; a non-zero answer to the first notification refuses.
bool CListView::SelectItem(int item, Point point)
{
    if (IsOnlySelected(item))
        return true;
    if (SendSelectionChange(LVN_ITEMCHANGING, item, point))
        return false;
    // The item is under the finger, and must stay there.
    SetSelection(item, kNoItem, Wholly::No);
    SendSelectionChange(LVN_ITEMCHANGED, item, point);
    return true;
}

// The list keeps no check marks of its own. The owner must both answer with non-zero and set the
// bit, otherwise the item counts as unchecked.
bool CListView::IsItemChecked(int item)
{
    ListItemInfo info;
    info.mask = ListItemField::State;
    info.item = item;
    info.state_mask = ListItemState::Checked;
    info.mode = GetListMode();
    return Send(info, LVN_GETDISPINFO) && info.state.Has(ListItemState::Checked);
}

bool CListView::SetItemCheck(int item, bool checked)
{
    ListItemInfo info;
    info.mask = ListItemField::State;
    info.item = item;
    info.state_mask = ListItemState::Checked;
    info.state.Set(ListItemState::Checked, checked);
    info.mode = GetListMode();
    if (!Send(info, LVN_SETDISPINFO))
        return false;
    RedrawItem(item, ItemPart::Outline);
    return true;
}

// A text that differs from the current one only in case changes nothing.
void CListView::SetFilterText(std::u16string_view text, bool appended)
{
    if (text.size() > kMaxFilterLength || EqualsNoCase(text, filter_))
        return;
    // The owner may set another filter while it reads this one.
    const std::u16string filter(text);
    filter_ = filter;

    ListFilterInfo info;
    info.text = filter;
    info.item_count = item_count_;
    info.appended = appended;
    if (Send(info, LVNX_FILTERCHANGING)) {
        // The record starts with the present count, so an owner that leaves it alone causes no new
        // layout.
        if (info.item_count != item_count_)
            SetItemCount(info.item_count);
        Send(info, LVNX_FILTERCHANGED);
    }
    Invalidate();
}

void CListView::SetState(ControlFlags clear, ControlFlags set, Redraw redraw)
{
    CScrollView::SetState(clear, set, redraw);
    shown_ = IsVisible();
}

bool CListView::OnEvent(ControlEvent event, CControl*)
{
    if (event == CTLEV_FOCUSLOST)
        GetKinetic().StopInRange();
    if (event == CTLEV_FOCUSGAINED || event == CTLEV_FOCUSLOST)
        RedrawSelectionChange(selection_, {});
    return true;
}

// Without an owner or a window the answer is 0, which lets a selection change pass but draws no
// cell and refuses a check.
LResult CListView::Notify(NotifyHeader& notification)
{
    if (owner_)
        return owner_->OnNotify(notification);
    return GetWindow() ? GetWindow()->SendMessage(WM_NOTIFY, GetId(), ToLParam(&notification)) : 0;
}

LResult CListView::Send(NotifyHeader& record, ListNotify code)
{
    // Replaces only the header part of the record. The fields of the derived type survive, so
    // callers fill them in beforehand and may send one record twice with different codes.
    record = {.from = GetWindow() ? GetWindow()->GetHandle() : WindowHandle{}, .id = GetId(), .code = code};
    return Notify(record);
}

// Old and new state are equal and no field is marked as changed, as this reports an action on the
// item and not a change to it.
LResult CListView::SendForItem(ListNotify code, int item, Point point, ListItemStates state)
{
    NMLISTVIEW record;
    record.item = item;
    record.new_state = state;
    record.old_state = state;
    record.point = point;
    return Send(record, code);
}

LResult CListView::SendSelectionChange(ListNotify code, int item, Point point)
{
    NMLISTVIEW record;
    record.item = item;
    record.new_state = ListItemState::Selected;
    record.changed = ListItemField::State;
    record.point = point;
    return Send(record, code);
}

} // namespace orvane::skin
