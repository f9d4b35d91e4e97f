/*
 * Tracks the active window, the focus and the capture as handles in the shared `WindowSystem`.
 * Showing, hiding or focusing a window can lead to `ChangeActive`, which sends the activation
 * messages and then has `MoveFocus` put the focus inside the new active window. A change is stored
 * before its messages go out, so handlers see the new state and may change it again; these two
 * functions therefore look at the state once more after sending.
 */
#include "platform/window/detail/other_programs.h"
#include "platform/window/detail/window_system.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

namespace orvane::platform {

using detail::FindWindowRecord;
using detail::GetWindowSystem;
using detail::Window;
using detail::WindowSystem;

namespace {

bool IsWithin(WindowHandle window, WindowHandle ancestor)
{
    return window == ancestor || IsChild(ancestor, window);
}

WindowHandle IfAlive(WindowHandle window)
{
    // A stored handle can outlive its window; the getters then answer null.
    return IsWindow(window) ? window : WindowHandle{};
}

void SendActivation(WindowHandle window, bool is_active, WindowHandle other)
{
    SendMessage(window, WM_NCACTIVATE, is_active);
    SendMessage(window, WM_ACTIVATE, is_active ? WA_ACTIVE : WA_INACTIVE, ToLParam(other));
}

void MoveFocus(WindowHandle to)
{
    WindowSystem& system = GetWindowSystem();
    const WindowHandle from = std::exchange(system.focus, to);
    // Recorded even when the focus stays where it is, so that `ChangeActive` can return to this
    // window later.
    if (Window* window = FindWindowRecord(to))
        window->GetTopLevel().last_focus = to;
    if (from == to)
        return;
    SendMessage(from, WM_KILLFOCUS, ToLParam(to));
    // A `WM_KILLFOCUS` handler may have moved the focus on, and then `to` must not be told that it
    // has it.
    if (system.focus == to)
        SendMessage(to, WM_SETFOCUS, ToLParam(from));
}

bool CanActivate(const Window& top_level)
{
    return !(top_level.ex_style & WS_EX_NOACTIVATE) && !top_level.is_dying;
}

void ChangeActive(WindowHandle to)
{
    WindowSystem& system = GetWindowSystem();
    const WindowHandle from = std::exchange(system.active, to);
    if (system.capture && !IsWithin(system.capture, to))
        ReleaseCapture();
    SendActivation(from, false, to);
    SendActivation(to, true, from);
    // Skipped when a handler has activated another window or already put the focus inside `to`.
    // With a null `to`, this clears the focus.
    if (system.active == to && !IsWithin(system.focus, to)) {
        const Window* window = FindWindowRecord(to);
        MoveFocus(window && IsWindowVisible(window->last_focus) ? window->last_focus : to);
    }
}

WindowHandle FindNextToActivate(WindowHandle leaving)
{
    WindowHandle topmost;
    // The list runs from bottom to top, so the last match wins: with A, B and C all eligible and C
    // leaving, the answer is B.
    for (const Window* window : GetWindowSystem().windows.GetTopLevel()) {
        if (window->handle != leaving && window->IsShown() && CanActivate(*window))
            topmost = window->handle;
    }
    return topmost;
}

} // namespace

void detail::Activate(WindowHandle handle)
{
    Window* window = FindWindowRecord(handle);
    if (!window || !CanActivate(window->GetTopLevel()) || window->GetTopLevel().handle == GetActiveWindow())
        return;
    GetWindowSystem().windows.Raise(window->GetTopLevel());
    ChangeActive(window->GetTopLevel().handle);
}

void detail::SetInForeground(bool in_foreground)
{
    WindowSystem& system = GetWindowSystem();
    if (std::exchange(system.is_in_foreground, in_foreground) != in_foreground)
        SendActivation(system.active, in_foreground, {});
}

void detail::Withdraw(WindowHandle window)
{
    const WindowSystem& system = GetWindowSystem();
    if (IsWithin(system.capture, window))
        ReleaseCapture();
    // `ChangeActive` takes the focus along. When the window isn't the active one, a focus inside
    // it goes to its parent instead.
    if (system.active == window)
        ChangeActive(FindNextToActivate(window));
    else if (IsWithin(system.focus, window))
        MoveFocus(GetParent(window));
}

WindowHandle SetFocus(WindowHandle window)
{
    // Read first, because `Activate` can already move the focus to the window remembered in
    // `last_focus`.
    const WindowHandle previous = GetFocus();
    if (window && !IsWindowEnabled(window))
        return previous;
    if (IsWindowVisible(window))
        detail::Activate(window);
    MoveFocus(window);
    return previous;
}

WindowHandle GetFocus()
{
    return IfAlive(GetWindowSystem().focus);
}

WindowHandle SetCapture(WindowHandle window)
{
    // Replaced before the message is sent, so a handler that calls `GetCapture` gets the new
    // window.
    const WindowHandle previous = IfAlive(std::exchange(GetWindowSystem().capture, window));
    if (previous != window)
        SendMessage(previous, WM_CAPTURECHANGED, 0, ToLParam(window));
    return previous;
}

WindowHandle GetCapture()
{
    return IfAlive(GetWindowSystem().capture);
}

void ReleaseCapture()
{
    SetCapture({});
}

bool SetForegroundWindow(WindowHandle window)
{
    if (!IsWindow(window))
        return detail::RaiseOtherProgramsWindow(window);
    detail::Activate(window);
    GetWindowSystem().display->Raise();
    return true;
}

WindowHandle GetActiveWindow()
{
    return IfAlive(GetWindowSystem().active);
}

WindowHandle GetForegroundWindow()
{
    return GetWindowSystem().is_in_foreground ? GetActiveWindow() : WindowHandle{};
}

} // namespace orvane::platform
