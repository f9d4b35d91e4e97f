/*
 * Loads modules and starts programs by their device names, and checks what reaches the other side.
 * A test either records a program's arguments through the device or puts a command of its own in
 * the registry key for programs. Recorded runs are taken after the call that caused them.
 */
#include "platform/files/desktop.h"
#include "platform/system/module.h"
#include "platform/system/programs.h"
#include "platform/system/registry.h"
#include "platform/text/convert.h"
#include "tests/support/platform/test_device.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <thread>

namespace orvane::platform {
namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(Modules, AreFoundByTheirDeviceNameAndUnloadedWithTheLastReference)
{
    test::TestDevice device;
    device.InstallModule("counter", u"Counter.dll");
    device.WriteFile(u"\\Windows\\Broken.dll", "not a module");
    EXPECT_EQ(LoadLibrary(u"Missing").error(), ErrorCode::ModuleNotFound);
    EXPECT_EQ(LoadLibrary(u"Broken").error(), ErrorCode::BadFormat);
    EXPECT_FALSE(GetModuleHandle(u"Counter.dll"));

    Module module = LoadLibrary(u"COUNTER").value_or({});
    ASSERT_TRUE(module);
    EXPECT_EQ(module.GetProcAddress<int()>("Missing"), nullptr);
    EXPECT_EQ(module.GetProcAddress<int()>("Count")(), 1);
    // The module counts its own calls, so 2 shows that this handle reaches the copy already
    // loaded. The handle is a temporary and holds no reference past this line.
    EXPECT_EQ(GetModuleHandle(u"counter.dll").GetProcAddress<int()>("Count")(), 2);

    module = {};
    EXPECT_FALSE(GetModuleHandle(u"Counter.dll"));
    // The count starts at 1 again, which shows that the module's data went away with the last
    // reference.
    EXPECT_EQ(LoadLibrary(u"\\Windows\\Counter.dll")->GetProcAddress<int()>("Count")(), 1);
}

TEST(Programs, GetTheirArgumentsUntouchedByAnyShell)
{
    test::TestDevice device;
    EXPECT_EQ(ShellExecute(u"http://example.org/"), ErrorCode::FileNotFound);
    device.RecordProgram(DesktopProgram::Browser);

    // A shell would run the part in $( ), strip the quotes and end the command at the semicolon.
    // The whole text must arrive as one argument instead.
    ASSERT_EQ(ShellExecute(u"http://example.org/?a=$(id) \"b\";c"), ErrorCode::Success);
    EXPECT_THAT(device.TakeProgramRun(DesktopProgram::Browser),
                Optional(ElementsAre("http://example.org/?a=$(id) \"b\";c")));

    // The name begins with a dash, which a program could take for an option. Passing the full
    // desktop path prevents that, and the lower case folder in the call must still find the file.
    device.WriteFile(u"\\Temp\\-page.html", "");
    ASSERT_EQ(ShellExecute(u"\\temp\\-page.html"), ErrorCode::Success);
    EXPECT_THAT(device.TakeProgramRun(DesktopProgram::Browser),
                Optional(ElementsAre(device.DesktopPath(u"\\Temp\\-page.html"))));
    EXPECT_NE(ShellExecute(u"--new-window"), ErrorCode::Success);
}

TEST(Programs, CanBeWaitedForOrLeftRunning)
{
    const test::TestDevice device;
    const auto set_camera = [](std::u16string_view command) {
        RegistrySetString(RegRoot::LocalMachine, kProgramsKey, u"Camera", command);
    };
    // With -c, sh takes the next argument as $0, so the added "3" becomes the exit code. This also
    // needs the quoted part of the command to stay one word.
    set_camera(u"sh -c \"exit $0\"");
    EXPECT_EQ(RunProgram(DesktopProgram::Camera, {"3"}, [] { return true; }).value_or(-1), 3);
    set_camera(u"sleep");
    // The callback says whether to go on waiting; false ends the wait with Cancelled before the
    // two seconds are over.
    EXPECT_EQ(RunProgram(DesktopProgram::Camera, {"2"}, [] { return false; }).error(), ErrorCode::Cancelled);
    set_camera(u"no-such-program");
    EXPECT_FALSE(HasProgram(DesktopProgram::Camera));
    EXPECT_EQ(CreateProcess(u"\\Windows\\None.exe", u""), ErrorCode::FileNotFound);
}

TEST(Programs, GetTheWallpaperAsTheyExpectIt)
{
    test::TestDevice device;
    device.WriteFile(u"\\Windows\\My wall.jpg", "");
    EXPECT_EQ(SetDesktopWallpaper(u"\\Windows\\My wall.jpg"), ErrorCode::FileNotFound);

    device.RecordProgram(DesktopProgram::Wallpaper);
    ASSERT_EQ(SetDesktopWallpaper(u"\\Windows\\My wall.jpg"), ErrorCode::Success);
    const std::string file = device.DesktopPath(u"\\Windows\\My wall.jpg").string();
    EXPECT_THAT(device.TakeProgramRun(DesktopProgram::Wallpaper), Optional(ElementsAre(file)));

    // One that stands in for the desktop's own, which takes keys and an address.
    const std::filesystem::path gsettings = device.Folder() / "gsettings";
    const std::filesystem::path log = device.Folder() / "gsettings.log";
    device.WriteFile(u"\\gsettings.sh", "#!/bin/sh\necho \"$@\" >> '" + log.string() + "'\n");
    // The copy bears the name of the desktop's own tool. The recorded program above got a bare
    // path, while this one must get a key and an address.
    std::filesystem::copy_file(device.DesktopPath(u"\\gsettings.sh"), gsettings);
    std::filesystem::permissions(gsettings, std::filesystem::perms::owner_all);
    RegistrySetString(RegRoot::LocalMachine, kProgramsKey, u"Wallpaper", FromUtf8(gsettings.string()));
    ASSERT_EQ(SetDesktopWallpaper(u"\\Windows\\My wall.jpg"), ErrorCode::Success);
    std::string address = "file://" + file;
    // Replaces the first space only, so the rest of the path, including the device's folder, must
    // have none.
    address.replace(address.find(' '), 1, "%20");
    std::vector<std::string> lines;
    // The two runs may still be going when the call returns, so the log is read again for up to
    // 1000 times 5 ms, and from its start each time.
    for (int attempt = 0; attempt < 1000 && lines.size() < 2; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::istringstream logged(ReadDesktopFile(log.string()).value_or(""));
        lines.clear();
        for (std::string line; std::getline(logged, line);)
            lines.push_back(line);
    }
    // The two runs may end in either order.
    EXPECT_THAT(
        lines, testing::UnorderedElementsAre("set org.gnome.desktop.background picture-uri " + address,
                                             "set org.gnome.desktop.background picture-uri-dark " + address));
}

} // namespace
} // namespace orvane::platform
