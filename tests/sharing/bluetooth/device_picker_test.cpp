#include "sharing/bluetooth/device_picker.h"

#include "platform/controls/list_view.h"
#include "platform/window/queue.h"
#include "platform/window/window.h"
#include "sharing/bluetooth/widcomm_sender.h"
#include "tests/support/sharing/stack_library.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::sharing {
namespace {

using namespace platform;
using testing::HasSubstr;
using testing::Not;

struct DevicePicker : testing::Test {
    explicit DevicePicker(Size screen = {480, 640}) : device(screen) {}

    void TearDown() override
    {
        // Ends a picker that is still open before the sender is dropped. The stack still exists at
        // that point, as dropping the sender calls into it.
        device.Close();
        sender.reset();
    }

    /// Opens the picker over a connected sender.
    void Open(std::string_view library = "widcomm_v3")
    {
        // Replaces the stack of an earlier call, so one test can open the picker several times
        // with different faults.
        stack.emplace(device, library);
        for (const test::StackDevice& neighbour : neighbours)
            stack->AddDevice(neighbour);
        // Comes after the neighbours, so the search finds them all and then stays unfinished until
        // Resume.
        if (pauses)
            stack->AddPause();
        stack->SetFaults(faults);
        device.Start([&] {
            sender = OpenWidcommSender({}, device_name);
            // Reached only when the picker has closed, whether by a connection, a cancel or an
            // error; the sender is null in the last two cases.
            has_ended = true;
        });
    }

    // Looks in the active window and dereferences the result directly, so it may be called only
    // while the picker is in front.
    ListViewWindow& GetList() const
    {
        return *NativeControl::Find<ListViewWindow>(GetDlgItem(GetActiveWindow(), IDC_BT_DEVICE_LIST));
    }

    std::vector<std::u16string> GetRows() const
    {
        std::vector<std::u16string> rows;
        for (int row = 0; row < GetList().GetItemCount(); ++row)
            rows.push_back(GetList().GetItemText(row));
        return rows;
    }

    test::SkinnedDevice device;
    std::optional<test::StackLibrary> stack;
    // The phone appears twice on purpose, to show that a device found again gets no second row.
    std::vector<test::StackDevice> neighbours{test::kPhone, test::kHeadset, test::kPhone, test::kLaptop};
    bool pauses = true;
    int faults = 0;
    WidcommSenderPtr sender;
    std::u16string device_name;
    bool has_ended = false;
};

TEST_F(DevicePicker, ListsEachFileTransferDeviceOnceAndConnectsToTheChosenOne)
{
    device.UseDefaultSkin();
    Open();
    ASSERT_TRUE(device.WaitForText(u"Office laptop"));
    EXPECT_THAT(GetRows(), testing::ElementsAre(u"Searching...", u"Anna's phone", u"Office laptop"));
    // Row 0 is the search line, so the laptop, found last, is row 2.
    EXPECT_EQ(GetList().GetSelection(), 2) << "the newest device is selected";

    stack->Resume();
    // The end of the search removes its line, which takes the count from three to two.
    ASSERT_TRUE(device.WaitUntil([&] { return GetList().GetItemCount() == 2; }));
    EXPECT_THAT(GetRows(), testing::ElementsAre(u"Anna's phone", u"Office laptop"));
    device.TapText(u"Anna's phone");
    device.TapText(u"Select");
    ASSERT_TRUE(device.WaitUntil([&] { return has_ended; }));
    ASSERT_TRUE(sender);
    EXPECT_EQ(device_name, u"Anna's phone");
    EXPECT_TRUE(sender->HasConnection());
    const std::string log = stack->TakeLog();
    EXPECT_THAT(log, HasSubstr("ConnectToServer 1 10\n"));
    EXPECT_THAT(log,
                HasSubstr("GapGetServiceState 00:12:34:56:78:03 00001106-0000-1000-8000-00805F9B34FB ''"));
    EXPECT_THAT(log,
                HasSubstr("FtpOpenConnection 00:12:34:56:78:01 00001106-0000-1000-8000-00805F9B34FB ''"));

    // TakeLog has emptied the log, so what follows comes from destroying the sender: the
    // connection is closed, the callback cleared, and the stack object goes last.
    sender.reset();
    EXPECT_THAT(stack->TakeLog(),
                testing::AllOf(HasSubstr("FtpCloseConnection 81\n"),
                               HasSubstr("ClearFtpPutResponseCallback\n"), testing::EndsWith("~CWBtAPI\n")));
}

TEST_F(DevicePicker, WithNothingFoundOnlyBeepsUntilCancelled)
{
    device.UseDefaultSkin();
    neighbours.clear();
    pauses = false;
    Open();
    ASSERT_TRUE(device.WaitForText(u"No device found"));
    device.TapText(u"Select");
    // Select without a device must leave the picker open; the beep is its only effect.
    EXPECT_EQ(device.GetDesktop().beeps, 1);
    EXPECT_FALSE(has_ended);
    device.TapText(u"Cancel");
    EXPECT_TRUE(has_ended);
    EXPECT_FALSE(sender);
    EXPECT_THAT(stack->TakeLog(), testing::AllOf(Not(HasSubstr("FtpOpenConnection")), HasSubstr("~CWBtAPI")));
}

TEST_F(DevicePicker, SecondVersionListsEveryDeviceWithoutAskingForTheService)
{
    device.UseDefaultSkin();
    Open("widcomm_v2");
    ASSERT_TRUE(device.WaitForText(u"Office laptop"));
    EXPECT_TRUE(device.Shows(u"Headset"));
    device.TapText(u"Cancel");
    const std::string log = stack->TakeLog();
    EXPECT_THAT(log, HasSubstr("ConnectToServer 1 60\n"));
    EXPECT_THAT(log, Not(HasSubstr("GapGetServiceState")));
    // The pause is never resumed here, so the cancel comes in the middle of a search and has to
    // stop it.
    EXPECT_THAT(log, HasSubstr("GapStopInquiry"));
}

TEST_F(DevicePicker, ConnectionThatIsRefusedOrNeverAnsweredNamesTheDevice)
{
    device.UseDefaultSkin();
    for (const int fault : {test::kStackRefusesOpen, test::kStackSilentOpen}) {
        SCOPED_TRACE(fault);
        faults = fault;
        has_ended = false;
        Open();
        ASSERT_TRUE(device.WaitForText(u"Office laptop"));
        // Taken while the picker is in front, since the message below must reach it after the
        // choice, when another window may be active.
        const WindowHandle picker = GetActiveWindow();
        // No row is tapped first: the laptop is already selected as the newest device, which is
        // why the error names it.
        device.TapText(u"Select");
        // Nothing more is listed once the choice is made.
        device.Start([&] {
            PostMessage(picker, WM_WIDCOMM_DEVICE_FOUND, 0,
                        reinterpret_cast<LParam>(new WidcommDevice{.name = {'L', 'a', 't', 'e'}}));
        });
        if (fault == test::kStackSilentOpen) {
            // Stops 100 ms short of the limit to show that the error does not come early; the next
            // step reaches the limit exactly. A refusal needs no waiting.
            device.Advance(kBtConnectTimeoutMs - 100);
            EXPECT_FALSE(device.Shows(u"Unable"));
            device.Advance(100);
        }
        ASSERT_TRUE(device.WaitForText(u"Unable to connect the device \"Office laptop\"."));
        EXPECT_FALSE(device.Shows(u"Late"));
        device.TapText(u"OK");
        EXPECT_TRUE(has_ended);
        EXPECT_FALSE(sender);
        EXPECT_THAT(stack->TakeLog(), HasSubstr("~CWBtAPI"));
    }
}

TEST_F(DevicePicker, StackThatIsNotReadySaysSo)
{
    device.UseDefaultSkin();
    faults = test::kStackNotReady;
    Open();
    ASSERT_TRUE(device.Shows(u"Bluetooth not started."));
    device.TapText(u"OK");
    EXPECT_TRUE(has_ended);
    EXPECT_FALSE(sender);
    // The stack object must be released even when the picker could not start searching.
    EXPECT_THAT(stack->TakeLog(), testing::EndsWith("~CWBtAPI\n"));
}

struct PickerOnScreen : DevicePicker, testing::WithParamInterface<Size> {
    // GetParam() is static, so it can be used here although the fixture base is built before the
    // parameter interface.
    PickerOnScreen() : DevicePicker(GetParam()) {}
};

TEST_P(PickerOnScreen, ShowsEveryNameWholeAndFollowsTheScreen)
{
    device.UseDefaultSkin();
    Open();
    ASSERT_TRUE(device.WaitForText(u"Office laptop"));
    // Looks the list up at each call, so it measures the layout after the turn as well.
    const auto list_bottom = [] {
        return GetWindowRect(GetDlgItem(GetActiveWindow(), IDC_BT_DEVICE_LIST)).bottom;
    };
    const Size screen = GetParam();
    EXPECT_THAT(device.GetTexts(), testing::Each(testing::Field(&test::ShownText::is_cut, false)))
        << device.DescribeTexts();
    const Size turned{screen.height, screen.width};
    device.Resize(turned);
    EXPECT_LT(list_bottom(), turned.height);
    // For 480 by 640 the turned height is 480, so the list has to end between 320 and 480.
    EXPECT_GT(list_bottom(), turned.height * 2 / 3) << "the list takes the screen";
    EXPECT_TRUE(device.Shows(u"Select"));
    device.TapText(u"Cancel");
    EXPECT_TRUE(has_ended);
}

// A tall, a wide and a small screen; as each is also turned, six layouts are covered.
INSTANTIATE_TEST_SUITE_P(ThreeScreens, PickerOnScreen,
                         testing::Values(Size{480, 640}, Size{800, 480}, Size{240, 320}));

} // namespace
} // namespace orvane::sharing
