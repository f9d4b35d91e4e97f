#include "platform/system/module.h"
#include "platform/system/programs.h"
#include "platform/system/registry.h"
#include "tests/support/platform/test_device.h"

#include <gmock/gmock.h>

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
    EXPECT_EQ(GetModuleHandle(u"counter.dll").GetProcAddress<int()>("Count")(), 2);

    module = {};
    EXPECT_FALSE(GetModuleHandle(u"Counter.dll"));
    EXPECT_EQ(LoadLibrary(u"\\Windows\\Counter.dll")->GetProcAddress<int()>("Count")(), 1);
}

TEST(Programs, GetTheirArgumentsUntouchedByAnyShell)
{
    test::TestDevice device;
    EXPECT_EQ(ShellExecute(u"http://example.org/"), ErrorCode::FileNotFound);
    device.RecordProgram(DesktopProgram::Browser);

    ASSERT_EQ(ShellExecute(u"http://example.org/?a=$(id) \"b\";c"), ErrorCode::Success);
    EXPECT_THAT(device.TakeProgramRun(DesktopProgram::Browser),
                Optional(ElementsAre("http://example.org/?a=$(id) \"b\";c")));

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
    set_camera(u"sh -c \"exit $0\"");
    EXPECT_EQ(RunProgram(DesktopProgram::Camera, {"3"}, [] { return true; }).value_or(-1), 3);
    set_camera(u"sleep");
    EXPECT_EQ(RunProgram(DesktopProgram::Camera, {"2"}, [] { return false; }).error(), ErrorCode::Cancelled);
    set_camera(u"no-such-program");
    EXPECT_FALSE(HasProgram(DesktopProgram::Camera));
    EXPECT_EQ(CreateProcess(u"\\Windows\\None.exe", u""), ErrorCode::FileNotFound);
}

} // namespace
} // namespace orvane::platform
