#include "platform/display/lost_display.h"

#include "platform/system/device.h"
#include "platform/system/registry.h"

#include <cstdlib>
#include <unistd.h>

// Last: Xlib defines macros, such as Success, that our headers use as names.
#include <X11/Xlib.h>

namespace orvane::platform {
namespace {

/// Xlib calls exit() as soon as this returns, so it never does.
[[noreturn]] int OnLostDisplay(::Display* /*display*/)
{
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
