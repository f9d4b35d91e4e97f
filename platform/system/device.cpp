/*
 * Starts and stops the device: its folders, registry, mounts and memory budget. The registry and
 * the mount table are single lasting objects that a start fills and a stop empties, and the
 * running configuration is kept in the mount table. A start stops the earlier device first, and
 * each step that can fail ends it with one line of text for the user.
 */
#include "platform/system/device.h"

#include "platform/base/lasting.h"
#include "platform/files/desktop.h"
#include "platform/files/mounts.h"
#include "platform/system/error_text.h"
#include "platform/system/memory.h"
#include "platform/system/programs.h"
#include "platform/system/registry_store.h"
#include "platform/text/convert.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace orvane::platform {
namespace {

// The values that the registry begins with, in the format of its own file. They are parsed at each
// start and handed to the store along with the user's file.
constexpr std::string_view kRegistryDefaults = R"(
[HKCR]

[HKCU\ControlPanel\Backlight]
BatteryTimeout = 60
ACTimeout = 600

[HKCU\ControlPanel\Power]
Display = 60

[HKCU\ControlPanel\ScreenSaver]
Mode = 0

[HKLM\System\CurrentControlSet\Control\Power\Timeouts]
ACUserIdle = 600
ACSystemIdle = 600
ACSuspend = 600
BattUserIdle = 60
BattSystemIdle = 180
BattSuspend = 180

[HKLM\System\GDI\Rotation]
Angle = 0

[HKLM\System\State\Connections]
Count = 1

[HKLM\Software\TALVO\Orvane\Desktop\Programs]
Browser = "xdg-open"
Mail = "xdg-email"
Wallpaper = "gsettings"

[HKLM\Software\TALVO\Orvane\Desktop\Messaging\Accounts]
ActiveSync = "xdg-email"
MMS = ""
SMS = ""
)";

std::string DescribeFailure(std::string_view what, const std::string& path, ErrorCode error)
{
    return std::string(what) + " " + path + ": " + ToUtf8(GetSystemMessage(error));
}

ErrorCode OpenRegistry(const std::string& file)
{
    RegTree defaults;
    ParseRegistry(kRegistryDefaults, defaults);
    auto& store = Lasting<RegistryStore>();
    const ErrorCode error = store.Open(file, defaults);
    // Whether there is a camera program depends on the desktop, so this default is worked out at
    // the start and cannot be part of the fixed text.
    if (error == ErrorCode::Success)
        store.AddDefault(u"HKLM\\System\\State\\Hardware", u"Camera",
                         RegValue::Dword(HasProgram(DesktopProgram::Camera)));
    return error;
}

std::uint64_t ReadMemoryBudget()
{
    constexpr std::uint64_t kLeastMebibytes = 16;
    const auto mebibytes =
        RegistryGetDword(RegRoot::LocalMachine, u"Software\\TALVO\\Orvane\\Desktop", u"PictureMemory");
    // The setting counts in mebibytes: 64 gives 67108864 bytes, and 4 is raised to 16. It is
    // widened to 64 bits before the shift, which would overflow 32 bits from 4096 on.
    return mebibytes ? std::max<std::uint64_t>(*mebibytes, kLeastMebibytes) << 20 : kDefaultMemoryBudget;
}

} // namespace

std::optional<std::string> MakeDeviceFolders(const DeviceConfig& config)
{
    std::vector<std::string> folders = {config.root, GetDesktopParent(config.registry_file),
                                        config.image_cache};
    for (const std::string_view name : {"Windows", "Temp", "Program Files"})
        folders.push_back(JoinDesktopPath(config.root, name));
    // A documents folder that the configuration names belongs to the user and is not made here.
    if (config.documents.empty())
        folders.push_back(JoinDesktopPath(config.root, "My Documents"));
    for (const std::string& folder : folders) {
        // The first failure ends the loop; folders made before it stay.
        if (const ErrorCode error = MakePrivateFolders(folder); error != ErrorCode::Success)
            return DescribeFailure("cannot write the device folder", folder, error);
    }
    return std::nullopt;
}

std::optional<std::string> StartDevice(const DeviceConfig& config)
{
    // Saves and closes the registry of a device that still runs, before the store is opened on
    // another file.
    StopDevice();
    // A peer that hangs up and a file that outgrows its limit are errors of the call, not the program's end.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    if (auto failure = MakeDeviceFolders(config))
        return failure;
    if (const ErrorCode error = OpenRegistry(config.registry_file); error != ErrorCode::Success)
        return DescribeFailure("cannot read the settings in", config.registry_file, error);
    Lasting<MountTable>().Reset(config);
    // Reads a registry value, so it has to come after the registry is open.
    SetMemoryBudget(ReadMemoryBudget());
    return std::nullopt;
}

void StopDevice()
{
    // A failed save is reported, but the rest of the stop goes on. The message needs the
    // configuration, which the reset of the mount table below clears.
    if (const ErrorCode error = Lasting<RegistryStore>().Close(); error != ErrorCode::Success)
        ReportStartFailure(
            DescribeFailure("cannot save the settings in", GetDeviceConfig().registry_file, error));
    Lasting<MountTable>().Reset({});
    SetMemoryBudget(kDefaultMemoryBudget);
}

DeviceConfig GetDeviceConfig()
{
    return Lasting<MountTable>().GetConfig();
}

int ReportStartFailure(std::string_view reason)
{
    // The length is passed along because a string view need not end with a null character.
    std::fprintf(stderr, "orvane: %.*s\n", static_cast<int>(reason.size()), reason.data());
    return EXIT_FAILURE;
}

} // namespace orvane::platform
