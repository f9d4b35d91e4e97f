// How a popup menu runs, and takes the stylus and the keys.

#include "skin/menu/popup_menu.h"

#include "platform/window/screen.h"
#include "skin/loading/skin.h"
#include "skin/menu/menu_style.h"
#include "skin/window/skin_window.h"

namespace orvane::skin {

using namespace platform;

namespace {

/// The middle of a device's direction pad.
constexpr KeyCode kActionKey = 0x86;

// Null without a skin, without a "menu" record, or while that record has no default style.
CMenuStyle* FindDefaultMenuStyle()
{
    const CSkin::ElementRecord* record = GetSkin() ? GetSkin()->FindElement("menu") : nullptr;
    return record && record->default_style ? GetElementStyle<CMenuStyle>(*record->default_style->GetNode())
                                           : nullptr;
}

} // namespace

CPopupMenu::CPopupMenu(CControlStyle* style) : CControl({}, 0, style) {}

const CMenuStyle& CPopupMenu::GetMenuStyle() const
{
    return *GetStyleAs<CMenuStyle>();
}

// Everything that can fail is checked before the menu gets a window: without a menu style or an
// owner the answer is 0, the same as for a cancelled menu. The layout is done before the modal
// loop starts, so the items have their rectangles by then.
int CPopupMenu::Track(CControl* owner, std::optional<Point> at, OpenUpward upward, UpdateNow update)
{
    if (!GetStyle())
        SetStyle(FindDefaultMenuStyle());
    if (!owner)
        owner = GetActiveView();
    if (!GetStyleAs<CMenuStyle>() || !owner)
        return 0;

    if (at && *at != Point{})
        requested_position_ = at;
    upward_ = upward;
    flags_ = flags_.Without(CTRLF_NOPOINTER) | CTRLF_KEYTARGET | CTRLF_EXPLICITRECT;
    SetWindow(owner->GetWindow());
    Layout(GetScreenRect());
    return DoModal(owner, {}, update);
}

void CPopupMenu::OnCreate(CControl*)
{
    // The boxes only lend their styles to the rows.
    for (const auto& child : GetChildren()) {
        if (child->GetStyle() && child->GetStyle()->GetType() == SkinElementType::BoxCtrl)
            child->Show(false);
    }
    check_ = FindByType("Check", SkinElementType::ImgCtrl);
}

std::optional<Rect> CPopupMenu::GetItemRect(int index) const
{
    if (index < 0 || index >= list_->GetCount())
        return std::nullopt;
    // Items are stored relative to the menu's corner: a top of 20 in a menu placed at 50 gives 70.
    // An index outside the list, such as kNoRow, gives no rectangle.
    return (*list_)[index].rect.Offset(rect_.TopLeft());
}

bool CPopupMenu::HasHeaderRow() const
{
    const auto* style = GetStyleAs<CMenuStyle>();
    return list_->GetCount() > 0 && (*list_)[0].flags.Has(MIF_HEADER) && style && style->GetHeaderStyle();
}

int CPopupMenu::HitTestItem(Point point) const
{
    for (int index = HasHeaderRow() ? 1 : 0; index < list_->GetCount(); ++index) {
        if (GetItemRect(index)->Contains(point))
            return index;
    }
    return kNoRow;
}

// The list must be set before the layout, which measures its items. The selection is dropped
// because its index belonged to the former list, and the whole window is repainted because the two
// lists may differ in size and place.
void CPopupMenu::ShowList(CMenuItemList& list)
{
    list_ = &list;
    selection_ = kNoRow;
    Layout(GetScreenRect());
    if (GetWindow())
        GetWindow()->Invalidate();
}

void CPopupMenu::Select(int index)
{
    if (index == selection_)
        return;
    // In the plain look the rows lie within the border.
    const int border = std::abs(GetMenuStyle().GetMetrics().border);
    // The list in braces is evaluated from left to right: it yields the old row while storing the
    // new one, so both are repainted. Going from kNoRow to row 2 repaints row 2 alone.
    for (const int row : {std::exchange(selection_, index), index}) {
        if (const std::optional<Rect> rect = GetItemRect(row))
            Invalidate(rect->Inflated(border, border));
    }
}

// The order of the tests matters. A back item in the top list falls through to the ordinary cases,
// and a disabled sub-menu beeps instead of opening.
void CPopupMenu::ChooseItem(int index)
{
    if (index == kNoRow)
        return EndModal(0);
    const MenuItem& item = (*list_)[index];
    if (item.flags.Has(MIF_BACK) && list_->GetParent())
        ShowList(*list_->GetParent());
    else if (item.flags.HasAny(MIF_DISABLED | MIF_HEADER))
        MessageBeep();
    else if (item.submenu)
        ShowList(*item.submenu);
    else
        EndModal(item.id);
}

Gestures CPopupMenu::OnPointer(GestureCode code, Point point, Point)
{
    if (code.phase == GesturePhase::DragStart)
        return {};
    // Selecting comes first, so a release outside the rows, or on the header, chooses kNoRow and
    // closes the menu with 0.
    Select(HitTestItem(point));
    if (code.phase == GesturePhase::Release)
        ChooseItem(selection_);
    Update();
    return Gesture::FreeDrag;
}

LResult CPopupMenu::OnMessage(MessageId message, WParam wparam, LParam)
{
    // The key that has opened the menu comes up in it too, and must not close it again.
    if (message == WM_KEYDOWN)
        key_went_down_ = true;
    if (message == WM_KEYUP && key_went_down_) {
        OnKey(static_cast<KeyCode>(wparam));
        Update();
    }
    return 1;
}

void CPopupMenu::OnKey(KeyCode key)
{
    // The header is left out of the range. With a header and two more items the range is 1 to 2:
    // down goes from nothing to 1, then to 2, then back to 1, and up from 1 goes to 2.
    const int first = HasHeaderRow() ? 1 : 0;
    const int last = list_->GetCount() - 1;
    switch (key) {
    case VK_DOWN:
        // Without this test, an empty list or one with just a header would get a selection that is
        // no item.
        if (first <= last)
            Select(selection_ >= first && selection_ < last ? selection_ + 1 : first);
        break;
    case VK_UP:
        if (first <= last)
            Select(selection_ > first ? selection_ - 1 : last);
        break;
    case VK_RIGHT:
        // Opens sub-menus only, so this key never ends the menu with a command.
        if (selection_ != kNoRow && (*list_)[selection_].submenu)
            ChooseItem(selection_);
        break;
    case VK_LEFT:
        if (list_->GetParent())
            ShowList(*list_->GetParent());
        else
            EndModal(0);
        break;
    case VK_RETURN:
    case kActionKey:
        // With nothing selected this cancels the menu.
        ChooseItem(selection_);
        break;
    case VK_BACK:
    case VK_ESCAPE:
        EndModal(0);
        break;
    default:
        break;
    }
}

} // namespace orvane::skin
