/*
 * Collects what is invalid in each window and has it repainted through `WM_PAINT`. Drawing goes
 * straight to the screen's bitmap, clipped to the window's visible pixels, and is marked as
 * changed there; `PresentScreen` shows it later. While `paint_nesting` is above zero nothing is
 * presented, so `UpdateWindow` shows a window and its children in one go.
 */
#include "platform/window/paint.h"

#include "platform/window/detail/window_system.h"
#include "platform/window/messages.h"

namespace orvane::platform {

using detail::FindWindowRecord;
using detail::GetWindowSystem;
using detail::Window;

namespace {

/// In the middle of painting the screen is half done, and whoever started it shows it.
void PresentUnlessPainting()
{
    if (GetWindowSystem().paint_nesting == 0)
        detail::PresentScreen();
}

void PaintWithChildren(WindowHandle handle)
{
    if (!GetUpdateRect(handle).IsEmpty())
        SendMessage(handle, WM_PAINT);
    // These are handles, not pointers: a child that an earlier handler destroyed has an empty
    // update rectangle and gets no message.
    for (const WindowHandle child : GetChildWindows(handle))
        PaintWithChildren(child);
}

} // namespace

WindowDC::WindowDC(WindowHandle window) : DeviceContext(GetWindowSystem().screen.GetBitmap()), window_(window)
{
}

WindowDC::~WindowDC()
{
    if (has_drawn_)
        PresentUnlessPainting();
}

WindowDC::operator bool() const
{
    return !window_ || IsWindow(window_);
}

void WindowDC::OnDrawn(const Rect& area, bool is_frame)
{
    GetWindowSystem().screen.MarkChanged(area);
    has_drawn_ = true;
    if (is_frame)
        PresentUnlessPainting();
}

Point WindowDC::GetDeviceOrigin() const
{
    return GetWindowRect(window_).TopLeft();
}

void WindowDC::LimitToVisible(Region& pixels) const
{
    if (!window_)
        return;
    const Window* window = FindWindowRecord(window_);
    // A destroyed window leaves an empty region, which clips everything away.
    pixels.Intersect(window ? GetWindowSystem().windows.GetVisibleRegion(*window) : Region{});
}

// The update rectangle is taken before the body clears `invalid`; afterwards it would be empty.
PaintDC::PaintDC(WindowHandle handle) : WindowDC(handle), paint_rect_(GetUpdateRect(handle))
{
    ++GetWindowSystem().paints_begun;
    if (Window* window = FindWindowRecord(handle)) {
        window->invalid = {};
        // The flag is cleared before sending, and `window` isn't used afterwards, as the handler
        // may destroy it.
        if (std::exchange(window->needs_erase, false))
            SendMessage(handle, WM_ERASEBKGND, ToLParam(static_cast<DeviceContext*>(this)));
    }
}

void PaintDC::OnDrawn(const Rect& area, bool /*is_frame*/)
{
    // `has_drawn_` stays false, so the base destructor doesn't present either.
    GetWindowSystem().screen.MarkChanged(area);
}

void PaintDC::LimitToVisible(Region& pixels) const
{
    // The paint rectangle is in client coordinates and `pixels` in the screen's: (5, 5) in a
    // window at (100, 40) becomes (105, 45).
    pixels.Intersect(paint_rect_.Offset(GetDeviceOrigin()));
    WindowDC::LimitToVisible(pixels);
}

void InvalidateRect(WindowHandle handle, std::optional<Rect> rect, Erase erase)
{
    if (Window* window = FindWindowRecord(handle)) {
        const Rect whole = window->GetScreenRect();
        const Rect area = rect ? rect->Offset(whole.TopLeft()) : whole;
        GetWindowSystem().windows.Invalidate(*window, area, erase == Erase::Yes);
    }
}

void ValidateRect(WindowHandle handle, std::optional<Rect> rect)
{
    if (Window* window = FindWindowRecord(handle))
        window->invalid.Subtract(rect.value_or(window->invalid.GetBounds()));
}

Rect GetUpdateRect(WindowHandle handle)
{
    const Window* window = FindWindowRecord(handle);
    // A hidden window reports nothing to paint, but its invalid region is kept.
    if (!window || !window->IsVisible())
        return {};
    return window->invalid.GetBounds().Intersection(GetClientRect(handle));
}

void UpdateWindow(WindowHandle window)
{
    if (!IsWindowVisible(window))
        return;
    // A count rather than a flag, because a `WM_PAINT` handler may call `UpdateWindow` itself;
    // only the outermost call presents.
    ++GetWindowSystem().paint_nesting;
    PaintWithChildren(window);
    --GetWindowSystem().paint_nesting;
    PresentUnlessPainting();
}

} // namespace orvane::platform
