#include "shell/native/property_page.h"

#include "foundation/device/screen_utils.h"
#include "platform/dialogs/dialog.h"
#include "platform/window/queue.h"
#include "shell/native/dialog_base.h"

namespace orvane::shell {

using namespace platform;

namespace {

PropertySheetState* FindSheet(WindowHandle page_window)
{
    return static_cast<PropertySheetState*>(GetWindowUserData(GetParent(page_window)));
}

CDialogBase* FindPage(WindowHandle page_window)
{
    return static_cast<CDialogBase*>(static_cast<CWndBase*>(GetWindowUserData(page_window)));
}

void EnsureInitialized(WindowHandle window)
{
    if (CDialogBase* page = FindPage(window); page && !page->GetHandle())
        page->InitDialog(window);
}

void Activate(WindowHandle window)
{
    if (PropertySheetState* sheet = FindSheet(window); sheet && FindPage(window))
        sheet->active_template_id = FindPage(window)->GetTemplateId();
    EnsureInitialized(window);
    foundation::ShowSip(window, false);
    const WindowHandle title_item = GetDlgItem(GetParent(window), IDC_SHEET_TITLE);
    if (std::u16string title; title_item && SendMessage(window, WM_GETPAGETITLE, 0, ToLParam(&title)))
        SetWindowText(title_item, title);
}

bool OfferCommand(WindowHandle window, int command)
{
    return CWndBase::SubclassProc(window, WM_COMMAND, static_cast<WParam>(command), 0) != 0;
}

void EndSheet(WindowHandle window, int code)
{
    if (PropertySheetState* sheet = FindSheet(window)) {
        sheet->end_code = code;
        sheet->state |= PropertySheetState::kEnded;
    }
}

/// Nothing when the page's own handler is to have the notification too.
std::optional<LResult> OnSheetNotification(WindowHandle window, int code)
{
    switch (code) {
    case PSN_SETACTIVE:
        Activate(window);
        return {};
    case PSN_APPLY:
        if (!OfferCommand(window, IDOK))
            return PSNRET_INVALID_NOCHANGEPAGE;
        EndSheet(window, IDOK);
        return PSNRET_NOERROR;
    case PSN_HELP:
        OfferCommand(window, CMD_HELP);
        return 0;
    case PSN_QUERYCANCEL:
        OfferCommand(window, IDCANCEL);
        EndSheet(window, IDCANCEL);
        return 0;
    default:
        return {};
    }
}

} // namespace

LResult PropPageDialogProc(WindowHandle window, MessageId message, WParam wparam, LParam lparam)
{
    if (lparam != 0 && message == WM_INITDIALOG) {
        SetWindowUserData(window, static_cast<CWndBase*>(PointerFrom<const PropSheetPage>(lparam)->page));
        if (const PropertySheetState* sheet = FindSheet(window); sheet && !sheet->defers_pages)
            EnsureInitialized(window);
        return 1;
    }
    if (message == WM_SIZE)
        EnsureInitialized(window);
    if (lparam != 0 && message == WM_NOTIFY) {
        if (const auto answer = OnSheetNotification(window, PointerFrom<const NotifyHeader>(lparam)->code)) {
            SetDialogResult(window, *answer);
            return *answer;
        }
    }
    return FindPage(window) ? CWndBase::SubclassProc(window, message, wparam, lparam) : 0;
}

} // namespace orvane::shell
