#pragma once

#include "imaging/formats/load_options.h"
#include "skin/settings/settings_dialog.h"

namespace orvane::catalog {
class CItem;
}

namespace orvane::skin {
class CImgCtrl;
class CTabCtrl;
} // namespace orvane::skin

namespace orvane::browser {

class CBrowserWnd;

inline constexpr std::string_view kPropertiesDialogName = "PropertiesDlg";

// Its own controls and commands.
inline constexpr int IDC_ITEM_NAME = 1004;
inline constexpr int IDC_ITEM_FOLDER = 1005;
inline constexpr int IDC_PROPERTIES_MENUBAR = 1006;
inline constexpr int IDC_PREVIEW = 1007;
inline constexpr int CMD_REFRESH_PREVIEW = 1008;
inline constexpr int CMD_PREV = 1293;
inline constexpr int CMD_NEXT = 1294;
inline constexpr int CMD_NOTES = 1295;

/// What is known of one entry of the browser's list: its format, sizes and times, its EXIF tags, a preview,
/// its name and folder. Prev and Next walk the list; the GPS rows show the place on a map.
class CPropertiesDlg : public skin::CSettingsDlg {
public:
    CPropertiesDlg(CBrowserWnd& browser, int index);
    ~CPropertiesDlg() override;

    int GetIndex() const { return index_; }
    catalog::CItem* GetItem() const { return item_; }

    CControl* CreateChild(CControl& parent, skin::CControlStyle& style, skin::BindingTable bindings) override;
    bool OnCommand(const skin::Command& command) override;

private:
    void ShowItem(catalog::CItem& item);
    void ShowNameAndFolder();
    void LoadPreview();
    void DrawPreviewFrame();
    bool KeepsDecoding() const;
    void Step(int delta);
    void RunItemMenu();

    CBrowserWnd& browser_;
    std::unique_ptr<skin::CSettingsPage> page_;
    skin::CTabCtrl* menu_bar_ = nullptr;
    skin::CImgCtrl* preview_ = nullptr;
    catalog::CItem* item_ = nullptr;
    imaging::MetadataPtr metadata_;
    imaging::ImageInfo info_;
    int index_;
    bool is_navigating_ = false;
};

/// True when the dialog was ended with `IDOK`.
bool RunPropertiesDlg(skin::CControl* owner, CBrowserWnd& browser, int index);

} // namespace orvane::browser
