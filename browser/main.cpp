#include "browser/program.h"
#include "platform/base/scope_guard.h"
#include "platform/system/device.h"
#include "platform/window/screen.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace orvane::platform;

    const DeviceConfig config = DeviceConfig::FromEnvironment();
    // The device is this program's from before its settings are read until after they are written.
    if (const auto failure = MakeDeviceFolders(config))
        return orvane::browser::ShowStartFailure(*failure);
    if (const auto status = orvane::browser::ClaimSingleInstance(config.root))
        return *status;
    if (const auto failure = StartDevice(config))
        return orvane::browser::ShowStartFailure(*failure);
    const ScopeGuard stop_device(StopDevice);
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
