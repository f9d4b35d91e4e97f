#include "browser/options/options_dialog.h"

#include "browser/options/file_types_page.h"
#include "skin/control/control_binding.h"
#include "skin/string_ids.h"

#include <functional>

namespace orvane::browser {

using namespace catalog;
using namespace skin;

namespace {

constexpr int IDS_OPTIONS_TITLE = 1129;
constexpr int IDS_CLOSE = 4485;

constexpr ControlBinding kBindings[] = {
    {SkinElementType::Text, "Title", IDC_TITLE},
    {SkinElementType::Text, "Path", IDC_PAGEPATH},
    {SkinElementType::Control, "RootBar", IDC_ROOTBAR},
    {SkinElementType::Button, "Close", platform::IDCANCEL, IDS_CLOSE},
    {SkinElementType::Control, "BackBar", IDC_BACKBAR},
    {SkinElementType::Button, "Back", CMD_BACK, IDS_BACK},
    {SkinElementType::ListView, "", IDC_LIST},
};

constexpr SettingItemFlags kCheckRow = {SIF_INDENT, SIF_CHECK, SIF_BIND_MASK};
constexpr SettingItemFlags kRadioRow = {SIF_INDENT, SIF_RADIO, SIF_BIND_VALUE, SIF_BACK};
constexpr SettingItemFlags kPageRow = {SIF_INDENT, SIF_SUBPAGE};

/// A page whose rows are given once, by a function.
class CRowsPage : public CSettingsPage {
public:
    explicit CRowsPage(std::function<void(CSettingsPage&)> add_rows) : add_rows_(std::move(add_rows)) {}

    void Fill() override
    {
        if (IsEmpty())
            add_rows_(*this);
        if (GetList())
            GetList()->Refresh();
    }

private:
    std::function<void(CSettingsPage&)> add_rows_;
};

template <typename Filler>
std::unique_ptr<CSettingsPage> MakePage(Filler filler)
{
    return std::make_unique<CRowsPage>(std::move(filler));
}

struct Records {
    BrowserSettings& browser;
    ViewerSettings& viewer;
};

void AddGeneralRows(CSettingsPage& page, BrowserSettings& settings)
{
    page.AddPageItem(1320, 1321, kCheckRow, {settings.flags, BrowserFlag::SlideShowForAlbums});
    page.AddPageItem(1322, 1323, kCheckRow, {settings.flags, BrowserFlag::CloseViewerAfter});
    page.AddPageItem(1326, 1327, kCheckRow, {settings.flags, BrowserFlag::ShowHidden});
    // A device without the sensor has nothing to offer here.
    if (!settings.flags.Has(BrowserFlag::GSensorAbsent))
        page.AddPageItem(1361, 1362, kCheckRow, {settings.flags, BrowserFlag::UseGSensor});
}

void AddThumbnailRows(CSettingsPage& page, BrowserSettings& settings)
{
    page.AddPageItem(1324, 1325, kCheckRow, {settings.flags, BrowserFlag::DontCutThumbnails});
    page.AddPageItem(1328, 1329, kCheckRow, {settings.flags, BrowserFlag::EnlargeSmallThumbnails});
    page.AddPageItem(1330, 1331, kCheckRow, {settings.flags, BrowserFlag::RemoveBlackBorder});
}

void AddLoadingRows(CSettingsPage& page, ViewerSettings& settings)
{
    page.AddPageItem(1332, 1333, kCheckRow, {settings.flags, ViewerFlag::LoadFullImage});
    page.AddPageItem(1334, 1335, kCheckRow, {settings.flags, ViewerFlag::Dither});
    page.AddPageItem(1336, 1337, kCheckRow, {settings.flags, ViewerFlag::DontReduceFaxes});
}

int GetZoomText(ZoomMode mode)
{
    switch (mode) {
    case ZoomMode::FillDisplay:
        return 1347;
    case ZoomMode::ActualSize:
        return 1349;
    default:
        return 1345;
    }
}

int GetRotationText(RotationMode mode)
{
    switch (mode) {
    case RotationMode::AutoLandscapeLeft:
        return 1351;
    case RotationMode::AutoLandscapeRight:
        return 1352;
    case RotationMode::AlwaysLandscapeLeft:
        return 1353;
    case RotationMode::AlwaysLandscapeRight:
        return 1354;
    default:
        return 1350;
    }
}

void AddZoomRows(CSettingsPage& page, ViewerSettings& settings)
{
    page.AddPageItem(1344, 1345, kRadioRow, {settings.zoom_mode, ZoomMode::FitDisplay});
    page.AddPageItem(1346, 1347, kRadioRow, {settings.zoom_mode, ZoomMode::FillDisplay});
    page.AddPageItem(1348, 1349, kRadioRow, {settings.zoom_mode, ZoomMode::ActualSize});
}

void AddRotationRows(CSettingsPage& page, ViewerSettings& settings)
{
    const std::pair<int, RotationMode> rows[] = {
        {1350, RotationMode::DoNotRotate},          {1351, RotationMode::AutoLandscapeLeft},
        {1352, RotationMode::AutoLandscapeRight},   {1353, RotationMode::AlwaysLandscapeLeft},
        {1354, RotationMode::AlwaysLandscapeRight},
    };
    for (const auto& [label, mode] : rows)
        page.AddPageItem(label, 0, kRadioRow, {settings.rotation_mode, mode});
}

/// The second lines of the two sub-page rows tell the present choice as it was when the page was first shown.
void AddViewerRows(CSettingsPage& page, ViewerSettings& settings)
{
    page.AddPageItem(1338, GetZoomText(settings.zoom_mode), kPageRow,
                     MakePage([&settings](CSettingsPage& zoom) { AddZoomRows(zoom, settings); }));
    page.AddPageItem(1339, GetRotationText(settings.rotation_mode), kPageRow,
                     MakePage([&settings](CSettingsPage& rotation) { AddRotationRows(rotation, settings); }));
    page.AddPageItem(1340, 1341, kCheckRow, {settings.flags, ViewerFlag::BestQualityShrink});
    page.AddPageItem(1342, 1343, kCheckRow, {settings.flags, ViewerFlag::EnlargeSmallImages});
}

void AddFileRows(CSettingsPage& page, BrowserSettings& settings)
{
    page.AddPageItem(1313, 1317, kCheckRow, {settings.flags, BrowserFlag::ConfirmOverwrite});
    page.AddPageItem(1314, 1318, kCheckRow, {settings.flags, BrowserFlag::ConfirmDelete});
    page.AddPageItem(1315, 1319, kCheckRow, {settings.flags, BrowserFlag::ConfirmReadOnly});
}

void AddRootRows(CSettingsPage& page, Records records)
{
    BrowserSettings& browser = records.browser;
    ViewerSettings& viewer = records.viewer;
    page.AddPageItem(1298, 1299, SIF_SUBPAGE,
                     MakePage([&browser](CSettingsPage& p) { AddGeneralRows(p, browser); }));
    page.AddPageItem(1300, 1301, SIF_SUBPAGE,
                     MakePage([&browser](CSettingsPage& p) { AddThumbnailRows(p, browser); }));
    page.AddPageItem(1302, 1303, SIF_SUBPAGE,
                     MakePage([&viewer](CSettingsPage& p) { AddLoadingRows(p, viewer); }));
    page.AddPageItem(1140, 1141, SIF_SUBPAGE,
                     MakePage([&viewer](CSettingsPage& p) { AddViewerRows(p, viewer); }));
    page.AddPageItem(1306, 1307, SIF_SUBPAGE,
                     MakePage([&browser](CSettingsPage& p) { AddFileRows(p, browser); }));
    page.AddPageItem(1154, 1155, SIF_SUBPAGE, std::make_unique<CFileAssocPage>());
}

} // namespace

COptionsDlg::COptionsDlg(BrowserSettings& settings, ViewerSettings& viewer_settings)
    : CSettingsDlg(kOptionsDialogName),
      root_page_(MakePage([records = Records{settings, viewer_settings}](CSettingsPage& page) {
          AddRootRows(page, records);
      }))
{
    opening_item_.label = IDS_OPTIONS_TITLE;
}

// The rows own the pages below them, and those pages may still be shown.
COptionsDlg::~COptionsDlg()
{
    if (GetList())
        GetList()->SetPage(nullptr);
}

void COptionsDlg::OnCreate(CControl* parent)
{
    CSettingsDlg::OnCreate(parent);
    if (!GetList())
        return;
    root_page_->SetOpeningItem(&opening_item_);
    ShowPage(*root_page_, nullptr);
}

bool RunOptionsDlg(CControl* owner, BrowserSettings& settings, ViewerSettings& viewer_settings)
{
    {
        COptionsDlg dialog(settings, viewer_settings);
        if (dialog.GetStyle())
            dialog.DoModal(owner, kBindings, UpdateNow::Yes);
    }
    const bool browser_saved = ExchangeBrowserSettings(settings, Exchange::Save);
    const bool viewer_saved = ExchangeViewerSettings(viewer_settings, Exchange::Save);
    return browser_saved || viewer_saved;
}

} // namespace orvane::browser
