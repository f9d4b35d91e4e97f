// What the viewer does with its buttons, its grip, its sliders and the taps on the picture.

#include "catalog/items/item_list.h"
#include "platform/text/format.h"
#include "skin/controls/button.h"
#include "skin/controls/drag_notification.h"
#include "skin/controls/text_control.h"
#include "skin/dialogs/message_box.h"
#include "skin/menu/popup_menu.h"
#include "viewer/not_implemented.h"
#include "viewer/slideshow/slide_show.h"
#include "viewer/tools/resize_dialog.h"
#include "viewer/tools/resized_copy.h"
#include "viewer/tools/string_ids.h"
#include "viewer/window/adjust_pane.h"
#include "viewer/window/picture_window.h"

#include <cmath>

namespace orvane::viewer {

using namespace skin;

namespace {

// Rotate adds this for the left button and subtracts it for the right one.
constexpr int kQuarterTurn = 90;

/// A double tap makes the picture this many times as long as the view.
constexpr double kToggleViews = 3.0;
// An absolute difference between zoom factors: with a toggle zoom of 0.6, anything between 0.5 and
// 0.7 counts as zoomed in.
constexpr double kToggleTolerance = 0.1;

/// The grip's height is that many steps, each of this factor.
constexpr int kGripSteps = 100;
constexpr double kGripStepFactor = 1.1;

// At least 1 even for an empty size, because GetToggleZoom divides by it.
int GetLongerSide(Size size)
{
    return std::max({size.width, size.height, 1});
}

} // namespace

// True means that the command was dealt with. Whatever the switch doesn't know is offered to the
// open edit pane, and that pane's answer is returned.
bool CPictureWnd::OnCommand(const Command& command)
{
    switch (command.id) {
    case IDC_IMAGE_VIEW:
        OnViewGesture(command.code, command.GetPoint());
        return true;
    case IDC_ZOOM:
        OnZoomGrip(command);
        // The open pane hears of the grip as well, and its answer becomes the result.
        return PassToEditPane(command);
    case IDC_ROTATE_LEFT:
        Rotate(kQuarterTurn);
        return true;
    case IDC_ROTATE_RIGHT:
        Rotate(-kQuarterTurn);
        return true;
    case IDC_SLIDE_PREV:
    case CMD_PREV_PICTURE:
        PageTo(-1);
        return true;
    case IDC_SLIDE_NEXT:
    case CMD_NEXT_PICTURE:
        PageTo(+1);
        return true;
    case IDC_PREV_PAGE:
    case IDC_NEXT_PAGE:
        GoToPage(command.id == IDC_NEXT_PAGE ? +1 : -1);
        return true;
    case CMD_MENU:
        RunMenu();
        return true;
    case CMD_SEND_TO:
        RunSendMenu();
        return true;
    case CMD_OPTIONS:
        host_.RunOptions();
        return true;
    case CMD_CLOSE:
    case IDC_BACK:
        Close();
        return true;
    case CMD_SLIDESHOW:
        PostCommand({CMD_START_SLIDESHOW});
        return true;
    case IDC_SLIDE_PLAY:
        OnSlidePlay(command.code);
        return true;
    case IDC_SLIDE_CLOSE:
        PostCommand({CMD_STOP_SLIDESHOW});
        return true;
    case IDC_SLIDE_OPTIONS:
        if (slide_show_)
            slide_show_->ShowOptionsMenu();
        return true;
    case IDC_EDIT:
        ReportNotImplemented();
        return true;
    case IDC_EDIT_CONTRAST:
    case IDC_EDIT_DRAWING:
    case IDC_EDIT_NOTES:
        // The button of the pane that is already open closes it.
        SelectEditPane(edit_pane_ == GetPane(command.id) ? kNoPane : command.id);
        return true;
    case IDC_EDIT_DONE:
        FinishEditing();
        return true;
    case IDC_GAMMA:
    case IDC_CONTRAST:
    case IDC_BRIGHTNESS:
        OnAdjustSlider(command);
        return true;
    case CMD_WEBPICTURE_DONE:
        OnWebPictureTimer();
        return PassToEditPane(command);
    case IDC_VIEWER:
        if (command.code == VN_SHOWITEM)
            OpenEntry(host_.GetItems().Find(catalog::ItemIdFromParam(command.data)));
        return true;
    default:
        return PassToEditPane(command);
    }
}

// With no pane open the command is declined.
bool CPictureWnd::PassToEditPane(const Command& command)
{
    return edit_pane_ && edit_pane_->OnCommand(command);
}

// A tap during a slide show pauses it and leaves the tools alone. A double tap is tested first, so
// it zooms with or without a show.
void CPictureWnd::OnViewGesture(int code, Point point)
{
    if (current_pane_ == IDC_PANE_ONOPEN)
        ShowPane(kHideAllPanes, Animate::Yes);

    if (code == CTLN_DOUBLETAP) {
        // The fit of a very large picture is itself within the tolerance, and must not count as zoomed in.
        const double toggle = GetToggleZoom();
        const bool is_zoomed_in = view_->GetTransform().GetRequestedZoom() != kZoomFit &&
                                  std::abs(view_->GetZoom() - toggle) < kToggleTolerance;
        was_zoomed_ = true;
        view_->AnimateZoom(is_zoomed_in ? kZoomFit : toggle, point);
    } else if (code == CTLN_TAP && slide_show_) {
        slide_show_->SetState(SlideShowState::Paused);
    } else if (code == CTLN_TAP) {
        ToggleTools();
    }
}

// Taps lead from no pane to the tools, then to the notes and back to the tools. While another pane
// is shown, a tap changes nothing.
void CPictureWnd::ToggleTools()
{
    if (current_pane_ == IDC_PANE_TOOLS)
        ShowPane(IDC_PANE_NOTES, Animate::Yes);
    else if (current_pane_ == kNoPane || current_pane_ == IDC_PANE_NOTES)
        ShowPane(IDC_PANE_TOOLS, Animate::Yes);
}

// With a view 320 long, a picture of 1600 gives 3 * 320 / 1600 = 0.6, while one of 800 would give
// 1.2 and is held at 1. A picture of 10000 gives 0.096 and fits at about 0.032, which is closer
// than the tolerance.
double CPictureWnd::GetToggleZoom() const
{
    const int picture = GetLongerSide(view_->GetTransform().GetContentSize());
    return std::min(kToggleViews * GetLongerSide(view_->GetRect().GetSize()) / picture, 1.0);
}

// Each movement is applied to the zoom stored at the press, not to the last one, so rounding
// doesn't add up and an offset of zero restores the starting zoom. Quality is lowered from press
// to release, and the pane timer stands still for that time.
void CPictureWnd::OnZoomGrip(const Command& command)
{
    if (command.code == DRAGN_PRESSED) {
        view_->SetHighQuality(false);
        zoom_at_press_ = view_->GetZoom();
        KillTimer(pane_timer_);
        UpdateZoomText(true);
    } else if (command.code == DRAGN_MOVED && zoom_grip_) {
        // Multiplying first keeps small movements from being lost in the division. On a grip 50
        // high, an offset of 5 is 10 steps and scales the zoom by 1.1 to the power -10, about
        // 0.39; an offset of -5 enlarges it about 2.59 times. The lower bound of 1 prevents a
        // division by zero.
        const auto steps = command.data * kGripSteps / std::max(zoom_grip_->GetRect().Height(), 1);
        was_zoomed_ = true;
        view_->SetZoom(zoom_at_press_ * std::pow(kGripStepFactor, -steps));
        UpdateZoomText(true);
    } else if (command.code == DRAGN_RELEASED) {
        UpdateZoomText(false);
        Update();
        view_->SetHighQuality(true);
        view_->RedrawIfNeeded();
        RestartPaneTimer();
    }
}

void CPictureWnd::UpdateZoomText(bool show)
{
    if (!zoom_text_)
        return;
    const double percent = view_->GetZoom() * 100;
    // Below ten percent one decimal is kept, as in 3.4%; from there on the fraction is cut off, so
    // 12.6 shows as 12%.
    if (show)
        zoom_text_->SetText(percent < 10 ? platform::Format(u"%.1f%%", percent)
                                         : platform::Format(u"%d%%", static_cast<int>(percent)));
    zoom_text_->Show(show);
}

void CPictureWnd::Rotate(int degrees)
{
    was_turned_ = true;
    // The sum isn't brought back into one turn: 270 and a left turn hand over 360.
    view_->SetRotation(view_->GetRotation() + degrees);
    RestartPaneTimer();
}

void CPictureWnd::PageTo(int direction)
{
    view_->PageTo(direction);
    RestartPaneTimer();
}

void CPictureWnd::OnSlidePlay(int code)
{
    // Any code other than checked pauses the show.
    if (slide_show_)
        slide_show_->SetState(code == BTNN_CHECKED ? SlideShowState::Resume : SlideShowState::Paused);
}

void CPictureWnd::OnAdjustSlider(const Command& command)
{
    // Slider commands count only while their own pane is the open one.
    if (!adjust_pane_ || edit_pane_ != adjust_pane_)
        return;
    // Movements leave the quality as it is; a release raises it, and any other code lowers it.
    if (command.code != DRAGN_MOVED)
        view_->SetHighQuality(command.code == DRAGN_RELEASED);
    // Starting from the view's present adjustment keeps what the other two sliders have set.
    const auto adjust = WithSliderAt(view_->GetColorAdjust(), command.id, static_cast<int>(command.data));
    adjust_pane_->ShowValues(adjust);
    view_->SetColorAdjust(adjust);
    Update();
}

void CPictureWnd::RunMenu()
{
    // The tab that asked for the menu is not to stay lit.
    MarkOpenEditTab();
    CPopupMenu menu;
    for (const int submenu : {CMD_SEND_TO, CMD_SAVE, CMD_FILE})
        host_.AppendSubmenu(menu.GetItems(), submenu);
    menu.GetItems().AppendItemById(CMD_RESIZE_IMAGE);
    menu.GetItems().AppendItemById(CMD_PROPERTIES);
    menu.GetItems().AppendItemById(CMD_OPTIONS);
    TrackMenu(menu);
}

void CPictureWnd::RunSendMenu()
{
    if (!entry_)
        return;
    CPopupMenu menu;
    host_.AppendCommands(menu.GetItems(), CMD_SEND_TO);
    TrackMenu(menu);
}

// A result of 0 means that nothing was chosen. The options need no entry and so are tested first;
// all other commands are dropped without one.
void CPictureWnd::TrackMenu(CPopupMenu& menu)
{
    KillTimer(pane_timer_);
    const int command = menu.Track(this);
    if (command == CMD_OPTIONS) {
        PostCommand({command});
    } else if (command == CMD_RESIZE_IMAGE && entry_) {
        // The copy is rendered from the entry, not from the view, so the view's state has to be
        // stored before ResizeCopy runs.
        StoreViewState();
        Update();
        ResizeCopy();
    } else if (command != 0 && entry_) {
        // What is sent or saved is to look as it does on the screen.
        StoreViewState();
        Update();
        host_.RunPictureCommand(command);
    }
}

// Needs an entry, which TrackMenu has checked. Unknown dimensions reach the dialog as an empty
// size.
void CPictureWnd::ResizeCopy()
{
    ResizeOptions options;
    if (!RunResizeDlg(this, options, entry_->GetDimensions().value_or(Size{})))
        return;
    // The percentage is only the new size's, cut to a whole number, and would make the copy smaller than
    // the size that the dialog showed.
    if (options.GetMode() != ResizeMode::Percentage)
        options.percent = 0;
    // For example, a side of 1000 reduced to 333 is recorded as 33 percent, which alone would
    // yield 330.
    const auto copy = SaveResizedCopy(host_, *entry_, options);
    // A copy that the user cancelled is not reported as a failure.
    if (!copy && copy.error() != imaging::IMGERR_ABORTED)
        ShowMessageBoxFmt(MB_OK | MB_ICONHAND, IDS_APP_TITLE, IDS_CANNOT_SAVE_COPY, entry_->GetName());
}

// The timer is stopped and the entry left before the command to leave the viewer is posted.
void CPictureWnd::Close()
{
    KillTimer(pane_timer_);
    LeaveEntry(nullptr);
    PostCommand({CMD_LEAVE_VIEWER});
}

} // namespace orvane::viewer
