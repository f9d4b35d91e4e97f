// How a list view takes the stylus and the keys.

#include "platform/window/keys.h"
#include "platform/window/window.h"
#include "skin/list/list_view.h"
#include "skin/window/skin_window.h"

#include <algorithm>

namespace orvane::skin {

using namespace platform;

namespace {

constexpr int kRepeatsBeforeSpeedUp = 10;
// `OnMessage` answers the messages of this range with 0 and keeps them from the base class.
constexpr MessageId kFirstNativeListMessage = 0x1000;
constexpr MessageId kLastNativeListMessage = 0x10FF;
constexpr std::size_t kMinKeptFilterLength = 2;

std::optional<Arrow> ArrowOf(WParam key)
{
    switch (key) {
    case VK_LEFT:
        return Arrow::Left;
    case VK_UP:
        return Arrow::Up;
    case VK_RIGHT:
        return Arrow::Right;
    case VK_DOWN:
        return Arrow::Down;
    default:
        return std::nullopt;
    }
}

// Takes backspace and printable ASCII only, so a letter such as é does not filter. The low word of
// the `WM_CHAR` lparam is the repeat count; a message that stands for two or more presses is
// dropped whole.
bool IsFilterKey(WParam character, LParam lparam)
{
    const bool repeated = LowWord(lparam) >= 2;
    return !repeated && (character == u'\b' || (character >= u' ' && character <= u'~'));
}

} // namespace

// Follows one press from `Query` to `Release`. The base class sees the drag only once `Pressed`
// has turned into `Scrolling`, and on release a hold wins over a tap. A tap while the content is
// still in motion goes to the base class and selects nothing.
Gestures CListView::OnPointer(GestureCode code, Point point, Point down)
{
    switch (code.phase) {
    case GesturePhase::Query:
        pressed_item_ = HitTestItem(point);
        interaction_ = Interaction::Pressed;
        return CScrollView::OnPointer(code, point, down) | Gesture::Hold;
    case GesturePhase::DragStart:
        if (interaction_ == Interaction::Pressed) {
            interaction_ = Interaction::Scrolling;
            CScrollView::OnPointer(code, point, down);
        }
        break;
    case GesturePhase::DragStep:
        OnPointerMove(code, point, down);
        break;
    case GesturePhase::Release:
        if (code.gestures.HasAny(Gesture::LongPress | Gesture::Hold))
            NotifyHold(point);
        else if (code.gestures.Has(Gesture::Tap) && !GetKinetic().IsActive())
            OnTap(point);
        else
            CScrollView::OnPointer(code, point, down);
        break;
    }
    return {};
}

void CListView::OnPointerMove(GestureCode code, Point point, Point down)
{
    if (interaction_ == Interaction::Scrolling)
        CScrollView::OnPointer(code, point, down);
}

// A drag that starts after this is ignored until the next `Query`, because `DragStart` scrolls
// only out of `Pressed`.
void CListView::CancelPress()
{
    interaction_ = Interaction::None;
    pressed_item_ = kNoItem;
}

void CListView::OnTap(Point point)
{
    const int item = HitTestItem(point);
    // Has to be read before `SelectItem` changes the selection. A tap made while several items
    // were selected only changes the selection and sends no `LVNX_TAP`.
    const bool had_several = selection_.last > selection_.first;
    SelectItem(item, point);
    if (GetScrollFlags().Has(SVF_CHECKBOXES)) {
        if (item != kNoItem)
            SetItemCheck(item, !IsItemChecked(item));
    } else if (!had_several) {
        SendForItem(LVNX_TAP, item, point);
    }
}

void CListView::OnDoubleTap(Point point)
{
    // While the list is moving, a double tap does no more than stop it.
    if (GetKinetic().IsActive()) {
        GetKinetic().StopInRange();
        return;
    }
    const int item = HitTestItem(point);
    // On empty space this matters only when there is a selection to replace.
    if (item != kNoItem || !selection_.IsEmpty())
        SelectItem(item, point);
    if (!GetScrollFlags().Has(SVF_CHECKBOXES))
        SendForItem(LVNX_DOUBLETAP, item, point);
}

void CListView::NotifyHold(Point point)
{
    // The hit test depends on the scroll position and needs view coordinates, so it comes before
    // the motion is stopped and before the point is turned into screen coordinates.
    const int item = HitTestItem(point);
    GetKinetic().StopInRange();
    interaction_ = Interaction::Held;
    if (GetWindow())
        point = ClientToScreen(GetWindow()->GetHandle(), point);
    SendForItem(LVNX_HOLD, item, point,
                selection_.Contains(item) ? ListItemState::Selected : ListItemStates{});
}

LResult CListView::OnMessage(MessageId message, WParam wparam, LParam lparam)
{
    switch (message) {
    case WM_KILLFOCUS:
        GetKinetic().StopInRange();
        [[fallthrough]];
    case WM_SETFOCUS:
        RedrawSelectionChange(selection_, {});
        break;
    case WM_KEYDOWN:
        if (OnKeyDown(wparam))
            return 0;
        break;
    case WM_KEYUP:
        // Releasing a key ends the run of repeats that speeds up the arrows, and lets the next
        // press of Left report `LVNX_BACK` again.
        key_repeats_ = 0;
        back_reported_ = false;
        break;
    case WM_CHAR:
        if (IsFilterKey(wparam, lparam))
            OnChar(static_cast<char16_t>(wparam));
        break;
    case WM_LBUTTONDBLCLK:
        OnDoubleTap(PointFrom(lparam));
        return 1;
    default:
        if (message == WM_SIZE || (message >= kFirstNativeListMessage && message <= kLastNativeListMessage))
            return 0;
    }
    return CScrollView::OnMessage(message, wparam, lparam);
}

// A key pressed during motion only stops it. True means that the key is used up, which only Return
// can bring about; arrows still go on to the base class after moving the focus.
bool CListView::OnKeyDown(WParam key)
{
    if (GetKinetic().IsActive())
        GetKinetic().StopInRange();
    else if (key == VK_RETURN)
        return OnReturn();
    else if (const std::optional<Arrow> arrow = ArrowOf(key))
        MoveFocus(*arrow, kRepeatsBeforeSpeedUp);
    return false;
}

// With check boxes the key toggles the first selected item and is used up even when there is none.
// Without them it counts only for a single selected item in the visible rows.
bool CListView::OnReturn()
{
    const int item = GetFirstSelected();
    if (GetScrollFlags().Has(SVF_CHECKBOXES)) {
        if (item != kNoItem)
            SetItemCheck(item, !IsItemChecked(item));
        return true;
    }
    if (!IsOnlySelected(item) || !GetVisibleItems().Contains(item))
        return false;
    SendForItem(LVNX_RETURN, item, {}, ListItemState::Selected);
    return true;
}

ListPage CListView::DescribePage() const
{
    ListPage page{
        .item_count = item_count_,
        .items_per_row = items_per_row_,
        .rows_per_page = rows_per_page_,
        .first_row = first_visible_row_,
    };
    // With rows 20 high, no margin and a scroll position of 50, row 2 begins at 40, which is 10
    // above the list's edge: it is cut.
    page.first_row_is_cut =
        GetWholeRect(page.first_row * page.items_per_row).top - GetScrollPosition().y < rect_.top;
    // A selection scrolled out of sight is left out, so the next arrow enters the page on view
    // instead of jumping back to it.
    if (GetVisibleItems().Contains(GetFirstSelected()))
        page.selected = GetFirstSelected();
    return page;
}

void CListView::MoveFocus(Arrow arrow, int threshold)
{
    if (arrow == Arrow::Left && back_reported_)
        return;
    // Only a fresh press of Left reports back. Holding the key until the focus arrives at item 0
    // does not, since `key_repeats_` is no longer 0 by then.
    if (arrow == Arrow::Left && key_repeats_ == 0 && (item_count_ == 0 || GetFirstSelected() == 0)) {
        key_repeats_ = 1;
        back_reported_ = true;
        SendForItem(LVNX_BACK, 0);
        return;
    }
    // With a threshold of 10 the first twelve key-downs move by 1, the thirteenth by 2, the
    // fourteenth by 3.
    const int step = std::max(key_repeats_++ - threshold, 1);
    // `PlanFocusMove` clamps to 0 up to the last item, which needs at least one item.
    if (item_count_ == 0)
        return;

    const FocusMove move = PlanFocusMove(DescribePage(), arrow, step);
    // Asked before anything changes: a non-zero answer from the owner forbids the move, and
    // neither the selection nor the scroll position is touched.
    if (IsOnlySelected(move.item) || SendSelectionChange(LVN_ITEMCHANGING, move.item, {}))
        return;
    if (move.top_row)
        ScrollToRow(*move.top_row, Redraw::No);
    SetSelection(move.item);
    Update();
    SendSelectionChange(LVN_ITEMCHANGED, move.item, {});
}

void CListView::OnChar(char16_t character)
{
    if (character != u'\b') {
        SetFilterText(filter_ + character, true);
    } else if (!filter_.empty()) {
        // Backspace never leaves a single letter behind: the whole list comes back at once.
        const std::size_t kept = filter_.size() - 1;
        SetFilterText(kept < kMinKeptFilterLength ? std::u16string_view{}
                                                  : std::u16string_view(filter_).substr(0, kept));
    }
}

} // namespace orvane::skin
