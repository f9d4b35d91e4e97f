#include "platform/files/file_system.h"
#include "platform/system/messaging.h"
#include "platform/system/registry.h"
#include "platform/text/convert.h"
#include "tests/support/platform/test_device.h"

#include <gmock/gmock.h>

namespace orvane::platform {
namespace {

using testing::ElementsAre;

TEST(Messaging, TheComposerGetsCopiesThatOutliveTheCallersFiles)
{
    test::TestDevice device;
    EXPECT_THAT(GetMessageAccounts(), ElementsAre(u"ActiveSync", u"MMS", u"SMS"));
    device.RecordProgram(DesktopProgram::Mail);
    RegistrySetString(RegRoot::LocalMachine, kAccountsKey, u"Work",
                      *RegistryGetString(RegRoot::LocalMachine, kProgramsKey, u"Mail"));
    device.WriteFile(u"\\Temp\\a\\same.jpg", "first");
    device.WriteFile(u"\\Temp\\b\\same.jpg", "second");

    ComposeMessage message{.account = u"Work",
                           .body = u"Sent by Talvo Orvane.",
                           .attachments = {u"\\Temp\\a\\same.jpg", u"\\Temp\\b\\same.jpg"}};
    ASSERT_EQ(MailComposeMessage(message), ErrorCode::Success);
    // The original goes before the recorded arguments are read, so the attachment can still be
    // read only if it is a copy.
    EXPECT_EQ(DeleteFile(u"\\Temp\\a\\same.jpg"), ErrorCode::Success);
    const auto run = device.TakeProgramRun(DesktopProgram::Mail);
    ASSERT_TRUE(run);
    // Two arguments for the body and two for each of the two attachments: 2 + 2 * 2 = 6.
    ASSERT_EQ(run->size(), 6u);
    EXPECT_THAT(std::vector(run->begin(), run->begin() + 2), ElementsAre("--body", "Sent by Talvo Orvane."));
    EXPECT_EQ((*run)[2], "--attach");
    EXPECT_EQ(test::ReadDesktopFile((*run)[3]), "first");
    // Both files are called same.jpg, so copies that shared one path would give the same text
    // twice.
    EXPECT_EQ(test::ReadDesktopFile((*run)[5]), "second");

    // In turn: an account that is listed but cannot send here, one that does not exist, an
    // attachment deleted above, and a structure size that does not match.
    const std::pair<ComposeMessage, ErrorCode> failures[] = {
        {{.account = u"MMS"}, ErrorCode::FileNotFound},
        {{.account = u"Nobody"}, ErrorCode::FileNotFound},
        {{.account = u"Work", .attachments = {u"\\Temp\\a\\same.jpg"}}, ErrorCode::FileNotFound},
        {{.size = 40, .account = u"Work"}, ErrorCode::InvalidParameter},
    };
    for (const auto& [failing, error] : failures)
        EXPECT_EQ(MailComposeMessage(failing), error) << ToUtf8(failing.account);
}

} // namespace
} // namespace orvane::platform
