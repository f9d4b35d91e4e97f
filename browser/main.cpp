#include "browser/program.h"
#include "platform/base/scope_guard.h"
#include "platform/system/device.h"
#include "platform/window/screen.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace orvane::platform;

    if (const auto failure = StartDevice(DeviceConfig::FromEnvironment()))
        return ReportStartFailure(*failure);
    const ScopeGuard stop_device(StopDevice);
    if (!orvane::browser::ClaimSingleInstance())
        return orvane::browser::kAlreadyRunning;
    const std::u16string command_line = argc > 1 ? MapCommandLinePath(argv[1]) : u"";
    // A picture takes as long to decode as the window takes to open, so both happen at once.
    const std::optional<Size> screen = GetStartScreenSize();
    auto early = screen ? orvane::browser::StartCommandLinePicture(command_line, *screen) : nullptr;
    if (const auto failure = OpenScreen())
        return ReportStartFailure(*failure);
    const ScopeGuard close_screen(CloseScreen);
    const int status = orvane::browser::WinMain(command_line, std::move(early));
    return WasScreenLost() ? EXIT_FAILURE : status;
}
