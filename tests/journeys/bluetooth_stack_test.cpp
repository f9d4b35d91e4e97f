/*
 * Drives the Send To menu and judges it by the calls that the test libraries log. With a stack
 * library alone, the user picks a device and the program puts the files itself, so the test waits
 * for the log's last line. With a vendor's library there as well, that one is handed the files at
 * once and the stack stays untouched.
 */
#include "tests/support/browser/journey.h"
#include "tests/support/sharing/stack_library.h"

#include <gmock/gmock.h>

namespace orvane::test {
namespace {

using testing::HasSubstr;

/// The stack's log up to the end of the connection, which is the end of the run.
std::string WaitForTheEnd(Journey& orvane, StackLibrary& stack)
{
    // Each poll adds what the stack has logged since the last one, so the end is recognised even
    // when the lines come in pieces.
    std::string log;
    EXPECT_TRUE(orvane.WaitUntil([&] {
        log += stack.TakeLog();
        return log.ends_with("~CWBtAPI\n");
    })) << log;
    return log;
}

TEST(BluetoothStack, PutsBothPhotosToTheDevicePickedAndTellsOfAFileThatDidNotGo)
{
    Journey orvane;
    StackLibrary stack(orvane, "widcomm_v3");
    stack.AddDevice(kPhone);
    stack.AddDevice(kLaptop);
    orvane.AddPhoto(u"\\Roll\\beach.jpg", kRed);
    orvane.AddPhoto(u"\\Roll\\\u00C9t\u00E9.jpg", kBlue, {800, 600});
    orvane.Launch(u"\\Roll");
    orvane.CheckEntries({u"beach", u"\u00C9t\u00E9"});
    orvane.ChooseFromActionsMenu({u"Send To", u"Bluetooth"});
    ASSERT_TRUE(orvane.WaitForText(u"Anna's phone")) << orvane.DescribeTexts();
    orvane.TapText(u"Anna's phone");
    orvane.TapText(u"Select");
    const std::string log = WaitForTheEnd(orvane, stack);
    EXPECT_TRUE(orvane.IsBrowserShown()) << orvane.DescribeTexts();
    EXPECT_THAT(log, HasSubstr("FtpOpenConnection 00:12:34:56:78:01"));
    EXPECT_THAT(log, HasSubstr("FtpPutFile 81 \\Roll\\beach.jpg\n"));
    EXPECT_THAT(log, HasSubstr("FtpPutFile 81 \\Roll\\\u00C9t\u00E9.jpg\n"));

    // The peer refuses the file, and the user hears of it.
    stack.SetFaults(kStackFailsPut);
    orvane.ChooseFromEntryMenu(u"beach", {u"Send To", u"Bluetooth"});
    ASSERT_TRUE(orvane.WaitForText(u"Office laptop")) << orvane.DescribeTexts();
    orvane.TapText(u"Office laptop");
    orvane.TapText(u"Select");
    ASSERT_TRUE(orvane.WaitForText(u"An error occured sending file \"beach.jpg\"."))
        << orvane.DescribeTexts();
    orvane.TapText(u"OK");
    // The number is 82 here and was 81 in the first sending, so a line left over from that one
    // cannot meet this expectation.
    EXPECT_THAT(WaitForTheEnd(orvane, stack), HasSubstr("FtpPutFile 82 \\Roll\\beach.jpg\n"));
    EXPECT_TRUE(orvane.IsBrowserShown()) << orvane.DescribeTexts();
}

TEST(BluetoothStack, AVendorLibraryIsHandedThePhotosAndSendsThemItself)
{
    Journey orvane;
    SendToLibrary library(orvane);
    // Both libraries are present; otherwise the empty stack log at the end would prove nothing.
    StackLibrary stack(orvane, "widcomm_v3");
    orvane.AddPhoto(u"\\Roll\\beach.jpg", kRed);
    orvane.AddPhoto(u"\\Roll\\\u00C9t\u00E9.jpg", kBlue);
    orvane.Launch(u"\\Roll");
    orvane.CheckEntries({u"beach", u"\u00C9t\u00E9"});
    orvane.ChooseFromActionsMenu({u"Send To", u"Bluetooth"});
    EXPECT_TRUE(orvane.IsBrowserShown()) << orvane.DescribeTexts();
    // The whole log is compared, so a changed order, a second sender or a file added twice would
    // show.
    EXPECT_EQ(library.TakeLog(), "CBtFileSender 1\n"
                                 "AddFile \\Roll\\beach.jpg 0 null 0 1\n"
                                 "AddFile \\Roll\\\u00C9t\u00E9.jpg 0 null 0 1\n"
                                 "Send null 2\n"
                                 "~CBtFileSender\n");
    EXPECT_EQ(stack.TakeLog(), "") << "the vendor's library comes first";
}

} // namespace
} // namespace orvane::test
