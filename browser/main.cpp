#include "browser/program.h"
#include "platform/base/scope_guard.h"
#include "platform/system/device.h"
#include "platform/window/screen.h"

int main(int argc, char** argv)
{
    using namespace orvane::platform;

    if (const auto failure = StartDevice(DeviceConfig::FromEnvironment()))
        return ReportStartFailure(*failure);
    const ScopeGuard stop_device(StopDevice);
    if (const auto failure = OpenScreen())
        return ReportStartFailure(*failure);
    const ScopeGuard close_screen(CloseScreen);
    return orvane::browser::WinMain(argc > 1 ? MapCommandLinePath(argv[1]) : u"");
}
