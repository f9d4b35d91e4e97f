/*
 * Shows the rows of a settings page without copying them. The page is asked for a row whenever its
 * text or mark is needed, so a changed row needs only a redraw, while added rows need SetPage or
 * Refresh to renew the count. Indexes go through FindItem, which gives null without a page or out
 * of range.
 */
#include "skin/settings/settings_list.h"

#include "skin/controls/button.h"
#include "skin/settings/settings_page.h"

namespace orvane::skin {

using namespace platform;

CSettingsList::CSettingsList(CControl& dialog) : CListView(&dialog)
{
    InsertColumn(0, {.width = -1});
    InsertColumn(1, {.format = ColumnFormat::Bottom, .width = 100});
}

void CSettingsList::OnCreate(CControl* parent)
{
    CListView::OnCreate(parent);
    // The buttons only lend their looks to the rows.
    for (const auto& child : GetChildren()) {
        if (child->GetStyleAs<CButtonStyle>())
            child->Show(false);
    }
}

void CSettingsList::SetPage(CSettingsPage* page)
{
    page_ = page;
    SetItemCount(page ? page->GetCount() : 0, kKeepSelection);
}

void CSettingsList::Refresh()
{
    SetStyle(FindListStyle());
    SetPage(page_);
    // SetPage keeps the selection, so it is cleared last.
    SetSelection(kNoItem);
}

const SettingItem* CSettingsList::FindItem(int index) const
{
    return page_ ? page_->GetItem(index) : nullptr;
}

LResult CSettingsList::Notify(NotifyHeader& notification)
{
    if (notification.code != LVN_GETDISPINFO)
        return CListView::Notify(notification);
    auto& info = static_cast<ListItemInfo&>(notification);
    const SettingItem* const item = FindItem(info.item);
    if (!item || !info.mask.Has(ListItemField::Text))
        return CListView::Notify(notification);

    info.text = info.sub_item == 0 ? item->GetMainLine() : item->GetSecondLine();
    // A lone main line is centred in the height; DT_VCENTER works only together with
    // DT_SINGLELINE.
    if (info.sub_item == 0 && item->GetSecondLine().empty())
        info.format |= DT_SINGLELINE | DT_VCENTER;
    return 1;
}

CButtonStyle* CSettingsList::FindMark(const SettingItem& item) const
{
    // The check box comes from the list style, the other marks from this control's own style. Null
    // means that the row gets no mark.
    if (item.flags.Has(SIF_CHECK))
        return GetListStyle() ? GetListStyle()->GetCheckBoxStyle() : nullptr;
    if (!GetStyle() || !item.flags.HasAny({SIF_RADIO, SIF_SUBPAGE, SIF_COMMAND}))
        return nullptr;
    return GetStyle()->FindChildStyle<CButtonStyle>(item.flags.Has(SIF_RADIO) ? "radiobox" : "OpenPage",
                                                    SkinElementType::Button);
}

void CSettingsList::DrawItem(const ListItemInfo& info, const Rect& clip)
{
    // The row is painted first, so that the mark lies on top.
    CListView::DrawItem(info, clip);
    const SettingItem* const item = FindItem(info.item);
    if (CButtonStyle* mark = item ? FindMark(*item) : nullptr) {
        // Only check and radio rows show SIF_SELECTED; an "OpenPage" mark is drawn unpressed.
        const bool ticked = item->flags.HasAny(SIF_CHECK | SIF_RADIO) && item->IsSelected();
        mark->DrawButton(*info.canvas, mark->GetRect(info.item_rect), ticked ? BTNF_PRESSED : ControlFlags{});
    }
}

} // namespace orvane::skin
