/*
 * Shows the properties of one list entry in a modal dialog and lets the user step through the
 * list. `CreateChild` picks up the controls as the skin makes them and shows the first entry once
 * the list exists. `ShowItem` is the path for every change of entry: it loads metadata and info,
 * swaps the page, sets the texts and posts a command that decodes the preview later. The page
 * refers to `metadata_` and `info_` of the dialog, so these have to be replaced together with it.
 */
#include "browser/properties/properties_dialog.h"

#include "browser/command_ids.h"
#include "browser/properties/properties_page.h"
#include "browser/string_ids.h"
#include "browser/window/browser_window.h"
#include "platform/window/metrics.h"
#include "platform/window/queue.h"
#include "platform/window/screen.h"
#include "skin/control/control_binding.h"
#include "skin/controls/image_control.h"
#include "skin/controls/tab_control.h"
#include "skin/controls/text_control.h"
#include "skin/menu/popup_menu.h"
#include "skin/paint/canvas.h"
#include "viewer/not_implemented.h"
#include "viewer/web/map_location.h"

namespace orvane::browser {

using namespace catalog;
using namespace platform;
using namespace skin;

namespace {

constexpr ControlBinding kBindings[] = {
    {SkinElementType::Button, "Close", IDCANCEL},
    {SkinElementType::Text, "Name", IDC_ITEM_NAME},
    {SkinElementType::Text, "Path", IDC_ITEM_FOLDER},
    {SkinElementType::ListView, "", IDC_LIST},
    {SkinElementType::ImgCtrl, "Image", IDC_PREVIEW},
    {SkinElementType::TabCtrl, "MenuBar", IDC_PROPERTIES_MENUBAR},
};

constexpr std::pair<int, int> kMenuTabs[] = {{CMD_NOTES, 0}, {CMD_PREV, 1}, {CMD_NEXT, 2}, {CMD_MENU, 3}};

/// The ids of the GPS rows are their tags' numbers.
bool IsGpsRowCommand(const Command& command)
{
    // In EXIF these tags are numbered 1 to 4, which overlaps `IDOK` (1) and `IDCANCEL` (2). A
    // non-zero `data` tells a row from a button: id 2 with data is the latitude row, id 2 without
    // it is Close.
    return command.id >= static_cast<int>(imaging::ExifTag::GPSLatitudeRef) &&
           command.id <= static_cast<int>(imaging::ExifTag::GPSLongitude) && command.data != 0;
}

bool IsInputWaiting()
{
    Message message;
    // Only looks: with `PM_NOREMOVE` the message stays in the queue and is handled in its turn.
    return PeekMessage(message, {WM_MOUSEFIRST, WM_MOUSELAST}, PM_NOREMOVE) ||
           PeekMessage(message, {WM_KEYFIRST, WM_KEYLAST}, PM_NOREMOVE);
}

} // namespace

CPropertiesDlg::CPropertiesDlg(CBrowserWnd& browser, int index)
    : CSettingsDlg(kPropertiesDialogName), browser_(browser), index_(index)
{
}

CPropertiesDlg::~CPropertiesDlg()
{
    metadata_.reset();
    // The list is detached before its page is destroyed, so that it is not left pointing at it.
    if (GetList())
        GetList()->SetPage(nullptr);
    page_.reset();
}

CControl* CPropertiesDlg::CreateChild(CControl& parent, CControlStyle& style, BindingTable bindings)
{
    CControl* const child = CSettingsDlg::CreateChild(parent, style, bindings);
    // The base class may give no child; 0 then matches none of the cases.
    switch (child ? child->GetId() : 0) {
    case IDC_PROPERTIES_MENUBAR:
        menu_bar_ = dynamic_cast<CTabCtrl*>(child);
        if (menu_bar_) {
            menu_bar_->SetState({}, TABF_COMMANDBAR, Redraw::Yes);
            for (int position = 0; const auto& [command, image] : kMenuTabs)
                menu_bar_->AddTab(position++, command, image);
            menu_bar_->Invalidate();
        }
        break;
    case IDC_LIST:
        // A negative index, or one without an entry, leaves the dialog without an item; the menu
        // and the preview check for that.
        if (CItem* item = index_ >= 0 ? browser_.GetItems().GetItem(index_) : nullptr)
            ShowItem(*item);
        if (GetList())
            GetList()->Refresh();
        break;
    case IDC_PREVIEW:
        preview_ = dynamic_cast<CImgCtrl*>(child);
        break;
    default:
        break;
    }
    return child;
}

// Switches the dialog to `item`, which must stay alive while it is shown, since only its address
// is kept. When the info cannot be loaded, an empty one takes its place and the page leaves out
// the rows that depend on it.
void CPropertiesDlg::ShowItem(CItem& item)
{
    metadata_.reset();
    item_ = &item;
    info_ = item.LoadInfo(&metadata_).value_or(imaging::ImageInfo{});
    // `metadata_` is the owner; the copy in the info is cleared so that no second pointer is left
    // to go stale.
    info_.metadata = nullptr;

    CSettingsList* const list = GetList();
    if (list && list->GetItemCount() > 0)
        list->SetItemCount(0, CListView::kKeepSelection);
    auto page = std::make_unique<CPropertiesPage>(item, metadata_.get(), info_);
    // The new page is shown while the old one still exists; the assignment below then destroys the
    // old one, which is no longer in use.
    ShowPage(*page, nullptr);
    page_ = std::move(page);
    ShowNameAndFolder();
    // Posted, not called: decoding is slow, and the preview control may not have been created yet.
    PostCommand({CMD_REFRESH_PREVIEW});
}

void CPropertiesDlg::ShowNameAndFolder()
{
    auto* const name = FindById<CTextCtrl>(IDC_ITEM_NAME);
    if (!name || !item_)
        return;
    if (item_->GetName().starts_with(u'*')) {
        name->SetText(item_->GetDisplayName());
        return;
    }
    name->SetText(item_->GetName());
    const std::u16string path = item_->GetPath();
    auto* const folder = FindById<CTextCtrl>(IDC_ITEM_FOLDER);
    const std::size_t slash = path.rfind(u'\\');
    // `\Storage\Pics\a.jpg` has its last backslash at 13, which gives the folder `\Storage\Pics`.
    if (folder && !path.empty() && !path.starts_with(u'*') && slash != path.npos)
        folder->SetText(path.substr(0, slash));
}

// Asked from the progress callback of the decoder; false stops the decoding, so that a waiting key
// or tap is not held up by the preview.
bool CPropertiesDlg::KeepsDecoding() const
{
    return !is_navigating_ && !IsInputWaiting();
}

// Decodes the entry to the size of the preview control, scales it if the decoder gave another
// size, and frames it if it is a picture. Without a bitmap the control is hidden. `preview_` must
// not be null.
void CPropertiesDlg::LoadPreview()
{
    imaging::CImageBuffer& picture = preview_->GetPicture();
    picture.Free();
    // `Step` has set this; left on, it would stop the new decoding at its first progress call.
    is_navigating_ = false;
    const Size box = preview_->GetRect().GetSize();
    if (item_ && box.width > 0 && box.height > 0) {
        imaging::ImageLoadOptions options;
        options.flags = {imaging::ImageLoadFlag::AllowEmbeddedThumbnail, imaging::ImageLoadFlag::Abortable,
                         imaging::ImageLoadFlag::HighQuality, imaging::ImageLoadFlag::ScreenDepth};
        options.SetThumbnailBox(box);
        options.progress = [this](int, int) { return KeepsDecoding(); };
        if (item_->LoadImage(picture, options) == imaging::IMG_OK && picture.GetSize() != box) {
            imaging::CImageBuffer scaled;
            // When scaling fails, the picture stays as it was decoded.
            if (imaging::ResizeImage(picture, scaled, box,
                                     {imaging::ImageLoadFlag::Fill, imaging::ImageLoadFlag::HighQuality}) &&
                scaled.HasBitmap())
                picture.MoveFrom(scaled);
        }
        if (picture.HasBitmap() && item_->IsPicture())
            DrawPreviewFrame();
    }
    preview_->Invalidate();
    Update();
    preview_->Show(picture.HasBitmap());
}

/// A black line around the picture and two white ones inside it, as a print has.
void CPropertiesDlg::DrawPreviewFrame()
{
    imaging::CImageBuffer& picture = preview_->GetPicture();
    // A canvas draws only in the screen's depth, and a picture of few colours comes with a palette.
    if (picture.GetBitsPerPixel() != kScreenBitsPerPixel) {
        imaging::CImageBuffer converted;
        // A picture that cannot be converted is shown without a frame.
        if (picture.Transform(converted, {}) != imaging::IMG_OK || !converted.HasBitmap())
            return;
        picture.MoveFrom(converted);
    }
    CBitmapCanvas canvas(picture.GetDesc());
    const int border = GetSystemMetrics(SM_CXBORDER);
    Rect frame{0, 0, picture.GetWidth(), picture.GetHeight()};
    canvas.DrawFrame(frame, Rgb(0, 0, 0), border);
    for (int ring = 0; ring < 2; ++ring) {
        // With a border of 1, a 120 x 90 picture gets black at its edge, then white from (1, 1) to
        // (119, 89) and from (2, 2) to (118, 88).
        frame = frame.Inflated(-border, -border);
        canvas.DrawFrame(frame, Rgb(255, 255, 255), border);
    }
}

bool CPropertiesDlg::OnCommand(const Command& command)
{
    if (command.id == 0 || (command.id == IDCANCEL && command.data == 0))
        return CSettingsDlg::OnCommand(command);
    if (IsGpsRowCommand(command)) {
        if (metadata_)
            viewer::LocateOnMap(*metadata_);
        return true;
    }
    switch (command.id) {
    case CMD_REFRESH_PREVIEW:
        if (preview_)
            LoadPreview();
        return true;
    case CMD_PREV:
    case CMD_NEXT:
        if (GetList())
            Step(command.id == CMD_NEXT ? +1 : -1);
        return true;
    case CMD_NOTES:
        viewer::ReportNotImplemented();
        return true;
    case CMD_MENU:
        RunItemMenu();
        return true;
    default:
        return CSettingsDlg::OnCommand(command);
    }
}

void CPropertiesDlg::Step(int delta)
{
    const int count = browser_.GetItems().GetCount();
    index_ += delta;
    if (index_ < 0 || index_ >= count) {
        // Stays on the end it has reached: with 5 entries, Next on index 4 gives 5, which goes
        // back to 4. An empty list gives 0.
        index_ = std::clamp(index_, 0, std::max(count - 1, 0));
        MessageBeep();
        return;
    }
    if (CItem* item = browser_.GetItems().GetItem(index_)) {
        is_navigating_ = true;
        ShowItem(*item);
        GetList()->Refresh();
    }
}

void CPropertiesDlg::RunItemMenu()
{
    if (!item_)
        return;
    CPopupMenu menu;
    CMenuItemList& items = menu.GetItems();
    if (item_->IsPicture()) {
        if (metadata_) {
            items.AppendItemById(CMD_LOCATE_ON_MAP);
            items.AppendItemById(CMD_ADD_GPS_POSITION);
        }
        items.AppendItemById(CMD_EDIT_NOTES);
    }
    items.AppendItemById(CMD_RESET_ITEM);
    const int chosen = menu.Track(this);
    if (chosen == 0)
        return;
    browser_.OnItemAction(chosen, index_);
    // A reset changes what the rows were built from, so the entry is looked up again and loaded
    // anew.
    if (CItem* item = chosen == CMD_RESET_ITEM ? browser_.GetItems().GetItem(index_) : nullptr)
        ShowItem(*item);
}

bool RunPropertiesDlg(CControl* owner, CBrowserWnd& browser, int index)
{
    CPropertiesDlg dialog(browser, index);
    // Without a style the dialog is not run, and the answer is false as for a cancelled one.
    return dialog.GetStyle() && dialog.DoModal(owner, kBindings, UpdateNow::Yes) == IDOK;
}

} // namespace orvane::browser
