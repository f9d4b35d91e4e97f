/*
 * Runs modal dialogs and gives dialogs their keyboard handling. A modal call disables the other
 * top-level windows, creates the dialog and takes messages until an end code is recorded or the
 * loop has to stop. Each message is first offered to IsDialogMessage, which turns keys into focus
 * moves, clicks and commands; what it declines is dispatched as usual. EndDialog only records the
 * code, so the window lives on until the loop has returned.
 */
#include "platform/dialogs/dialog.h"

#include "platform/controls/button.h"
#include "platform/dialogs/dialog_window.h"
#include "platform/dialogs/menu_bar.h"
#include "platform/window/keys.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"

#include <algorithm>

namespace orvane::platform {
namespace {

// Negative edges count from the right: in a dialog 240 units wide, the button spans 190 to 234.
constexpr Rect kDoneButtonPlace{-50, 4, -6, 28};

// Collects depth first, a parent before its children. A hidden or disabled window is left out with
// everything inside it, because the recursion is skipped too.
void CollectTabStops(WindowHandle parent, std::vector<WindowHandle>& stops)
{
    for (const WindowHandle child : GetChildWindows(parent)) {
        if (!IsWindowVisible(child) || !IsWindowEnabled(child))
            continue;
        if (GetWindowLong(child, GWL_STYLE) & WS_TABSTOP)
            stops.push_back(child);
        CollectTabStops(child, stops);
    }
}

enum class Direction { Forward, Backward };

void MoveFocus(WindowHandle dialog, Direction direction)
{
    std::vector<WindowHandle> stops;
    CollectTabStops(dialog, stops);
    if (direction == Direction::Backward)
        std::ranges::reverse(stops);
    // Rotating puts the stop after the focused one in front and wraps at the end. With A, B, C and
    // the focus on B, forward gives C, A, B; backward starts from C, B, A and gives A, C, B. If no
    // stop has the focus, the list stays as it is and its first entry is taken.
    if (const auto focused = std::ranges::find(stops, GetFocus()); focused != stops.end())
        std::rotate(stops.begin(), focused + 1, stops.end());
    if (!stops.empty())
        SetFocus(stops.front());
}

bool HandleKey(WindowHandle dialog, WindowHandle control, KeyCode key)
{
    SetWindowLong(dialog, GWL_EXSTYLE, GetWindowLong(dialog, GWL_EXSTYLE) | WS_EX_SHOWFOCUS);
    InvalidateRect(control);

    // The control's answer decides who gets arrows and return, whereas tab and escape belong to
    // the dialog regardless. A button that reports DLGC_UNDEFPUSHBUTTON is clicked itself, so that
    // test must precede the general one for IDOK.
    const LResult wants = SendMessage(control, WM_GETDLGCODE);
    const bool is_arrow = key == VK_UP || key == VK_DOWN;
    if (key == VK_TAB)
        MoveFocus(dialog, IsKeyDown(VK_SHIFT) ? Direction::Backward : Direction::Forward);
    else if (is_arrow && !(wants & DLGC_WANTARROWS))
        MoveFocus(dialog, key == VK_UP ? Direction::Backward : Direction::Forward);
    else if (key == VK_ESCAPE)
        SendMessage(dialog, WM_COMMAND, IDCANCEL);
    else if (key == VK_RETURN && (wants & DLGC_UNDEFPUSHBUTTON))
        SendMessage(control, BM_CLICK);
    else if (key == VK_RETURN && !(wants & DLGC_WANTALLKEYS))
        SendMessage(dialog, WM_COMMAND, IDOK);
    else
        return false;
    return true;
}

std::vector<WindowHandle> DisableTopLevelWindows()
{
    std::vector<WindowHandle> windows = GetChildWindows({});
    // Windows that were disabled already are dropped from the list. Otherwise closing a nested
    // dialog would enable the windows that an outer dialog still needs disabled.
    std::erase_if(windows, [](WindowHandle window) { return !IsWindowEnabled(window); });
    for (const WindowHandle window : windows)
        EnableWindow(window, false);
    return windows;
}

int RunModalLoop(WindowHandle window, const DialogWindow& dialog)
{
    Message message;
    // The end code is tested before GetMessage, so a dialog that has ended does not wait for
    // another message.
    while (!dialog.GetEndCode() && IsWindow(window) && GetMessage(message)) {
        if (IsDialogMessage(window, message))
            continue;
        TranslateMessage(message);
        DispatchMessage(message);
    }
    return dialog.GetEndCode().value_or(0);
}

} // namespace

int DialogBoxIndirectParam(const DialogTemplate& items, WindowHandle owner, WindowProcedure procedure,
                           LParam param)
{
    // Must run before the dialog is created, or the dialog would be disabled with the rest.
    const std::vector<WindowHandle> disabled = DisableTopLevelWindows();
    const OwnedWindow window(CreateWindowEx({.class_name = kDialogClass,
                                             .style = WS_POPUP | WS_VISIBLE,
                                             .parent = owner ? owner : GetActiveWindow()}));
    const auto dialog = NativeControl::Find<DialogWindow>(window.get());
    // The focus moves only if the procedure asked for it and has not already placed it inside the
    // dialog.
    if (dialog && dialog->Initialize(items, procedure, param) && !IsChild(window.get(), GetFocus()))
        MoveFocus(window.get(), Direction::Forward);
    // The procedure may have ended the dialog while it was being initialized; the loop then
    // returns that code without taking a message.
    const int code = dialog ? RunModalLoop(window.get(), *dialog) : kDialogFailed;

    // Before the dialog goes, so that the focus has somewhere to return to.
    for (const WindowHandle other : disabled)
        EnableWindow(other, true);
    return code;
}

WindowHandle CreateDialogIndirectParam(const DialogTemplate& items, WindowHandle parent, const Rect& rect,
                                       WindowProcedure procedure, LParam param)
{
    const WindowHandle window = CreateWindowEx(
        {.class_name = kDialogClass, .style = WS_CHILD | WS_VISIBLE, .rect = rect, .parent = parent});
    if (const auto dialog = NativeControl::Find<DialogWindow>(window))
        dialog->Initialize(items, procedure, param);
    return window;
}

bool EndDialog(WindowHandle window, int code)
{
    const auto dialog = NativeControl::Find<DialogWindow>(window);
    // A child dialog is refused, since its loop belongs to the caller and would not look at the
    // end code.
    if (!dialog || (GetWindowLong(window, GWL_STYLE) & WS_CHILD))
        return false;
    dialog->End(code);
    // The loop may be asleep, answering a message from another thread.
    return PostMessage(window, WM_NULL);
}

void SetDialogResult(WindowHandle window, LResult result)
{
    if (const auto dialog = NativeControl::Find<DialogWindow>(window))
        dialog->SetResult(result);
}

bool IsDialogMessage(WindowHandle dialog, const Message& message)
{
    if (message.window != dialog && !IsChild(dialog, message.window))
        return false;
    const auto key = static_cast<KeyCode>(message.wparam);
    // A soft key acts on its release, but the press is swallowed as well, so that neither half is
    // dispatched.
    if (message.message == WM_HOTKEY) {
        if (LowWord(message.lparam) & MOD_KEYUP)
            PressSoftKey(dialog, key);
        return true;
    }
    // A key that is held, perhaps since the screen before, must not answer this one too.
    if (message.message == WM_KEYDOWN && (message.lparam & kKeyRepeatBit) &&
        (key == VK_RETURN || key == VK_ESCAPE))
        return true;
    return message.message == WM_KEYDOWN && HandleKey(dialog, message.window, key);
}

bool SHInitDialog(WindowHandle window, std::uint32_t flags)
{
    const auto dialog = NativeControl::Find<DialogWindow>(window);
    if (!dialog)
        return false;
    if (flags & (SHIDIF_SIZEDLG | SHIDIF_SIZEDLGFULLSCREEN))
        MoveWindow(window, Rect::OfSize(GetScreenSize()));
    // A dialog that already has a control with the id IDOK gets no second one.
    if ((flags & SHIDIF_DONEBUTTON) && !GetDlgItem(window, IDOK))
        dialog->AddItem({kButtonClass, WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, kDoneButtonPlace, u"OK"});
    return true;
}

DialogsSetAside::DialogsSetAside(WindowHandle window) : window_(window)
{
    if (IsWindowEnabled(window))
        return;
    const std::vector<WindowHandle> windows = GetChildWindows({});
    // The windows are listed from bottom to top, so those from this one onwards are the ones that
    // may cover it. If the window is not among them, the range is empty and nothing gets hidden.
    std::copy_if(std::ranges::find(windows, window), windows.end(), std::back_inserter(hidden_),
                 [&](WindowHandle other) { return other != window && IsWindowVisible(other); });
    // Finishes pending painting while the dialogs are still visible, since their picture is to
    // stay on the screen.
    for (const WindowHandle other : hidden_)
        UpdateWindow(other);
    EnableWindow(window, HasAny());
    for (const WindowHandle other : hidden_)
        ShowWindow(other, SW_HIDE);
}

DialogsSetAside::~DialogsSetAside()
{
    // Undoes only what the constructor did: a window that was enabled from the start, or that
    // nothing covered, keeps its state.
    if (HasAny())
        EnableWindow(window_, false);
    for (const WindowHandle other : hidden_)
        ShowWindow(other, SW_SHOW);
}

} // namespace orvane::platform
