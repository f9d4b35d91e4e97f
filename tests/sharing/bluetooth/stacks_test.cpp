#include "sharing/bluetooth/bluetooth_stacks.h"

#include "sharing/bluetooth/widcomm_api.h"
#include "sharing/bluetooth/widcomm_base.h"
#include "sharing/bluetooth/widcomm_device.h"
#include "sharing/device_senders.h"
#include "shell/items/make_item.h"
#include "tests/support/sharing/stack_library.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::sharing {
namespace {

using testing::HasSubstr;

TEST(WidcommDevice, TakesTheClassOfDeviceApartAndPicksItsImage)
{
    struct Case {
        std::array<unsigned char, 3> classes;
        int major;
        int minor;
        BtDeviceIcon icon;
    };
    const Case cases[] = {
        {{0x5A, 0x02, 0x0C}, 2, 3, BTICON_PHONE},       {{0x00, 0x01, 0x0C}, 1, 3, BTICON_COMPUTER},
        {{0x00, 0x01, 0x10}, 1, 4, BTICON_HANDHELD},    {{0x00, 0x01, 0x18}, 1, 6, BTICON_HANDHELD},
        {{0x00, 0x01, 0x1C}, 1, 7, BTICON_COMPUTER},    {{0x02, 0x03, 0x00}, 3, 0, BTICON_ACCESS_POINT},
        {{0x24, 0x04, 0x04}, 4, 1, BTICON_AUDIO},       {{0x00, 0x05, 0x40}, 5, 16, BTICON_PERIPHERAL},
        {{0x04, 0x06, 0x80}, 6, 32, BTICON_PERIPHERAL}, {{0x00, 0x1F, 0x00}, 31, 0, BTICON_OTHER},
    };
    const unsigned char address[6] = {1, 2, 3, 4, 5, 6};
    std::array<unsigned char, 248> name;
    name.fill('x');
    for (const auto& [classes, major, minor, icon] : cases) {
        const WidcommDevice device = WidcommDevice::FromReport(address, classes.data(), name.data());
        EXPECT_EQ(device.major_class, major);
        EXPECT_EQ(device.minor_class, minor);
        EXPECT_EQ(GetBtDeviceIcon(device), icon) << major << "." << minor;
        EXPECT_EQ(device.name.back(), 0) << "a name that fills its bytes still ends";
    }
    const unsigned char phone[3] = {0x5A, 0x02, 0x0E};
    const WidcommDevice device = WidcommDevice::FromReport(address, phone, name.data());
    EXPECT_EQ(device.service_classes, 0x5A << 3);
    EXPECT_EQ(device.format_flag, 2);
}

TEST(WidcommApi, BindsEitherVersionAndCountsItsUsers)
{
    // A device each, as a library that has run may stay loaded under its path.
    for (const auto& [library, version] : {std::pair{"widcomm_v3", 3}, std::pair{"widcomm_v2", 2}}) {
        test::ScriptedDevice device;
        EXPECT_FALSE(BindWidcommApi()) << "no library";
        test::StackLibrary stack(device, library);
        ASSERT_TRUE(BindWidcommApi());
        ASSERT_TRUE(BindWidcommApi());
        EXPECT_EQ(GetWidcommApi().version, version);
        EXPECT_EQ(GetWidcommApi().utf16.put_file != nullptr, version == 2);
        EXPECT_EQ(GetWidcommApi().wide.set_progress != nullptr, version == 3);
        UnbindWidcommApi();
        EXPECT_EQ(GetWidcommApi().version, version);
        UnbindWidcommApi();
        EXPECT_EQ(GetWidcommApi().version, 0);
        EXPECT_FALSE(GetWidcommApi().construct);
    }
    // A library of another kind lacks the members.
    test::ScriptedDevice device;
    device.InstallModule("counter", u"wbtapice.dll");
    EXPECT_FALSE(BindWidcommApi());
}

TEST(WidcommApi, RegistersTheCallbacksInSlotOrderAndDropsWhatTheStackRefuses)
{
    test::ScriptedDevice device;
    test::StackLibrary stack(device, "widcomm_v3");
    ASSERT_TRUE(BindWidcommApi());
    {
        CWidcommBase base;
        ASSERT_TRUE(base.Connect());
        WidcommCallbacks callbacks = kEveryWidcommCallback;
        EXPECT_TRUE(base.RegisterCallbacks(callbacks, 7));
        EXPECT_EQ(base.GetWord(WidcommCallback::FtpAbortResponse), 7u);
        EXPECT_EQ(stack.TakeLog(), "CWBtAPI\n"
                                   "ConnectToServer 1 10\n"
                                   "SetOnDeviceStatusCallback\n"
                                   "SetOnDeviceFoundCallback\n"
                                   "SetOnInquiryCompleteCallback\n"
                                   "SetOnFtpOpenResponseCallback\n"
                                   "SetOnFtpCloseResponseCallback\n"
                                   "SetOnFtpProgressCallback(short)\n"
                                   "SetOnFtpProgressCallback(FtpTransaction)\n"
                                   "SetOnFtpPutResponseCallback\n"
                                   "SetOnFtpAbortResponseCallback\n");

        stack.SetFaults(test::kStackRefusesCallbacks);
        callbacks = {WidcommCallback::DeviceFound, WidcommCallback::FtpProgress};
        EXPECT_FALSE(base.RegisterCallbacks(callbacks, 9));
        EXPECT_TRUE(callbacks.IsEmpty());
        EXPECT_EQ(base.GetWord(WidcommCallback::DeviceFound), 0u);
        EXPECT_EQ(base.GetWord(WidcommCallback::FtpAbortResponse), 7u);
    }
    EXPECT_THAT(stack.TakeLog(),
                testing::AllOf(HasSubstr("ClearDeviceStatusCallback\n"),
                               testing::EndsWith("ClearFtpAbortResponseCallback\n~CWBtAPI\n")));
    UnbindWidcommApi();
}

struct SendTo : testing::Test {
    SendTo()
    {
        device.WriteFile(u"\\My Documents\\a.jpg", "a");
        device.WriteFile(u"\\My Documents\\b.jpg", "b");
    }

    /// Records of the file system, whether the files exist or not.
    std::vector<shell::ShellItemPtr> MakeItems(std::initializer_list<std::u16string_view> paths)
    {
        std::vector<shell::ShellItemPtr> items;
        for (const std::u16string_view path : paths)
            items.push_back(*shell::ItemFromPath(path));
        return items;
    }

    bool Send(const std::vector<shell::ShellItemPtr>& items)
    {
        std::vector<const shell::CShellItem*> records;
        for (const auto& item : items)
            records.push_back(item.get());
        return SendFilesWithBtSendTo({}, records);
    }

    test::ScriptedDevice device;
};

TEST_F(SendTo, HandsOverTheFilesThatExist)
{
    EXPECT_FALSE(Send(MakeItems({u"\\My Documents\\a.jpg"}))) << "no library";
    test::SendToLibrary library(device);
    EXPECT_TRUE(Send({})) << "only bound";
    EXPECT_EQ(library.TakeLog(), "");

    EXPECT_TRUE(
        Send(MakeItems({u"\\My Documents\\a.jpg", u"\\My Documents\\gone.jpg", u"\\My Documents\\b.jpg"})));
    EXPECT_EQ(library.TakeLog(), "CBtFileSender 0\n"
                                 "AddFile \\My Documents\\a.jpg 0 null 0 1\n"
                                 "AddFile \\My Documents\\b.jpg 0 null 0 1\n"
                                 "Send null 2\n"
                                 "~CBtFileSender\n");

    EXPECT_FALSE(Send(MakeItems({u"\\My Documents\\gone.jpg"})));
    EXPECT_THAT(library.TakeLog(), testing::Not(HasSubstr("Send null")));
    library.Refuse(true);
    EXPECT_FALSE(Send(MakeItems({u"\\My Documents\\a.jpg"})));
}

TEST_F(SendTo, TheProgramProbesEachLibraryOnce)
{
    std::optional<test::SendToLibrary> send_to(std::in_place, device);
    std::optional<test::StackLibrary> stack(std::in_place, device, "widcomm_v3");
    CDeviceSenders senders;
    EXPECT_TRUE(senders.IsBtSendToAvailable());
    EXPECT_TRUE(senders.IsWidcommAvailable());
    EXPECT_EQ(GetWidcommApi().version, 0) << "the probe has unbound";
    send_to.reset();
    stack.reset();
    std::filesystem::remove(device.DesktopPath(u"\\Windows\\BTCESendTo.dll"));
    std::filesystem::remove(device.DesktopPath(u"\\Windows\\wbtapice.dll"));
    EXPECT_TRUE(senders.IsBtSendToAvailable());
    EXPECT_TRUE(senders.IsWidcommAvailable());
    EXPECT_FALSE(CDeviceSenders().IsBtSendToAvailable());
    EXPECT_FALSE(CDeviceSenders().IsWidcommAvailable());
}

} // namespace
} // namespace orvane::sharing
