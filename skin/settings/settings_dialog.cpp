/*
 * Runs a tree of settings pages in one list. CreateChild picks up the parts by id, and ShowPage
 * puts a page into them once the list exists. A tap or return in the list goes through OnNotify to
 * ChooseItem, which changes the row, opens its page or posts a command. OnCommand handles going
 * back itself and offers other commands to the page on show before the base dialog.
 */
#include "skin/settings/settings_dialog.h"

#include "foundation/settings/language.h"
#include "skin/controls/text_control.h"

namespace orvane::skin {

using namespace platform;

namespace {

void ToggleCheckItem(SettingItem& item)
{
    // SIF_SELECTED changes first, since it decides whether the bits are set or cleared. With the
    // word at 5 and the value 4, unticking writes 1.
    item.flags.Toggle(SIF_SELECTED);
    const SettingBinding& word = item.binding;
    if (item.flags.Has(SIF_BIND_MASK) && word.write)
        word.write(item.IsSelected() ? word.read() | word.value : word.read() & ~word.value);
}

/// A command's data may be anything, also the address of a row that has gone since.
SettingItem* FindSender(CSettingsPage& page, const Command& command)
{
    // command.data is compared and never dereferenced; a value that matches no row gives null.
    for (int index = 0; index < page.GetCount(); ++index) {
        if (ToLParam(page.GetItem(index)) == command.data)
            return page.GetItem(index);
    }
    return nullptr;
}

} // namespace

CControl* CSettingsDlg::CreateChild(CControl& parent, CControlStyle& style, BindingTable bindings)
{
    CControl* const child = CSkinDialog::CreateChild(parent, style, bindings);
    switch (child ? child->GetId() : 0) {
    case IDC_LIST:
        list_ = child->ReplaceWith<CSettingsList>(*this);
        return list_;
    case IDC_ROOTBAR:
        root_bar_ = child;
        child->Show(true);
        break;
    case IDC_BACKBAR:
        back_bar_ = child;
        child->Show(false);
        break;
    case IDC_TITLE:
        title_ = dynamic_cast<CTextCtrl*>(child);
        break;
    case IDC_PAGEPATH:
        path_ = dynamic_cast<CTextCtrl*>(child);
        break;
    default:
        break;
    }
    return child;
}

void CSettingsDlg::ShowPage(CSettingsPage& page, CSettingsPage* parent)
{
    if (!list_)
        return;
    // The links and the list's page are set before Fill, so that it can use GetList and GetParent.
    // Refresh must follow, because SetPage took the row count before Fill could add rows.
    page.parent_ = parent;
    page.list_ = list_;
    list_->SetPage(&page);
    page.Fill();
    list_->Refresh();

    if (root_bar_)
        root_bar_->Show(!parent);
    if (back_bar_)
        back_bar_->Show(parent != nullptr);
    if (page.GetOpeningItem())
        ShowHeading(*page.GetOpeningItem());
    list_->SetFocus();
    Update();
}

void CSettingsDlg::ShowHeading(const SettingItem& opening_item)
{
    if (title_)
        title_->SetText(foundation::LoadResStringShared(opening_item.label));
    if (path_)
        path_->SetText(foundation::LoadResStringShared(opening_item.description));
}

LResult CSettingsDlg::OnNotify(NotifyHeader& notification)
{
    if (!list_ || notification.id != IDC_LIST ||
        (notification.code != LVNX_TAP && notification.code != LVNX_RETURN))
        return 0;
    Update();
    if (CSettingsPage* page = list_->GetPage())
        ChooseItem(*page, static_cast<NMLISTVIEW&>(notification).item);
    return 1;
}

void CSettingsDlg::ChooseItem(CSettingsPage& page, int index)
{
    SettingItem* const item = page.GetItem(index);
    if (!item)
        return;
    if (item->flags.Has(SIF_CHECK)) {
        ToggleCheckItem(*item);
        list_->RedrawItem(index);
    } else if (item->flags.Has(SIF_RADIO)) {
        SelectRadioItem(page, *item);
    } else if (item->flags.Has(SIF_SUBPAGE) && item->page) {
        // The row sits in its page's deque, so later additions at the end do not move it.
        item->page->SetOpeningItem(item);
        ShowPage(*item->page, &page);
    }

    // Not part of the chain above: a check or radio row can also post, after its word has been
    // written. SIF_BACK wins over SIF_COMMAND.
    if (item->flags.Has(SIF_BACK))
        PostCommand({CMD_BACK});
    else if (item->flags.Has(SIF_COMMAND))
        PostCommand({item->label, 0, ToLParam(item)});
}

void CSettingsDlg::SelectRadioItem(CSettingsPage& page, SettingItem& chosen)
{
    // The other radio rows lose their mark, but their words are not written; only the chosen value
    // is.
    for (SettingItem& item : page.items_) {
        if (item.flags.Has(SIF_RADIO))
            item.flags.Set(SIF_SELECTED, &item == &chosen);
    }
    if (chosen.flags.Has(SIF_BIND_VALUE) && chosen.binding.write)
        chosen.binding.write(chosen.binding.value);
    list_->Invalidate();
}

bool CSettingsDlg::OnCommand(const Command& command)
{
    CSettingsPage* const page = list_ ? list_->GetPage() : nullptr;
    if (command.id == CMD_BACK) {
        // Each page shown keeps its parent, so going back needs no separate history. On a root
        // page the command is used up with no effect.
        if (CSettingsPage* parent = page ? page->GetParent() : nullptr)
            ShowPage(*parent, parent->GetParent());
        return true;
    }
    // OK and Cancel skip the page and go straight to the base dialog.
    const bool closes = command.id == IDOK || command.id == IDCANCEL;
    if (!closes && page && page->OnCommand(command.id, FindSender(*page, command)))
        return true;
    return CSkinDialog::OnCommand(command);
}

} // namespace orvane::skin
