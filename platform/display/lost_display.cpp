#include "platform/display/lost_display.h"

#include "platform/system/device.h"
#include "platform/system/registry.h"

#include <atomic>
#include <cstdlib>
#include <unistd.h>

// Last: Xlib defines macros, such as Success, that our headers use as names.
#include <X11/Xlib.h>

namespace orvane::platform {
namespace {

/// Xlib calls exit() as soon as this returns, so it never does. Two threads may find the connection gone at
/// once: the first one ends the program, and the other waits for that.
[[noreturn]] int OnLostDisplay(::Display* /*display*/)
{
    static std::atomic_flag is_ending;
    if (is_ending.test_and_set()) {
        for (;;)
            pause();
    }
    ReportStartFailure("the connection to the display was lost");
    RegFlush();
    _exit(EXIT_FAILURE);
}

} // namespace

void EndProgramWhenX11DisplayIsLost()
{
    XSetIOErrorHandler(OnLostDisplay);
}

} // namespace orvane::platform
