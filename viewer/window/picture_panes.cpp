// Which of the viewer's panes are shown.

#include "skin/controls/tab_control.h"
#include "skin/window/skin_window.h"
#include "viewer/animation/pane_animation.h"
#include "viewer/window/picture_window.h"

namespace orvane::viewer {

using namespace skin;

namespace {

constexpr int kAutoHideMs = 5000;

struct Tab {
    int command;
    int image;
};

// The order matters: a tab's position in the bar is its index here, and `MarkOpenEditTab` turns
// the index back into a position.
constexpr Tab kEditTabs[] = {
    {IDC_EDIT_DONE, 0}, {IDC_EDIT_CONTRAST, 5}, {IDC_EDIT_DRAWING, 6}, {IDC_EDIT_NOTES, 7}, {CMD_MENU, 4},
};

} // namespace

CControl* CPictureWnd::KeepPane(CControl& pane)
{
    // The id is the index, counted from `IDC_PANE_NOTES`, and is not checked here: it has to lie
    // in the range that `GetPane` accepts.
    panes_[pane.GetId() - IDC_PANE_NOTES] = &pane;
    pane.Show(false);
    return &pane;
}

void CPictureWnd::AddEditMenuBar(CTabCtrl& bar)
{
    int position = 0;
    for (const Tab& tab : kEditTabs)
        bar.AddTab(position++, tab.command, tab.image);
    edit_menu_bars_.push_back(&bar);
}

CControl* CPictureWnd::GetPane(int id) const
{
    return id >= IDC_PANE_NOTES && id <= IDC_PANE_PAGES ? panes_[id - IDC_PANE_NOTES] : nullptr;
}

void CPictureWnd::ShowPane(int id, Animate animate)
{
    // A timer still running belongs to the pane shown before, and would take the new one away too
    // early.
    KillTimer(pane_timer_);
    if (id == kHideAllPanes && animate == Animate::No) {
        HideAllPanes();
        return;
    }
    const int previous = std::exchange(current_pane_, id == kHideAllPanes ? kNoPane : id);
    SwitchPane(GetPane(current_pane_), GetPane(previous), animate);
    if (id == IDC_PANE_TOOLS || id == IDC_PANE_ONOPEN)
        RestartPaneTimer();
}

void CPictureWnd::SwitchPane(CControl* show, CControl* hide, Animate animate)
{
    // Under a dialog the frames would be drawn over it.
    if (animate == Animate::Yes && show != hide && IsDisplayed()) {
        // The frames draw only the panes' area; the rest of the screen has to be right already.
        Update();
        // The flag is set without a redraw, so that the pane does not appear in full before the
        // animation's first frame.
        if (show)
            show->SetState({}, CTRLF_VISIBLE, Redraw::No);
        CPaneAnimation animation(*view_, show, hide);
        GetWindow()->RunAnimation(animation, kFrameMs);
    }
    if (show) {
        show->Show(true);
        show->Invalidate();
    }
    if (hide)
        hide->Show(false);
    view_->RedrawIfNeeded();
}

void CPictureWnd::HideAllPanes()
{
    // A pinned notes pane is the one exception, and it is shown here even if it was hidden.
    for (CControl* pane : panes_) {
        if (pane)
            pane->Show(notes_pinned_ && pane->GetId() == IDC_PANE_NOTES);
    }
    current_pane_ = kNoPane;
    // Cleared before the two calls below, as both read it: one to unmark the tabs, the other to
    // bring back the zoom bar.
    edit_pane_ = nullptr;
    MarkOpenEditTab();
    ShowZoomBarUnlessCovered();
}

void CPictureWnd::PinNotesPane(bool pinned)
{
    notes_pinned_ = pinned;
    if (CControl* notes = GetPane(IDC_PANE_NOTES))
        notes->Show(pinned);
}

bool CPictureWnd::SelectEditPane(int id)
{
    // With `kNoPane` the new pane is null, so the open one is only hidden and the result is false.
    // Choosing the open pane again changes nothing and gives false too.
    CControl* const previous = std::exchange(edit_pane_, GetPane(id));
    MarkOpenEditTab();
    if (edit_pane_ == previous)
        return false;
    ShowZoomBarUnlessCovered();
    SwitchPane(edit_pane_, previous, Animate::Yes);
    return edit_pane_ != nullptr;
}

void CPictureWnd::MarkOpenEditTab()
{
    const Tab* const open =
        std::ranges::find(kEditTabs, edit_pane_ ? edit_pane_->GetId() : kNoPane, &Tab::command);
    // With the drawing pane open, the entry found is the third, so tab 2 is selected in every bar.
    // With no edit pane open, no tab is.
    for (CTabCtrl* bar : edit_menu_bars_)
        bar->Select(open == std::end(kEditTabs) ? CTabCtrl::kNoTab : static_cast<int>(open - kEditTabs));
}

void CPictureWnd::ShowZoomBarUnlessCovered()
{
    if (zoom_grip_)
        zoom_grip_->Show(!edit_pane_ || !edit_pane_->GetRect().Intersects(zoom_grip_->GetRect()));
}

void CPictureWnd::FinishEditing()
{
    // The pane may refuse to close by returning false. It then stays open, and its tab is marked
    // again in place of the one tapped.
    if (edit_pane_ && !edit_pane_->OnCommand({CMD_MAY_CLOSE})) {
        MarkOpenEditTab();
        return;
    }
    if (CControl* pane = std::exchange(edit_pane_, nullptr))
        pane->Show(false);
    MarkOpenEditTab();
    ShowZoomBarUnlessCovered();
    // Tools that are already up only get their five seconds anew; otherwise they replace the
    // current pane, and `ShowPane` starts the timer.
    if (current_pane_ == IDC_PANE_TOOLS)
        RestartPaneTimer();
    else
        ShowPane(IDC_PANE_TOOLS, Animate::Yes);
}

void CPictureWnd::RestartPaneTimer()
{
    // Nothing would bring back the buttons of a paused slide show.
    if (current_pane_ != IDC_PANE_SLIDESHOW)
        pane_timer_ = SetTimer(TIMER_PANE_AUTOHIDE, kAutoHideMs);
}

void CPictureWnd::OnPaneTimer()
{
    KillTimer(pane_timer_);
    if (current_pane_ != IDC_PANE_NOTES)
        ShowPane(IDC_PANE_NOTES, Animate::Yes);
}

} // namespace orvane::viewer
