/*
 * Ties the drawing tab bar to the notes canvas of the picture window. Showing the pane begins
 * editing and hiding it ends editing, while the tabs' commands go through OnCommand to the canvas.
 * The bar and the canvas may each be absent.
 */
#include "viewer/window/drawing_pane.h"

#include "skin/controls/tab_control.h"

#include "viewer/notes/notes_commands.h"
#include "viewer/window/picture_window.h"
#include <algorithm>

namespace orvane::viewer {

using namespace skin;

namespace {

constexpr int kDrawingTabs[] = {
    CMD_NOTES_SELECT, CMD_NOTES_FREEHAND,   CMD_NOTES_ELLIPSE,    CMD_NOTES_RECTANGLE,
    CMD_NOTES_TEXT,   CMD_NOTES_LINE_COLOR, CMD_NOTES_FILL_COLOR,
};

// A range test: the ids of the notes commands must stay between these two.
bool IsNotesCommand(int id)
{
    return id >= CMD_NOTES_BEGIN_EDITING && id <= CMD_NOTES_LOWER;
}

} // namespace

void CDrawingPane::OnCreate(CControl* parent)
{
    CEditPane::OnCreate(parent);
    bar_ = dynamic_cast<CTabCtrl*>(FindByType("DrawingMenuBar", SkinElementType::TabCtrl));
    if (!bar_)
        return;
    bar_->SetId(IDC_DRAWING_MENUBAR);
    int position = 0;
    for (const int command : kDrawingTabs) {
        bar_->AddTab(position, command, position);
        ++position;
    }
    bar_->Invalidate();
}

bool CDrawingPane::OnCommand(const Command& command)
{
    CNotesCanvas* const notes = owner_.GetNotesCanvas();
    // Cancel is answered even without a canvas, by having the owner load the notes again.
    if (command.id == platform::IDCANCEL) {
        owner_.ReloadNotes();
        return true;
    }
    if (notes && IsNotesCommand(command.id))
        return notes->OnCommand(command.id);
    return CEditPane::OnCommand(command);
}

void CDrawingPane::SetState(ControlFlags clear, ControlFlags set, Redraw redraw)
{
    // Compared after the base call, so that a state change which leaves the visibility alone
    // doesn't begin or end editing again.
    const bool was_visible = IsVisible();
    CEditPane::SetState(clear, set, redraw);
    CNotesCanvas* const notes = owner_.GetNotesCanvas();
    if (!notes || IsVisible() == was_visible)
        return;
    notes->OnCommand(IsVisible() ? CMD_NOTES_BEGIN_EDITING : CMD_NOTES_END_EDITING);
    // The tab's index is searched for, here 1, so the table can be reordered freely.
    if (bar_ && IsVisible())
        bar_->Select(static_cast<int>(std::ranges::find(kDrawingTabs, CMD_NOTES_FREEHAND) - kDrawingTabs));
}

} // namespace orvane::viewer
