#pragma once

#include "catalog/settings/browser_settings.h"
#include "catalog/settings/viewer_settings.h"
#include "skin/settings/settings_dialog.h"

namespace orvane::browser {

inline constexpr std::string_view kOptionsDialogName = "OptionsDlg";

/// "Options & Settings": pages of check boxes and radio buttons that write the two records at once, and the
/// file associations, which it writes to the registry at once.
class COptionsDlg : public skin::CSettingsDlg {
public:
    /// The records must outlive the dialog.
    COptionsDlg(catalog::BrowserSettings& settings, catalog::ViewerSettings& viewer_settings);
    ~COptionsDlg() override;

    void OnCreate(CControl* parent) override;

private:
    skin::SettingItem opening_item_;
    std::unique_ptr<skin::CSettingsPage> root_page_;
};

/// Runs the dialog, and then saves what has changed of the records. True when anything was saved.
bool RunOptionsDlg(skin::CControl* owner, catalog::BrowserSettings& settings,
                   catalog::ViewerSettings& viewer_settings);

} // namespace orvane::browser
