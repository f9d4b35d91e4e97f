#pragma once

#include "skin/dialogs/skin_dialog.h"
#include "skin/settings/settings_list.h"
#include "skin/settings/settings_page.h"
#include "skin/string_ids.h"

namespace orvane::skin {

class CTextCtrl;

// The parts of a settings dialog. All but the list may be missing.
inline constexpr int IDC_LIST = 1308;
/// Shown with a page that has no parent.
inline constexpr int IDC_ROOTBAR = 1309;
/// Shown with any other.
inline constexpr int IDC_BACKBAR = 1310;
inline constexpr int IDC_TITLE = 1311;
inline constexpr int IDC_PAGEPATH = 1312;

inline constexpr int CMD_BACK = IDS_BACK;

/// A dialog whose list shows one page of a tree at a time. A subclass owns the root page, and shows it once
/// the list exists.
class CSettingsDlg : public CSkinDialog {
public:
    using CSkinDialog::CSkinDialog;

    /// Null until it has been created.
    CSettingsList* GetList() const { return list_; }
    /// Does nothing without a list.
    virtual void ShowPage(CSettingsPage& page, CSettingsPage* parent);

    CControl* CreateChild(CControl& parent, CControlStyle& style, BindingTable bindings) override;
    platform::LResult OnNotify(platform::NotifyHeader& notification) override;
    bool OnCommand(const Command& command) override;

private:
    void ShowHeading(const SettingItem& opening_item);
    void ChooseItem(CSettingsPage& page, int index);
    void SelectRadioItem(CSettingsPage& page, SettingItem& chosen);

    CSettingsList* list_ = nullptr;
    CControl* root_bar_ = nullptr;
    CControl* back_bar_ = nullptr;
    CTextCtrl* title_ = nullptr;
    CTextCtrl* path_ = nullptr;
};

} // namespace orvane::skin
