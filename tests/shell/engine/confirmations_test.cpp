// What one answer to the engine's questions settles for the rest of a run.

#include "platform/files/file_system.h"
#include "platform/text/convert.h"
#include "shell/engine/file_op_messages.h"
#include "shell/engine/file_operation.h"
#include "shell/items/make_item.h"
#include "shell/items/shell_modules.h"
#include "tests/support/platform/test_window.h"
#include "tests/support/shell/scripted_dialogs.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::shell {
namespace {

using namespace platform;

/// Skips each question that the settings leave open; with the skip it hands back what the settings had
/// settled of the question, as the prompt's answer says what holds for later questions.
class SkippingDialogs : public test::ScriptedDialogs {
public:
    PromptReply Confirm(FileOpPrompt& prompt, const FileOpConfirm&) override
    {
        prompt.answer = prompt.kind.Without(PromptKind{PromptBit::ReadOnly, PromptBit::InRom});
        if (prompt.answer == prompt.kind)
            return PromptReply::Yes;
        ++asked;
        return PromptReply::No;
    }

    int asked = 0;
};

/// a.jpg, b.jpg and c.jpg, of which b.jpg, where the run acts, is read-only; the settings ask only about
/// read-only files.
class OneSkip : public testing::Test {
protected:
    OneSkip()
    {
        device.UseDefaultSkin();
        owner.SetHandler([this](const Message& message) -> std::optional<LResult> {
            if (message.message != WM_FILEOP_GETCONFIRM)
                return {};
            *PointerFrom<std::uint32_t>(message.lparam) = FileOpConfirm::kVersion;
            return ToLParam(&confirm);
        });
        for (const auto* name : {u"a.jpg", u"b.jpg", u"c.jpg"}) {
            device.WriteFile(std::u16string(u"\\Src\\") + name, "new");
            device.WriteFile(std::u16string(u"\\Dst\\") + name, "old");
        }
    }
    void TearDown() override
    {
        device.Close();
        FreeShellModules();
    }

    /// Runs the command on the three, with the scripted prompt or else with the skinned one, where it taps
    /// "Skip".
    void Run(FileOpCommand command, bool is_scripted)
    {
        const std::u16string_view folder = command == FILEOP_DELETE ? u"\\Dst" : u"\\Src";
        ASSERT_EQ(SetFileAttributes(u"\\Dst\\b.jpg", FileAttribute::ReadOnly), ErrorCode::Success);
        std::vector<ShellItemPtr> items;
        std::vector<const CShellItem*> pointers;
        for (const auto* name : {u"\\a.jpg", u"\\b.jpg", u"\\c.jpg"})
            pointers.push_back(items.emplace_back(*ItemFromPath(std::u16string(folder) + name)).get());
        const ShellItemPtr destination = *ItemFromPath(u"\\Dst");
        const FileOpRequest request{.command = command,
                                    .owner = owner,
                                    .items = pointers,
                                    .destination = command == FILEOP_DELETE ? nullptr : destination.get()};
        if (is_scripted) {
            SkippingDialogs dialogs;
            FileOperation(request, dialogs);
            EXPECT_EQ(dialogs.asked, 1);
            return;
        }
        device.Start([&] { FileOperation(request); });
        EXPECT_TRUE(device.Shows(u"READ-ONLY")) << device.DescribeTexts();
        device.TapText(u"Skip");
        EXPECT_FALSE(device.IsRunning()) << device.DescribeTexts();
    }

    test::SkinnedDevice device;
    test::TestWindow owner{Rgb(0, 0, 0), Rect{}, device.GetFrame().GetHandle()};
    FileOpConfirm confirm{
        .confirm_non_empty_folder = false, .confirm_overwrite = false, .confirm_delete = false};
};

// Were the skip taken for a "Skip All", the files after it would be kept without a word.
TEST_F(OneSkip, LeavesTheQuestionsThatTheSettingsAnswerAnswered)
{
    for (const bool is_scripted : {false, true}) {
        SCOPED_TRACE(is_scripted);
        Run(FILEOP_DELETE, is_scripted);
        EXPECT_FALSE(device.Exists(u"\\Dst\\a.jpg") || device.Exists(u"\\Dst\\c.jpg"));
        EXPECT_TRUE(device.Exists(u"\\Dst\\b.jpg"));
        device.WriteFile(u"\\Dst\\a.jpg", "old");
        device.WriteFile(u"\\Dst\\c.jpg", "old");

        Run(FILEOP_COPY, is_scripted);
        EXPECT_EQ(device.ReadFile(u"\\Dst\\a.jpg") + device.ReadFile(u"\\Dst\\b.jpg") +
                      device.ReadFile(u"\\Dst\\c.jpg"),
                  "newoldnew");
        for (const auto* name : {u"\\Dst\\a.jpg", u"\\Dst\\c.jpg"})
            device.WriteFile(name, "old");
    }
}

} // namespace
} // namespace orvane::shell
