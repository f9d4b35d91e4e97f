// How the viewer is built from the skin.

#include "viewer/window/picture_window.h"

#include "skin/controls/drag_grip.h"
#include "skin/controls/tab_control.h"
#include "skin/controls/text_control.h"
#include "skin/window/skin_window.h"
#include "viewer/web/web_picture_loader.h"
#include "viewer/window/adjust_pane.h"
#include "viewer/window/drawing_pane.h"
#include "viewer/window/progress_bar.h"

namespace orvane::viewer {

using namespace platform;
using namespace skin;

namespace {

// Ties the names in the skin to the control ids that `CreateChild` switches on. The element type
// matters as well: the casts there rely on `Text` and `TabCtrl` being what is bound to those ids.
constexpr ControlBinding kBindings[] = {
    {SkinElementType::Control, "Pane.Notes", IDC_PANE_NOTES},
    {SkinElementType::Text, "ImgNotes", IDC_IMG_NOTES},
    {SkinElementType::Control, "Progress", IDC_PROGRESS},
    {SkinElementType::ImageView, "", IDC_IMAGE_VIEW},
    {SkinElementType::Control, "Pane.OnOpen", IDC_PANE_ONOPEN},
    {SkinElementType::Button, "Back", IDC_BACK},
    {SkinElementType::Button, "Play", CMD_SLIDESHOW},
    {SkinElementType::Control, "Pane.Pages", IDC_PANE_PAGES},
    {SkinElementType::Text, "PageInfo", IDC_PAGE_INFO},
    {SkinElementType::Button, "PrevPage", IDC_PREV_PAGE},
    {SkinElementType::Button, "NextPage", IDC_NEXT_PAGE},
    {SkinElementType::Control, "Pane.SlideShow", IDC_PANE_SLIDESHOW},
    {SkinElementType::Button, "SlideOptions", IDC_SLIDE_OPTIONS},
    {SkinElementType::Button, "SlidePrev", IDC_SLIDE_PREV},
    {SkinElementType::Button, "SlidePlay", IDC_SLIDE_PLAY},
    {SkinElementType::Button, "SlideNext", IDC_SLIDE_NEXT},
    {SkinElementType::Button, "SlideClose", IDC_SLIDE_CLOSE},
    {SkinElementType::Control, "Pane.Tools", IDC_PANE_TOOLS},
    {SkinElementType::ImgCtrl, "Zoom", IDC_ZOOM},
    {SkinElementType::Text, "ZoomInfo", IDC_ZOOM_INFO},
    {SkinElementType::Button, "Left", IDC_ROTATE_LEFT},
    {SkinElementType::Button, "Right", IDC_ROTATE_RIGHT},
    {SkinElementType::Button, "Send", CMD_SEND_TO},
    {SkinElementType::Button, "Edit", IDC_EDIT},
    {SkinElementType::Button, "Menu", CMD_MENU},
    {SkinElementType::Control, "Pane.Edit", IDC_PANE_EDIT},
    {SkinElementType::Control, "Edit.Contrast", IDC_EDIT_CONTRAST},
    {SkinElementType::Control, "Edit.Drawing", IDC_EDIT_DRAWING},
    {SkinElementType::Control, "Edit.Notes", IDC_EDIT_NOTES},
    {SkinElementType::TabCtrl, "EditMenuBar", IDC_EDIT_MENUBAR},
};

constexpr double kMinimumZoom = 0.01;
constexpr double kMaximumZoom = 100.0;

} // namespace

std::unique_ptr<CPictureWnd> CreatePictureWnd(CControl& browser, IViewerHost& host)
{
    CSkinWindow& window = *browser.GetWindow();
    // Remembered before the viewer is built, so that the same root can be put back afterwards.
    CControl* const displayed = window.GetRoot();
    auto viewer = std::make_unique<CPictureWnd>(host);
    if (!viewer->CreateRootByName(window, &browser, "ImageViewer", kBindings, Visible::No))
        return nullptr;
    // Nothing has been painted, so the first picture can still grow out of the list.
    window.SwitchRoot(displayed, Visible::Yes, UpdateNow::No);
    // A skin screen without an image view gives no viewer. That is why the other methods use
    // `view_` without a check, while the optional controls are tested first.
    return viewer->view_ ? std::move(viewer) : nullptr;
}

// The members for the controls are still null here. They are filled in by `CreateChild` while
// `CreateRootByName` builds the screen.
CPictureWnd::CPictureWnd(IViewerHost& host) : CControl({}, IDC_VIEWER), host_(host) {}

// Defined here and not in the header, where `CWebPictureLoader` is only declared: the `unique_ptr`
// to it needs the complete type to delete it.
CPictureWnd::~CPictureWnd() = default;

CControl* CPictureWnd::CreateChild(CControl& parent, CControlStyle& style, BindingTable bindings)
{
    // The base class makes a generic control first. The cases below may replace it with one of the
    // viewer's own classes, and must then return the replacement, not the control it took the
    // place of.
    CControl* const control = CControl::CreateChild(parent, style, bindings);
    // A null control counts as id 0, so it reaches the default case and is returned as null before
    // anything dereferences it.
    switch (control ? control->GetId() : 0) {
    case IDC_IMAGE_VIEW:
        // Only the first image view becomes the viewer's own. A further one stays generic, and
        // `view_` keeps pointing to the first.
        return view_ ? control : MakeImageView(*control);
    case IDC_EDIT_MENUBAR:
        AddEditMenuBar(static_cast<CTabCtrl&>(*control));
        return control;
    case IDC_IMG_NOTES:
        // A skin may have several captions, and all are kept, so that a text is set in each of
        // them.
        return notes_texts_.emplace_back(static_cast<CTextCtrl*>(control));
    case IDC_ZOOM_INFO:
        return zoom_text_ = static_cast<CTextCtrl*>(control);
    case IDC_ZOOM:
        return zoom_grip_ = control->ReplaceWith<CDragGrip>();
    case IDC_PROGRESS:
        return progress_bar_ = control->ReplaceWith<CProgressBar>();
    case IDC_EDIT_CONTRAST:
        // Kept twice: by its own type, for `ShowValues`, and among the panes, where `GetPane`
        // finds it by id.
        adjust_pane_ = control->ReplaceWith<CAdjustPane>();
        return KeepPane(*adjust_pane_);
    case IDC_EDIT_DRAWING:
        // The pane receives a viewer that is still being built, and whose `GetNotesCanvas` is null
        // if the skin lists the image view later.
        return KeepPane(*control->ReplaceWith<CDrawingPane>(*this));
    case IDC_EDIT_NOTES:
        return KeepPane(*control->ReplaceWith<CEditPane>());
    case IDC_PANE_NOTES:
    case IDC_PANE_EDIT:
    case IDC_PANE_SLIDESHOW:
    case IDC_PANE_TOOLS:
    case IDC_PANE_ONOPEN:
    case IDC_PANE_PAGES:
        return KeepPane(*control);
    default:
        return control;
    }
}

CControl* CPictureWnd::MakeImageView(CControl& generic)
{
    // The replacement comes first, since the zoom range and the quality have to be set on the view
    // that stays.
    view_ = generic.ReplaceWith<CPictureImageView>();
    view_->SetZoomRange(kMinimumZoom, kMaximumZoom);
    view_->SetHighQuality(true);
    return view_;
}

LResult CPictureWnd::OnMessage(MessageId message, WParam wparam, LParam lparam)
{
    if (message != WM_TIMER)
        return CControl::OnMessage(message, wparam, lparam);
    if (wparam == TIMER_PANE_AUTOHIDE)
        OnPaneTimer();
    else if (wparam == TIMER_WEBPICTURE)
        OnWebPictureTimer();
    // Every timer message ends here, even one with another id, and does not reach the base class.
    return 1;
}

} // namespace orvane::viewer
