#include "platform/display/lost_display.h"

#include "platform/display/signal_watcher.h"
#include "platform/system/device.h"

#include <atomic>

// Last: Xlib defines macros, such as Success, that our headers use as names.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace orvane::platform {
namespace {

std::atomic<bool> is_display_lost = false;
std::atomic<bool> is_window_gone = false;
std::atomic<::Window> own_window = 0;
XErrorHandler earlier_error_handler = nullptr;

/// Two threads may find the connection gone at once: only the first says so. The calls that follow fail at
/// once, the shutdown's too.
int OnLostDisplay(::Display* /*display*/)
{
    if (!is_display_lost.exchange(true)) {
        ReportStartFailure("the connection to the display was lost");
        AskProgramToEnd();
    }
    return 0;
}

/// In place of Xlib's, which calls exit().
void KeepRunning(::Display* /*display*/, void* /*data*/) {}

/// A window destroyed by someone else shows as errors of the calls about it, which Xlib's own handler would
/// answer with exit().
int OnError(::Display* display, XErrorEvent* error)
{
    const bool is_about_window = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (!is_about_window || error->resourceid != own_window)
        return earlier_error_handler ? earlier_error_handler(display, error) : 0;
    if (!is_window_gone.exchange(true))
        AskProgramToEnd();
    return 0;
}

} // namespace

void EndInOrderWhenX11WindowIsLost(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    own_window = info.info.x11.window;
    XSetIOErrorHandler(OnLostDisplay);
    XSetIOErrorExitHandler(info.info.x11.display, KeepRunning, nullptr);
}

void CatchX11Errors()
{
    // Taken again for a display opened again, it must not come to hand errors on to itself.
    if (const XErrorHandler previous = XSetErrorHandler(OnError); previous != OnError)
        earlier_error_handler = previous;
}

bool WasX11DisplayLost()
{
    return is_display_lost;
}

bool WasX11WindowLost()
{
    return is_display_lost || is_window_gone;
}

} // namespace orvane::platform
