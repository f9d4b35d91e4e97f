/*
 * Hosts a single property page in a modal dialog. `Run` opens the dialog, `Open` creates the page
 * as its child, and `Procedure` turns the buttons into notifications that the page may refuse. The
 * procedure finds its object through `running_sheet`, so one sheet can run at a time.
 */
#include "tests/support/shell/property_sheet.h"

#include "platform/dialogs/dialog.h"
#include "platform/window/messages.h"
#include "platform/window/metrics.h"
#include "platform/window/queue.h"

namespace orvane::test {

using namespace platform;
using namespace shell;

namespace {

/// The window's user data is taken by the state.
PropertySheet* running_sheet = nullptr;

// Leaves a strip at the top of the sheet for the title.
Rect GetPageRect(WindowHandle sheet)
{
    Rect rect = GetClientRect(sheet);
    rect.top = BorderUnits(32);
    return rect;
}

} // namespace

// The pointers are set first, because the dialog already calls `Procedure` while it is being
// created. The page need only live until this returns.
int PropertySheet::Run(const PropSheetPage& page)
{
    page_ = &page;
    running_sheet = this;
    return DialogBoxIndirectParam(ParseDialogTemplate("label 12328 11,4,-56,28").value(), {}, Procedure, 0);
}

LResult PropertySheet::Procedure(WindowHandle window, MessageId message, WParam wparam, LParam /*lparam*/)
{
    PropertySheet& sheet = *running_sheet;
    if (message == WM_INITDIALOG) {
        sheet.Open(window);
        return 1;
    }
    if (message == WM_SIZE)
        MoveWindow(sheet.page_window_, GetPageRect(window));
    if (message == WM_COMMAND) {
        // Any command but OK counts as cancelling. If the page refuses, the sheet stays open;
        // otherwise `Run` returns the code held in `state`, not the button's id.
        const bool is_refused =
            sheet.Notify(LowWord(wparam) == IDOK ? PSN_APPLY : PSN_QUERYCANCEL) != PSNRET_NOERROR;
        if (!is_refused)
            EndDialog(window, sheet.state.end_code);
    }
    return 0;
}

void PropertySheet::Open(WindowHandle window)
{
    // Set before the page is created, so that the page procedure can reach the state from its
    // first message on.
    SetWindowUserData(window, &state);
    page_window_ = CreateDialogIndirectParam(LoadDialogTemplate(page_->instance, page_->template_id).value(),
                                             window, GetPageRect(window), page_->procedure, ToLParam(page_));
    // Comes after the page exists, so that a `WM_SIZE` from going full screen can fit the page to
    // the new size.
    SHInitDialog(window, SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN);
    Notify(PSN_SETACTIVE);
}

// Sending waits for the page's answer, so the header can live on the stack.
LResult PropertySheet::Notify(int code) const
{
    NotifyHeader header{GetParent(page_window_), 0, code};
    return SendMessage(page_window_, WM_NOTIFY, 0, ToLParam(&header));
}

} // namespace orvane::test
