/*
 * Answers where windows are and how they are related, and moves, shows, hides and enables them.
 * Each call looks its handle up anew, and an unknown handle gives an empty answer or does nothing.
 * Changes update the `Window` record and invalidate the affected screen area before any message is
 * sent, since a handler may destroy the window.
 */
#include "platform/window/detail/window_system.h"
#include "platform/window/messages.h"
#include "platform/window/paint.h"
#include "platform/window/window.h"

namespace orvane::platform {

using detail::FindWindowRecord;
using detail::GetWindowSystem;
using detail::Window;

WindowHandle GetParent(WindowHandle handle)
{
    const Window* window = FindWindowRecord(handle);
    if (!window)
        return {};
    // A top-level window has no parent and answers with its owner, which may be null. `IsChild`
    // doesn't follow owners.
    return window->parent ? window->parent->handle : window->owner;
}

bool IsChild(WindowHandle parent, WindowHandle handle)
{
    for (const Window* window = FindWindowRecord(handle); window && window->parent; window = window->parent) {
        if (window->parent->handle == parent)
            return true;
    }
    return false;
}

std::vector<WindowHandle> GetChildWindows(WindowHandle handle)
{
    const Window* window = FindWindowRecord(handle);
    std::vector<WindowHandle> handles;
    // A null handle lists the top-level windows, while the handle of a destroyed window gives an
    // empty list.
    if (window || !handle) {
        for (const Window* child : window ? window->children : GetWindowSystem().windows.GetTopLevel())
            handles.push_back(child->handle);
    }
    return handles;
}

WindowHandle GetDlgItem(WindowHandle parent, int id)
{
    if (const Window* window = FindWindowRecord(parent)) {
        for (const Window* child : window->children) {
            if (child->id == id)
                return child->handle;
        }
    }
    return {};
}

Rect GetClientRect(WindowHandle window)
{
    // The client area is the whole window, so both share one origin and the conversions below need
    // only the window's corner.
    return Rect::OfSize(GetWindowRect(window).GetSize());
}

Rect GetWindowRect(WindowHandle handle)
{
    const Window* window = FindWindowRecord(handle);
    return window ? window->GetScreenRect() : Rect{};
}

Point ClientToScreen(WindowHandle window, Point point)
{
    return point + GetWindowRect(window).TopLeft();
}

Point ScreenToClient(WindowHandle window, Point point)
{
    return point - GetWindowRect(window).TopLeft();
}

void SetWindowPos(WindowHandle handle, const Rect& rect, std::uint32_t flags)
{
    Window* window = FindWindowRecord(handle);
    if (!window)
        return;
    detail::WindowTree& windows = GetWindowSystem().windows;
    const Rect before = window->rect;
    const Point origin = (flags & SWP_NOMOVE ? before : rect).TopLeft();
    const Size wanted = (flags & SWP_NOSIZE ? before : rect).GetSize();
    // Negative sizes become zero: a width of -5 is stored as 0.
    const Size size{std::max(wanted.width, 0), std::max(wanted.height, 0)};

    // Comes before the early return, so a call that changes neither place nor size can still raise
    // the window.
    if (!(flags & SWP_NOZORDER))
        windows.Raise(*window);
    if (Rect::At(origin, size) == before && !(flags & SWP_FRAMECHANGED))
        return;
    // Kept before `rect` changes, because what lay beneath the old place must be repainted as well
    // as the new place.
    const Rect uncovered = window->GetScreenRect();
    window->rect = Rect::At(origin, size);
    if (window->IsVisible()) {
        windows.InvalidateScreen(uncovered);
        windows.Invalidate(*window, window->GetScreenRect(), true);
    }
    // From here on only the handle and local values are used; a `WM_MOVE` handler may have
    // destroyed the window.
    if (origin != before.TopLeft())
        SendMessage(handle, WM_MOVE, 0, ToLParam(origin));
    if (size != before.GetSize())
        SendMessage(handle, WM_SIZE, SIZE_RESTORED, ToLParam(size));
}

void MoveWindow(WindowHandle window, const Rect& rect)
{
    SetWindowPos(window, rect, SWP_NOZORDER);
}

void ShowWindow(WindowHandle handle, ShowCommand command)
{
    Window* window = FindWindowRecord(handle);
    // Nothing to do when the window already is as asked. Any command other than `SW_SHOW` hides.
    if (!window || window->IsShown() == (command == SW_SHOW))
        return;
    if (command == SW_SHOW) {
        window->style |= WS_VISIBLE;
        InvalidateRect(handle, {}, Erase::Yes);
        if (!window->parent)
            detail::Activate(handle);
        return;
    }
    // Must come before the style is cleared, as `IsVisible` would be false afterwards and the area
    // would not be repainted.
    if (window->IsVisible())
        GetWindowSystem().windows.InvalidateScreen(window->GetScreenRect());
    window->style &= ~WS_VISIBLE;
    detail::Withdraw(handle);
}

bool IsWindowVisible(WindowHandle handle)
{
    const Window* window = FindWindowRecord(handle);
    return window && window->IsVisible();
}

void EnableWindow(WindowHandle handle, bool enable)
{
    Window* window = FindWindowRecord(handle);
    if (!window || window->IsEnabled() == enable)
        return;
    // Flipping the bit is enough, because the state is known to differ here.
    window->style ^= WS_DISABLED;
    // Only a child gives up the focus and the capture; a disabled top-level window stays active.
    if (!enable && window->parent)
        detail::Withdraw(handle);
    SendMessage(handle, WM_ENABLE, enable);
}

bool IsWindowEnabled(WindowHandle handle)
{
    const Window* window = FindWindowRecord(handle);
    return window && window->IsEnabled();
}

} // namespace orvane::platform
