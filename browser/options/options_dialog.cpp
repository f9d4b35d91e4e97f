/*
 * Builds the tree of settings pages and runs it as a modal dialog over the browser's and the
 * viewer's records. Apart from the file associations, which have a page class of their own, a page
 * holds a function that adds its rows when the page is filled. A row that leads deeper is handed
 * the next page, so the whole tree hangs from the dialog's root page. Check and radio rows are
 * bound to fields of the two records, which therefore have to outlive the pages. The records are
 * saved only after the dialog has been destroyed.
 */
#include "browser/options/options_dialog.h"

#include "browser/options/file_assoc_page.h"
#include "browser/options/options_strings.h"
#include "skin/control/control_binding.h"
#include "skin/string_ids.h"

#include <functional>

namespace orvane::browser {

using namespace catalog;
using namespace skin;
using namespace options_text;

namespace {

// Close sends the cancel id, but that discards nothing: RunOptionsDlg ignores how the dialog ended
// and saves in any case.
constexpr ControlBinding kBindings[] = {
    {SkinElementType::Text, "Title", IDC_TITLE},
    {SkinElementType::Text, "Path", IDC_PAGEPATH},
    {SkinElementType::Control, "RootBar", IDC_ROOTBAR},
    {SkinElementType::Button, "Close", platform::IDCANCEL, IDS_CLOSE},
    {SkinElementType::Control, "BackBar", IDC_BACKBAR},
    {SkinElementType::Button, "Back", CMD_BACK, IDS_BACK},
    {SkinElementType::ListView, "", IDC_LIST},
};

// For rows bound to one flag of a set: the binding names the set and the flag, as in
// {settings.flags, BrowserFlag::ShowHidden}.
constexpr SettingItemFlags kCheckRow = {SIF_INDENT, SIF_CHECK, SIF_BIND_MASK};
// For rows that share one enum field, each bound with the value it stands for: the three zoom rows
// all name zoom_mode, with a different ZoomMode each.
constexpr SettingItemFlags kRadioRow = {SIF_INDENT, SIF_RADIO, SIF_BIND_VALUE, SIF_BACK};
// Rows of this kind take a page as their last argument, in place of a binding. The root page's
// rows use SIF_SUBPAGE alone, without the indent.
constexpr SettingItemFlags kPageRow = {SIF_INDENT, SIF_SUBPAGE};

/// A page whose rows are given once, by a function.
class CRowsPage : public CSettingsPage {
public:
    explicit CRowsPage(std::function<void(CSettingsPage&)> add_rows) : add_rows_(std::move(add_rows)) {}

    // On a page that has its rows already, they stay as they were built, texts included, and only
    // the list is refreshed.
    void Fill() override
    {
        // Without this test a second call would add the rows again.
        if (IsEmpty())
            add_rows_(*this);
        if (GetList())
            GetList()->Refresh();
    }

private:
    std::function<void(CSettingsPage&)> add_rows_;
};

// The filler must be copyable, because std::function requires it. The lambdas in use hold only
// references, so copying one copies no settings.
template <typename Filler>
std::unique_ptr<CSettingsPage> MakePage(Filler filler)
{
    return std::make_unique<CRowsPage>(std::move(filler));
}

// Bundles the two references so that the root page's lambda can hold them by value.
struct Records {
    BrowserSettings& browser;
    ViewerSettings& viewer;
};

// GSensorAbsent sits in the same flag set that the rows edit. It is read when the page is filled,
// so a later change would neither add nor remove the sensor row.
void AddGeneralRows(CSettingsPage& page, BrowserSettings& settings)
{
    page.AddPageItem(IDS_SLIDESHOW_FOR_ALBUMS, IDS_SLIDESHOW_FOR_ALBUMS_INFO, kCheckRow,
                     {settings.flags, BrowserFlag::SlideShowForAlbums});
    page.AddPageItem(IDS_CLOSE_VIEWER_AFTER, IDS_CLOSE_VIEWER_AFTER_INFO, kCheckRow,
                     {settings.flags, BrowserFlag::CloseViewerAfter});
    page.AddPageItem(IDS_SHOW_HIDDEN, IDS_SHOW_HIDDEN_INFO, kCheckRow,
                     {settings.flags, BrowserFlag::ShowHidden});
    // A device without the sensor has nothing to offer here.
    if (!settings.flags.Has(BrowserFlag::GSensorAbsent))
        page.AddPageItem(IDS_USE_GSENSOR, IDS_USE_GSENSOR_INFO, kCheckRow,
                         {settings.flags, BrowserFlag::UseGSensor});
}

void AddThumbnailRows(CSettingsPage& page, BrowserSettings& settings)
{
    page.AddPageItem(IDS_DONT_CUT_THUMBNAILS, IDS_DONT_CUT_THUMBNAILS_INFO, kCheckRow,
                     {settings.flags, BrowserFlag::DontCutThumbnails});
    page.AddPageItem(IDS_ENLARGE_THUMBNAILS, kEnlargeThumbnailsInfo, kCheckRow,
                     {settings.flags, BrowserFlag::EnlargeSmallThumbnails});
    page.AddPageItem(IDS_REMOVE_BLACK_BORDER, IDS_REMOVE_BLACK_BORDER_INFO, kCheckRow,
                     {settings.flags, BrowserFlag::RemoveBlackBorder});
}

void AddLoadingRows(CSettingsPage& page, ViewerSettings& settings)
{
    page.AddPageItem(IDS_LOAD_FULL_IMAGE, IDS_LOAD_FULL_IMAGE_INFO, kCheckRow,
                     {settings.flags, ViewerFlag::LoadFullImage});
    page.AddPageItem(IDS_DITHER, IDS_DITHER_INFO, kCheckRow, {settings.flags, ViewerFlag::Dither});
    page.AddPageItem(IDS_DONT_REDUCE_FAXES, IDS_DONT_REDUCE_FAXES_INFO, kCheckRow,
                     {settings.flags, ViewerFlag::DontReduceFaxes});
}

// Borrows the text that explains the mode on the zoom page, for the second line of the Default
// zoom row. FitDisplay has no case of its own and ends in the default branch, as would a stored
// value outside the enum.
int GetZoomText(ZoomMode mode)
{
    switch (mode) {
    case ZoomMode::FillDisplay:
        return IDS_ZOOM_FILL_INFO;
    case ZoomMode::ActualSize:
        return IDS_ZOOM_ACTUAL_INFO;
    default:
        return IDS_ZOOM_FIT_INFO;
    }
}

// Unlike GetZoomText, this answers the labels of the rotation rows, since those rows are given 0
// for their second line.
int GetRotationText(RotationMode mode)
{
    switch (mode) {
    case RotationMode::AutoLandscapeLeft:
        return IDS_AUTO_LANDSCAPE_LEFT;
    case RotationMode::AutoLandscapeRight:
        return IDS_AUTO_LANDSCAPE_RIGHT;
    case RotationMode::AlwaysLandscapeLeft:
        return IDS_LANDSCAPE_LEFT;
    case RotationMode::AlwaysLandscapeRight:
        return IDS_LANDSCAPE_RIGHT;
    default:
        return IDS_ROTATE_NEVER;
    }
}

void AddZoomRows(CSettingsPage& page, ViewerSettings& settings)
{
    page.AddPageItem(IDS_ZOOM_FIT, IDS_ZOOM_FIT_INFO, kRadioRow, {settings.zoom_mode, ZoomMode::FitDisplay});
    page.AddPageItem(IDS_ZOOM_FILL, IDS_ZOOM_FILL_INFO, kRadioRow,
                     {settings.zoom_mode, ZoomMode::FillDisplay});
    page.AddPageItem(IDS_ZOOM_ACTUAL, IDS_ZOOM_ACTUAL_INFO, kRadioRow,
                     {settings.zoom_mode, ZoomMode::ActualSize});
}

void AddRotationRows(CSettingsPage& page, ViewerSettings& settings)
{
    // A new RotationMode needs a row here and a case in GetRotationText; without the case, the
    // viewer page would describe it as never rotating.
    const std::pair<int, RotationMode> rows[] = {
        {IDS_ROTATE_NEVER, RotationMode::DoNotRotate},
        {IDS_AUTO_LANDSCAPE_LEFT, RotationMode::AutoLandscapeLeft},
        {IDS_AUTO_LANDSCAPE_RIGHT, RotationMode::AutoLandscapeRight},
        {IDS_LANDSCAPE_LEFT, RotationMode::AlwaysLandscapeLeft},
        {IDS_LANDSCAPE_RIGHT, RotationMode::AlwaysLandscapeRight},
    };
    for (const auto& [label, mode] : rows)
        page.AddPageItem(label, 0, kRadioRow, {settings.rotation_mode, mode});
}

/// The second lines of the two sub-page rows tell the present choice as it was when the page was first shown.
void AddViewerRows(CSettingsPage& page, ViewerSettings& settings)
{
    // The lambda refers to the record behind the reference parameter, so it stays valid when this
    // function has returned and the zoom page is filled later.
    page.AddPageItem(IDS_DEFAULT_ZOOM, GetZoomText(settings.zoom_mode), kPageRow,
                     MakePage([&settings](CSettingsPage& zoom) { AddZoomRows(zoom, settings); }));
    page.AddPageItem(IDS_DEFAULT_ROTATION, GetRotationText(settings.rotation_mode), kPageRow,
                     MakePage([&settings](CSettingsPage& rotation) { AddRotationRows(rotation, settings); }));
    page.AddPageItem(IDS_BEST_QUALITY_SHRINK, kBestQualityShrinkInfo, kCheckRow,
                     {settings.flags, ViewerFlag::BestQualityShrink});
    page.AddPageItem(IDS_ENLARGE_IMAGES, IDS_ENLARGE_IMAGES_INFO, kCheckRow,
                     {settings.flags, ViewerFlag::EnlargeSmallImages});
}

void AddFileRows(CSettingsPage& page, BrowserSettings& settings)
{
    page.AddPageItem(IDS_CONFIRM_OVERWRITE, IDS_CONFIRM_OVERWRITE_INFO, kCheckRow,
                     {settings.flags, BrowserFlag::ConfirmOverwrite});
    page.AddPageItem(IDS_CONFIRM_DELETE, IDS_CONFIRM_DELETE_INFO, kCheckRow,
                     {settings.flags, BrowserFlag::ConfirmDelete});
    page.AddPageItem(IDS_CONFIRM_READ_ONLY, IDS_CONFIRM_READ_ONLY_INFO, kCheckRow,
                     {settings.flags, BrowserFlag::ConfirmReadOnly});
}

void AddRootRows(CSettingsPage& page, Records records)
{
    // The lambdas must refer to the records themselves: `records` is a by-value parameter and is
    // gone by the time they run.
    BrowserSettings& browser = records.browser;
    ViewerSettings& viewer = records.viewer;
    page.AddPageItem(IDS_GENERAL_SETTINGS, IDS_GENERAL_SETTINGS_INFO, SIF_SUBPAGE,
                     MakePage([&browser](CSettingsPage& p) { AddGeneralRows(p, browser); }));
    page.AddPageItem(IDS_THUMBNAILS, IDS_THUMBNAILS_INFO, SIF_SUBPAGE,
                     MakePage([&browser](CSettingsPage& p) { AddThumbnailRows(p, browser); }));
    page.AddPageItem(IDS_IMAGE_LOADING, IDS_IMAGE_LOADING_INFO, SIF_SUBPAGE,
                     MakePage([&viewer](CSettingsPage& p) { AddLoadingRows(p, viewer); }));
    page.AddPageItem(IDS_VIEWER_SETTINGS, IDS_VIEWER_SETTINGS_INFO, SIF_SUBPAGE,
                     MakePage([&viewer](CSettingsPage& p) { AddViewerRows(p, viewer); }));
    page.AddPageItem(IDS_FILE_SETTINGS, IDS_FILE_SETTINGS_INFO, SIF_SUBPAGE,
                     MakePage([&browser](CSettingsPage& p) { AddFileRows(p, browser); }));
    // This page takes neither record, so what it changes has no part in the saving done by
    // RunOptionsDlg.
    page.AddPageItem(IDS_FILE_ASSOCIATIONS, IDS_FILE_ASSOCIATIONS_INFO, SIF_SUBPAGE,
                     std::make_unique<CFileAssocPage>());
}

} // namespace

// Only stores the function that adds the root rows; no setting is read until that page is filled.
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
    // This body runs before root_page_ is destroyed, so the list lets go of its page while the
    // page still exists.
    if (GetList())
        GetList()->SetPage(nullptr);
}

void COptionsDlg::OnCreate(CControl* parent)
{
    CSettingsDlg::OnCreate(parent);
    if (!GetList())
        return;
    // The page is given the address of a member. That member is declared before root_page_, so it
    // is destroyed after it.
    root_page_->SetOpeningItem(&opening_item_);
    ShowPage(*root_page_, nullptr);
}

bool RunOptionsDlg(CControl* owner, BrowserSettings& settings, ViewerSettings& viewer_settings)
{
    {
        // The inner scope ends the dialog, with its pages and their bindings, before the records
        // are saved.
        COptionsDlg dialog(settings, viewer_settings);
        // Without a style the dialog is not run, but the saving below still takes place.
        if (dialog.GetStyle())
            dialog.DoModal(owner, kBindings, UpdateNow::Yes);
    }
    // Both calls are made before their results are combined. Written straight into the ||, the
    // viewer's save would be skipped whenever the browser's had saved something.
    const bool browser_saved = ExchangeBrowserSettings(settings, Exchange::Save);
    const bool viewer_saved = ExchangeViewerSettings(viewer_settings, Exchange::Save);
    return browser_saved || viewer_saved;
}

} // namespace orvane::browser
