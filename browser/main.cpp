#include "platform/base/scope_guard.h"
#include "platform/system/device.h"
#include "platform/window/messages.h"
#include "platform/window/metrics.h"
#include "platform/window/queue.h"
#include "platform/window/screen.h"
#include "platform/window/window.h"

namespace {

using namespace orvane::platform;

constexpr char16_t kWindowClass[] = u"TALVO_ORVANE";

LResult EmptyScreenProc(WindowHandle window, MessageId message, WParam wparam, LParam lparam)
{
    if (message == WM_DESTROY)
        PostQuitMessage();
    return DefWindowProc(window, message, wparam, lparam);
}

int ShowEmptyScreen()
{
    if (const WindowHandle running = FindWindow(kWindowClass)) {
        SetForegroundWindow(running);
        return -1;
    }
    RegisterClass({.name = kWindowClass,
                   .procedure = EmptyScreenProc,
                   .background = CreateSolidBrush(GetSysColor(COLOR_BACKGROUND))});
    CreateWindowEx({.class_name = kWindowClass, .text = u"Orvane", .style = WS_VISIBLE});
    for (Message message; GetMessage(message);)
        DispatchMessage(message);
    return 0;
}

} // namespace

int main()
{
    if (const auto failure = StartDevice(DeviceConfig::FromEnvironment()))
        return ReportStartFailure(*failure);
    const ScopeGuard stop_device(StopDevice);
    if (const auto failure = OpenScreen())
        return ReportStartFailure(*failure);
    const ScopeGuard close_screen(CloseScreen);
    return ShowEmptyScreen();
}
