#pragma once

#include "platform/text/format.h"
#include "skin/settings/setting_item.h"

#include <deque>

namespace orvane::skin {

class CSettingsList;

/// The rows that a settings dialog shows at one time. They keep their addresses, and own their pages.
class CSettingsPage {
public:
    CSettingsPage();
    CSettingsPage(const CSettingsPage&) = delete;
    CSettingsPage& operator=(const CSettingsPage&) = delete;
    virtual ~CSettingsPage();

    /// Comes each time that the page is shown, and the list is refreshed afterwards. A page adds its rows
    /// while it has none.
    virtual void Fill() = 0;
    /// `item` is the row of this page that posted the command, or null. True means handled.
    virtual bool OnCommand(int id, SettingItem* item);

    SettingItem& AddItem(SettingItem item);
    SettingItem& AddBoundItem(int label, std::u16string_view second_text, SettingItemFlags flags,
                              SettingBinding binding = {});
    SettingItem& AddTextItem(int label, std::u16string_view main_text, std::u16string_view second_text,
                             SettingItemFlags flags, SettingBinding binding = {});
    /// With a string id for each line.
    SettingItem& AddPageItem(int label, int description, SettingItemFlags flags, SettingBinding binding = {});
    SettingItem& AddPageItem(int label, int description, SettingItemFlags flags,
                             std::unique_ptr<CSettingsPage> page);
    template <typename... Arguments>
    SettingItem& AddFormattedItem(int label, SettingItemFlags flags, std::u16string_view format,
                                  const Arguments&... arguments)
    {
        return AddBoundItem(label, platform::Format(format, arguments...).substr(0, kMaxFormatted), flags);
    }

    int GetCount() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    /// Null for an index out of range.
    SettingItem* GetItem(int index);

    /// Null until the page is shown.
    CSettingsList* GetList() const { return list_; }
    CSettingsPage* GetParent() const { return parent_; }
    /// The row whose label and description head the page; without one the dialog's texts stay. A root page is
    /// given one that outlives it.
    const SettingItem* GetOpeningItem() const { return opening_item_; }
    void SetOpeningItem(const SettingItem* item) { opening_item_ = item; }

private:
    friend class CSettingsDlg;

    static constexpr std::size_t kMaxFormatted = 255;

    std::deque<SettingItem> items_;
    CSettingsList* list_ = nullptr;
    CSettingsPage* parent_ = nullptr;
    const SettingItem* opening_item_ = nullptr;
};

} // namespace orvane::skin
