/*
 * Shows the contacts in a modal dialog and returns the one picked. The state lives on the stack of
 * ChooseContact and travels as the dialog's parameter into the window's user data, where the
 * dialog procedure finds it for later messages. The rows hold only indexes into the contacts and
 * ask for their names when they need them, so the vector must keep its order while the dialog is
 * open.
 */
#include "platform/dialogs/contact_chooser.h"

#include "platform/controls/button.h"
#include "platform/controls/list_view.h"
#include "platform/controls/static_text.h"
#include "platform/dialogs/dialog.h"
#include "platform/window/messages.h"
#include "platform/window/metrics.h"
#include "platform/window/window.h"

namespace orvane::platform {

namespace {

constexpr int IDC_CONTACT_TITLE = 100;
constexpr int IDC_CONTACT_LIST = 101;

// In border units.
constexpr int kMargin = 8;
constexpr int kTitleHeight = 24;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 28;

struct Chooser {
    std::vector<Contact> contacts;
    std::optional<std::size_t> chosen;
};

// Works from the bottom up for the buttons and gives the list what remains. With one pixel to a
// border unit and a client area of 320 by 400, Cancel spans 216 to 312 across, OK 112 to 208, both
// start at 364, and the list runs from 40 down to 356.
void LayOut(WindowHandle dialog)
{
    const Rect client = GetClientRect(dialog);
    const int margin = BorderUnits(kMargin);
    const int title = BorderUnits(kTitleHeight);
    const Size button{BorderUnits(kButtonWidth), BorderUnits(kButtonHeight)};
    const int buttons_top = client.bottom - margin - button.height;
    MoveWindow(GetDlgItem(dialog, IDC_CONTACT_TITLE), {client.left + margin, client.top + margin,
                                                       client.right - margin, client.top + margin + title});
    MoveWindow(GetDlgItem(dialog, IDC_CONTACT_LIST), {client.left + margin, client.top + 2 * margin + title,
                                                      client.right - margin, buttons_top - margin});
    MoveWindow(GetDlgItem(dialog, IDOK),
               Rect::At({client.right - 2 * (margin + button.width), buttons_top}, button));
    MoveWindow(GetDlgItem(dialog, IDCANCEL),
               Rect::At({client.right - margin - button.width, buttons_top}, button));
}

void Fill(WindowHandle dialog, const Chooser& chooser)
{
    const auto list = NativeControl::Find<ListViewWindow>(GetDlgItem(dialog, IDC_CONTACT_LIST));
    if (!list)
        return;
    for (std::size_t index = 0; index < chooser.contacts.size(); ++index)
        list->AppendItem(static_cast<LParam>(index));
    // There is a first row to select, since ChooseContact shows no dialog for an empty address
    // book. OK therefore has an answer from the start.
    list->Select(0);
}

void Choose(WindowHandle dialog, Chooser& chooser)
{
    const auto list = NativeControl::Find<ListViewWindow>(GetDlgItem(dialog, IDC_CONTACT_LIST));
    const std::optional<int> row = list ? list->GetSelection() : std::nullopt;
    // Without a selected row OK does nothing, and the dialog stays open.
    if (!row)
        return;
    chooser.chosen = static_cast<std::size_t>(list->GetItemData(*row));
    EndDialog(dialog, IDOK);
}

LResult ChooserProc(WindowHandle dialog, MessageId message, WParam wparam, LParam lparam)
{
    // The pointer has to be stored before it is read below, so that WM_INITDIALOG already finds
    // its chooser.
    if (message == WM_INITDIALOG)
        SetWindowUserData(dialog, PointerFrom<Chooser>(lparam));
    auto* const chooser = static_cast<Chooser*>(GetWindowUserData(dialog));
    if (!chooser)
        return 0;
    switch (message) {
    case WM_INITDIALOG:
        Fill(dialog, *chooser);
        LayOut(dialog);
        // Asks for the focus to go to the first tab stop. That is the list, as the title has no
        // WS_TABSTOP.
        return 1;
    case WM_SIZE:
        LayOut(dialog);
        return 1;
    case WM_NOTIFY: {
        auto& header = *PointerFrom<NotifyHeader>(lparam);
        if (header.code != LVN_GETDISPINFO)
            return 0;
        // The header is the start of the larger structure only for this notification, so the code
        // must be checked before the cast.
        auto& info = reinterpret_cast<ListViewDispInfo&>(header);
        if (info.data >= 0 && static_cast<std::size_t>(info.data) < chooser->contacts.size())
            info.text = chooser->contacts[static_cast<std::size_t>(info.data)].name;
        return 1;
    }
    case WM_COMMAND:
        if (LowWord(wparam) == IDOK)
            Choose(dialog, *chooser);
        else if (LowWord(wparam) == IDCANCEL)
            EndDialog(dialog, IDCANCEL);
        return 1;
    case WM_CLOSE:
        EndDialog(dialog, IDCANCEL);
        return 1;
    default:
        return 0;
    }
}

} // namespace

std::optional<Contact> ChooseContact(WindowHandle owner, const ContactChooserTexts& texts)
{
    Chooser chooser{.contacts = ListContacts()};
    if (chooser.contacts.empty())
        return std::nullopt;
    const DialogTemplate items = {
        {.class_name = kStaticClass, .style = SS_CENTERIMAGE, .id = IDC_CONTACT_TITLE, .text = texts.title},
        {.class_name = kListViewClass, .style = WS_TABSTOP, .id = IDC_CONTACT_LIST},
        {.class_name = kButtonClass, .style = WS_TABSTOP | BS_DEFPUSHBUTTON, .id = IDOK, .text = texts.ok},
        {.class_name = kButtonClass,
         .style = WS_TABSTOP | BS_PUSHBUTTON,
         .id = IDCANCEL,
         .text = texts.cancel},
    };
    // Cancelling, a dialog that could not be made and a loop that ended early all give a code
    // other than IDOK. The second test guards the dereference below.
    if (DialogBoxIndirectParam(items, owner, ChooserProc, ToLParam(&chooser)) != IDOK || !chooser.chosen)
        return std::nullopt;
    return chooser.contacts[*chooser.chosen];
}

} // namespace orvane::platform
