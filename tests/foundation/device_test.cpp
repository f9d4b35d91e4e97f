/*
 * Tests the code that deals with the device itself: message pumping, screen rotation, input panel,
 * beaming, tilt sensor and the timeouts that keep the device awake. The fixture's window procedure
 * notes what arrives by message, so tests trigger something, pump the queue and compare the
 * numbers received. Sensor libraries are test modules installed under the expected names, and the
 * registry carries sensor readings, service entries and timeouts between the two sides.
 */
#include "foundation/device/doc_list.h"
#include "foundation/device/gsensor.h"
#include "foundation/device/keep_awake.h"
#include "foundation/device/message_pump.h"
#include "foundation/device/screen_utils.h"
#include "platform/files/file_system.h"
#include "platform/system/event.h"
#include "platform/system/module.h"
#include "platform/window/messages.h"
#include "platform/window/metrics.h"
#include "platform/window/queue.h"
#include "platform/window/screen.h"
#include "platform/window/window.h"
#include "tests/support/platform/scripted_device.h"

#include <gmock/gmock.h>

#include <thread>

namespace orvane::foundation {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::EndsWith;

constexpr auto kMachine = RegRoot::LocalMachine;

/// A device with one window, which notes the wparam of the program's own messages.
class Device : public testing::Test {
protected:
    static constexpr MessageId kPumpAgain = WM_APP;

    Device()
    {
        RegisterClass({.name = u"Listener", .procedure = Listen});
        window_ = CreateWindowEx({.class_name = u"Listener"});
        // The list is static because Listen has no fixture to refer to, so it still holds the
        // numbers of the test before.
        received_.clear();
    }
    // Runs before device_ is destroyed, and also when a failed assertion has left a test with the
    // sensor running.
    ~Device() override { StopGSensor(); }

    static LResult Listen(WindowHandle window, MessageId message, WParam wparam, LParam lparam)
    {
        // Pumping comes before noting, so messages handled by the nested pump are noted first and
        // the order shows how deep the calls went.
        if (message == kPumpAgain)
            PumpPendingMessages();
        if (message >= WM_APP)
            received_.push_back(static_cast<int>(wparam));
        return DefWindowProc(window, message, wparam, lparam);
    }

    test::ScriptedDevice device_;
    WindowHandle window_;
    static inline std::vector<int> received_;
};

TEST_F(Device, PumpsThreeDeepAndDiscardsByRange)
{
    for (WParam number = 1; number <= 5; ++number) {
        PostMessage(window_, kPumpAgain, number);
        PostMessage(window_, WM_APP + number, 99);
    }
    // Removes the messages carrying 99. kPumpAgain is WM_APP itself, just below the range, and
    // stays queued.
    DiscardMessages(WM_APP + 1, WM_APP + 5);
    PumpPendingMessages();
    // The first pump handles 1, whose nested pump handles 2, whose nested pump handles 3. A fourth
    // level is refused, so 3 is noted at once, and the third level goes on with 4 and 5 before 2
    // and 1 return.
    EXPECT_THAT(received_, ElementsAre(3, 4, 5, 2, 1));
}

TEST_F(Device, TurnsTheDisplayByQuarters)
{
    const Size upright = GetScreenSize();
    EXPECT_FALSE(SetDisplayRotation(45));
    // A negative angle is accepted and reads back as 270.
    EXPECT_TRUE(SetDisplayRotation(-90));
    EXPECT_EQ(GetScreenSize(), upright.Transposed());
    EXPECT_EQ(GetDisplayRotation(), 270);
}

TEST_F(Device, ShowsAndHidesTheInputPanel)
{
    // Each state is requested twice, since a repeated request must not toggle the panel.
    for (const bool show : {true, true, false, false}) {
        ShowSip(window_, show);
        EXPECT_EQ(IsSipVisible(), show);
    }
}

TEST_F(Device, BeamsACopyOfItsOwnOnlyWhereAProgramDoesThat)
{
    const std::u16string pictures[] = {u"\\Temp\\a\\same.jpg", u"\\Temp\\b\\same.jpg"};
    device_.WriteFile(pictures[0], "first");
    device_.WriteFile(pictures[1], "second");
    // No program for beaming is there yet, so the call has to report failure.
    EXPECT_FALSE(SendViaDocList(window_, pictures[0]));

    // The other program may still be reading the first picture's copy when the second is beamed.
    device_.RecordProgram(DesktopProgram::Beam);
    std::vector<std::string> copies;
    for (const std::u16string& picture : pictures) {
        ASSERT_TRUE(SendViaDocList(window_, picture));
        // With the original gone, the path handed to the program can only lead to a copy.
        ASSERT_EQ(DeleteFile(picture), ErrorCode::Success);
        const auto run = device_.TakeProgramRun(DesktopProgram::Beam);
        // The copy keeps the picture's own name, so two pictures of the same name need different
        // folders.
        ASSERT_THAT(run, testing::Optional(ElementsAre(EndsWith("/same.jpg"))));
        copies.push_back(run->front());
    }
    EXPECT_EQ(test::ReadDesktopFile(copies[0]), "first");
    EXPECT_EQ(test::ReadDesktopFile(copies[1]), "second");
    EXPECT_TRUE(GetChildWindows(window_).empty());
}

TEST_F(Device, HasNoSensorWithoutAFittingLibrary)
{
    EXPECT_FALSE(StartGSensor(window_));
    // The library has the expected name but is the module of the other sensor kind. It loads, does
    // not fit, and must be released again, as the last check shows.
    device_.InstallModule("callback_sensor", u"HTCSensorSDK.dll");
    EXPECT_FALSE(StartGSensor(window_) || IsGSensorStarted());
    EXPECT_FALSE(GetModuleHandle(u"HTCSensorSDK.dll"));
}

TEST_F(Device, FollowsASensorThatWritesToTheRegistry)
{
    const auto report = [](std::u16string_view name, std::uint32_t reading) {
        RegistrySetDword(kMachine, u"Software\\HTC\\HTCSensor\\GSensor", name, reading);
    };
    device_.InstallModule("registry_sensor", u"HTCSensorSDK.dll");
    // This handle keeps the library loaded after the stop, so that it can still be asked for its
    // open sensors.
    const Module library = *LoadLibrary(u"HTCSensorSDK");

    // Starting twice must not open a second sensor: a single stop has to bring the count back to
    // 0.
    ASSERT_TRUE(StartGSensor(window_) && StartGSensor(window_));
    for (const std::uint32_t reading : {0x0A, 0x12, 7})
        report(u"EventChanged", reading);
    report(u"EventChangedEx", 3);
    StopGSensor();
    EXPECT_EQ(library.GetProcAddress<int()>("CountOpenSensors")(), 0);

    ASSERT_TRUE(StartGSensor(window_));
    report(u"EventChanged", 0);
    report(u"EventChangedEx", 1);
    // Nothing was pumped until now, so the numbers received cover both runs. Six readings were
    // written, but only three messages are expected.
    PumpPendingMessages();
    EXPECT_THAT(received_, ElementsAre(GSENSOR_UPRIGHT, GSENSOR_UNKNOWN, GSENSOR_ROTATED_270));
}

TEST_F(Device, FollowsASensorThatCallsBackOnceItsServiceRuns)
{
    constexpr std::u16string_view kServiceKey = u"Services\\SmiSensor";
    device_.InstallModule("callback_sensor", u"SamsungMobilesdk_1.dll");
    // The first start fails but leaves the service entry in the registry. Once the entry names the
    // library under \Windows, the next start succeeds.
    EXPECT_FALSE(StartGSensor(window_));
    EXPECT_EQ(RegistryGetString(kMachine, kServiceKey, u"Dll"),
              u"\\Program Files\\Orvane\\SmiSensorServer_1.dll");

    RegistrySetString(kMachine, kServiceKey, u"Dll", u"\\Windows\\SamsungMobilesdk_1.dll");
    ASSERT_TRUE(StartGSensor(window_));
    auto* turn = LoadLibrary(u"SamsungMobilesdk_1")->GetProcAddress<bool(int)>("TurnDevice");
    // The library calls back on a foreign thread, while the window gets its messages on this one.
    // The join makes sure that the turns are over before the queue is pumped. Of the eight
    // orientations from -1 to 6, two give no message.
    std::thread([turn] {
        for (int orientation = -1; orientation <= 6; ++orientation)
            turn(orientation);
    }).join();
    PumpPendingMessages();
    EXPECT_THAT(received_, ElementsAre(5, 4, 0, 1, 2, 3));

    StopGSensor();
    EXPECT_FALSE(turn(2));
}

class KeepAwake : public Device {
protected:
    static constexpr std::u16string_view kPowerKey = u"SYSTEM\\CurrentControlSet\\Control\\Power\\Timeouts";

    KeepAwake() { RegistrySetDword(kMachine, kPowerKey, u"BattSuspend", 300); }
    ~KeepAwake() override
    {
        // Runs after each KeepAwake test: the suspend timeout must be back at 300 and no backup
        // value left over. The backup key itself may remain or never have existed.
        EXPECT_EQ(GetSuspendTimeout(), 300U);
        if (const auto backup = RegOpenKey(kMachine, u"SOFTWARE\\Talvo\\Shell\\SystemBackup")) {
            EXPECT_TRUE(RegEnumValues(*backup).empty());
        }
    }

    static std::optional<std::uint32_t> GetSuspendTimeout()
    {
        return RegistryGetDword(kMachine, kPowerKey, u"BattSuspend");
    }
};

TEST_F(KeepAwake, OverridesTheTimeoutsAndPutsThemBack)
{
    // A timeout that does not exist must not be created by the override, nor by putting the values
    // back.
    RegDeleteValue(*RegOpenKey(kMachine, kPowerKey), u"ACSuspend");
    const IdleTimeouts before = GetIdleTimeouts();
    const Event reload = Event::Named(u"PowerManager/ReloadActivityTimeouts");
    SetKeepAwake(true);
    // The second call finds 0 in the registry. If it saved that as the original, switching off
    // would restore 0 instead of 300.
    SetKeepAwake(true);
    EXPECT_EQ(GetSuspendTimeout(), 0U);
    EXPECT_EQ(RegistryGetDword(kMachine, kPowerKey, u"ACSuspend"), std::nullopt);
    EXPECT_EQ(WaitForSingleObject(reload, 0), WaitResult::Signalled);
    EXPECT_TRUE(device_.GetDesktop().is_screen_saver_inhibited);

    SetKeepAwake(false);
    EXPECT_EQ(GetIdleTimeouts(), before);
    EXPECT_FALSE(device_.GetDesktop().is_screen_saver_inhibited);
}

TEST_F(KeepAwake, RecoversTheValuesOfARunThatCrashed)
{
    // Overriding without restoring leaves what a crashed run leaves: a timeout of 0 and a backup
    // of 300. The next run must keep that backup and not replace it with the 0. The check is in
    // the destructor.
    OverridePowerTimeouts(SettingOverride::Set);
    SetKeepAwake(true);
    SetKeepAwake(false);
}

TEST_F(KeepAwake, HoldsTheBacklightUnderTheRootThatHasItsKey)
{
    constexpr std::u16string_view kKey = u"ControlPanel\\Backlight";
    // In the first pass only the machine root has the key. The second pass adds the user's key
    // while the machine's still exists, and then the user's must be the one changed.
    RegDeleteKey(RegRoot::CurrentUser, kKey);
    for (const RegRoot root : {kMachine, RegRoot::CurrentUser}) {
        RegistrySetDword(root, kKey, u"ACTimeout", 60);
        SetBacklightAlwaysOn(true);
        // The backlight is held by the largest signed 32-bit number, not by 0 as the suspend
        // timeout is.
        EXPECT_EQ(RegistryGetDword(root, kKey, u"ACTimeout"), 0x7FFFFFFFU);
        SetBacklightAlwaysOn(false);
        EXPECT_EQ(RegistryGetDword(root, kKey, u"ACTimeout"), 60U);
    }
}

} // namespace
} // namespace orvane::foundation
