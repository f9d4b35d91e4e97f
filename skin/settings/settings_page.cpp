/*
 * Builds and holds the rows of a page. The other Add methods all end in AddItem, and each returns
 * the stored row, so a caller can go on changing it.
 */
#include "skin/settings/settings_page.h"

namespace orvane::skin {

CSettingsPage::CSettingsPage() = default;
// Destroying a page destroys its rows and, through them, the pages below it.
CSettingsPage::~CSettingsPage() = default;

bool CSettingsPage::OnCommand(int, SettingItem*)
{
    return false;
}

SettingItem& CSettingsPage::AddItem(SettingItem item)
{
    // Adding to the end of a deque leaves earlier rows in place. Posted commands and opening items
    // rely on that, as they hold row addresses.
    return items_.emplace_back(std::move(item));
}

SettingItem& CSettingsPage::AddBoundItem(int label, std::u16string_view second_text, SettingItemFlags flags,
                                         SettingBinding binding)
{
    // The empty main text makes GetMainLine load the label's string.
    return AddTextItem(label, {}, second_text, flags, std::move(binding));
}

SettingItem& CSettingsPage::AddTextItem(int label, std::u16string_view main_text,
                                        std::u16string_view second_text, SettingItemFlags flags,
                                        SettingBinding binding)
{
    SettingItem& item = AddPageItem(label, 0, flags, std::move(binding));
    item.main_text = main_text;
    item.second_text = second_text;
    return item;
}

SettingItem& CSettingsPage::AddPageItem(int label, int description, SettingItemFlags flags,
                                        SettingBinding binding)
{
    SettingItem item;
    item.flags = flags;
    item.label = label;
    item.description = description;
    // The binding refers to the word and not to the row, so it stays good when the row is moved.
    BindItem(item, std::move(binding));
    return AddItem(std::move(item));
}

SettingItem& CSettingsPage::AddPageItem(int label, int description, SettingItemFlags flags,
                                        std::unique_ptr<CSettingsPage> page)
{
    SettingItem& item = AddPageItem(label, description, flags | SIF_SUBPAGE);
    item.page = std::move(page);
    return item;
}

SettingItem* CSettingsPage::GetItem(int index)
{
    return index >= 0 && index < GetCount() ? &items_[index] : nullptr;
}

} // namespace orvane::skin
