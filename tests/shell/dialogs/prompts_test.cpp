/*
 * Checks the questions that file operations put to the user and the reports they show on errors,
 * by tapping buttons on a simulated screen. A question starts from a kind, a set of bits, and the
 * confirmation settings, and ends in a reply for the current file and an answer in the prompt for
 * later ones. Since the dialog waits for input, it runs through device.Start while the test looks
 * at the screen and taps.
 */
#include "platform/text/convert.h"
#include "shell/dialogs/file_error.h"
#include "shell/dialogs/prompt_ui.h"
#include "shell/string_ids.h"
#include "skin/controls/button.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::shell {
namespace {

using namespace platform;
using enum PromptBit;

class Prompts : public testing::Test {
protected:
    void SetUp() override { device.UseDefaultSkin(); }
    // The device is closed while prompt and reply still exist, since an open question refers to
    // both.
    void TearDown() override { device.Close(); }

    // Returns while the question may still be open; reply stays empty until it is answered, and is
    // reset so that an earlier answer cannot pass for a new one. The settings are copied into the
    // lambda because the argument may be gone before the question ends, while prompt and reply are
    // members and outlast it.
    void Ask(PromptKind kind, const FileOpConfirm& settings = {})
    {
        prompt = {.kind = kind, .first_path = u"\\Old\\a.jpg", .second_path = u"\\New\\b.jpg"};
        reply.reset();
        device.Start([this, settings] { reply = GetPromptUI().Confirm(prompt, settings); });
    }

    test::SkinnedDevice device{{240, 240}};
    FileOpPrompt prompt;
    std::optional<PromptReply> reply;
};

TEST_F(Prompts, AskOnlyWhatTheSettingsLeaveOpen)
{
    // An empty question marks a row that the settings answer with Yes at once. Each risk has its
    // own setting: switching off confirm_delete silences neither the question about a folder with
    // content nor the one about a read-only file.
    const struct {
        PromptKind kind;
        FileOpConfirm settings;
        std::u16string_view question;
    } cases[] = {
        {{Delete, Permanent}, {.confirm_delete = false}, {}},
        {{Delete, UseRecycleBin, ReadOnly, NotEmpty}, {false, false, false, false}, {}},
        {{Overwrite, ReadOnly}, {.confirm_overwrite = false, .confirm_read_only = false}, {}},
        {{Delete, UseRecycleBin}, {}, u"Do you really want to delete file"},
        {{Delete, NotEmpty}, {.confirm_delete = false}, u"Folder is not empty."},
        {{Delete, ReadOnly}, {.confirm_delete = false}, u"delete it anyway?"},
        {{Delete, InRom}, {}, u"You cannot delete it."},
        {Overwrite, {.confirm_delete = false}, u"with file"},
        {{Overwrite, ReadOnly}, {.confirm_overwrite = false}, u"overwrite it anyway?"},
    };
    for (const auto& [kind, settings, question] : cases) {
        SCOPED_TRACE(kind.ToBits());
        Ask(kind, settings);
        if (question.empty()) {
            EXPECT_EQ(reply, PromptReply::Yes);
            continue;
        }
        for (const std::u16string_view text : {question, {u"\\Old"}, {u"a.jpg"}})
            EXPECT_TRUE(device.Shows(text)) << device.DescribeTexts();
        for (const test::ShownText& text : device.GetTexts())
            EXPECT_FALSE(text.is_cut) << ToUtf8(text.text);
        device.PressKey(VK_ESCAPE);
        EXPECT_EQ(prompt.answer, FileOpPrompt::kCancelled);
    }
}

TEST_F(Prompts, OnlyTheAllButtonsSettleLaterQuestions)
{
    // The reply covers this file, the answer the later ones. "Delete" leaves ReadOnly out of the
    // answer, so the next read-only file is asked about again; "Delete All" returns the full kind.
    // "Skip All" has the same answer as "Delete All", and the reply tells them apart.
    const PromptKind kind{Delete, ReadOnly, Permanent};
    const struct {
        std::u16string_view button;
        PromptReply reply;
        PromptKind answer;
    } cases[] = {
        {u"Delete", PromptReply::Yes, {Delete, Permanent}},
        {u"Delete All", PromptReply::Yes, kind},
        {u"Skip", PromptReply::No, {}},
        {u"Skip All", PromptReply::No, kind},
        {u"Cancel", PromptReply::No, FileOpPrompt::kCancelled},
    };
    for (const auto& expected : cases) {
        Ask(kind, {.confirm_delete = false});
        device.TapText(expected.button);
        EXPECT_EQ(reply, expected.reply) << ToUtf8(expected.button);
        EXPECT_EQ(prompt.answer, expected.answer) << ToUtf8(expected.button);
    }
}

TEST_F(Prompts, TheRecycleBinBoxDoesWhatItsCaptionSays)
{
    for (const bool to_bin : {true, false}) {
        for (const bool toggles : {false, true}) {
            Ask(to_bin ? PromptKind{Delete, UseRecycleBin} : Delete);
            EXPECT_EQ(device.Get<skin::CButton>(IDS_BYPASS_RECYCLE_BIN).IsChecked(), !to_bin);
            if (toggles)
                device.TapText(u"Do not use Recycle Bin");
            device.TapText(u"Delete");
            // The box starts checked when the bin is not in use, and a tap reverses the choice:
            // with the bin and a tap it is false, without the bin and with a tap it is true.
            EXPECT_EQ(prompt.kind.Has(UseRecycleBin), to_bin != toggles);
        }
    }
    // A kind that is permanent from the start offers no box, so the bin cannot be chosen.
    Ask({Delete, Permanent});
    EXPECT_FALSE(device.Shows(u"Do not use Recycle Bin"));
    device.TapText(u"Delete");
    EXPECT_FALSE(prompt.kind.Has(UseRecycleBin));
}

TEST_F(Prompts, NothingButItsButtonAllowsADelete)
{
    // For a file in ROM a tap on "Delete" does nothing, and the OK command closes the question
    // with No.
    Ask({Delete, InRom});
    device.TapText(u"Delete");
    EXPECT_EQ(reply, std::nullopt);
    device.GetFrame().PostMessage(WM_COMMAND, IDOK);
    device.Settle();
    EXPECT_EQ(reply, PromptReply::No);

    device.UseSkin("");
    // With this skin the question ends at once. It must end as a cancel, so that a delete is not
    // allowed without a tap.
    Ask(Delete);
    EXPECT_EQ(reply, PromptReply::No);
    EXPECT_EQ(prompt.answer, FileOpPrompt::kCancelled);
}

TEST_F(Prompts, ResumeIsThereOnlyWhenItIsOffered)
{
    device.UseSkin(
        R"(<control name="PromptOverwrite"><button name="ResumeAll" rect="0,0,50,50"/></control>)");
    Ask(Overwrite);
    // The button exists in the skin but stays hidden until the kind offers resuming.
    EXPECT_FALSE(device.Get(IDS_RESUME_ALL).IsVisible());
    device.PressKey(VK_ESCAPE);

    Ask({Overwrite, ResumeOffered});
    device.TapControl(IDS_RESUME_ALL);
    EXPECT_EQ(reply, PromptReply::Resume);
    EXPECT_EQ(prompt.answer, prompt.kind);
}

TEST_F(Prompts, AnErrorNamesTheFileAndTheReason)
{
    // An explanation takes the place of the system's text for the error. A number without a text
    // gives "Unknown error.", and 0xFFFFFFFF gives no reason at all. The "%s" in the file name
    // must come out as it stands, not be read as a format.
    const struct {
        std::u16string_view explanation;
        ErrorCode error;
        MayContinue may_continue;
        std::u16string_view rest;
        std::u16string_view button;
    } cases[] = {
        {{},
         ErrorCode::AccessDenied,
         MayContinue::Yes,
         u" Access denied.\n\nPress 'Yes' to continue.",
         u"Yes"},
        {u"Bad key.", ErrorCode::AccessDenied, MayContinue::Yes, u" Bad key.\n\nPress 'Yes' to continue.",
         u"No"},
        {{}, ErrorCode{0xFFFFFFFF}, MayContinue::No, u"", u"OK"},
        {{}, ErrorCode{55555}, MayContinue::No, u" Unknown error.", u"OK"},
    };
    for (const auto& report : cases) {
        std::optional<bool> goes_on;
        device.Start([&] {
            goes_on = ReportFileError(IDS_CANNOT_COPY, u"\\A\\100%s.txt", report.explanation, report.error,
                                      report.may_continue);
        });
        EXPECT_TRUE(device.Shows(u"Action Failed"));
        // If no such text is on the screen, an empty one is compared, and the check fails without
        // reading a missing value.
        EXPECT_EQ(device.FindText(u"Cannot copy").value_or(test::ShownText{}).text,
                  u"Cannot copy file '100%s.txt'." + std::u16string(report.rest));
        device.TapText(report.button);
        EXPECT_EQ(goes_on, report.button == u"Yes");
    }
}

TEST(FileErrors, AReportOnALongNameShowsItsReasonAndItsQuestion)
{
    // The name has 6 + 240 + 4 = 250 characters. It must wrap, not be cut, because the reason and
    // the question come after it.
    const std::u16string name = u"Summer" + std::u16string(240, u'x') + u".jpg";
    for (const Size screen : {Size{480, 640}, Size{800, 480}, Size{240, 320}}) {
        test::SkinnedDevice device(screen);
        device.UseDefaultSkin();
        std::optional<bool> goes_on;
        device.Start([&] {
            goes_on = ReportFileError(IDS_CANNOT_FIND_PATH, u"\\Photos\\" + name, {},
                                      ErrorCode::FileNameTooLong, MayContinue::Yes);
        });
        const std::optional<test::ShownText> shown = device.FindText(u"Cannot find path 'Summer");
        ASSERT_TRUE(shown) << device.DescribeTexts();
        EXPECT_FALSE(shown->is_cut) << screen.width << "\n" << device.DescribeTexts();
        EXPECT_TRUE(shown->text.ends_with(
            u"xxx.jpg'. The filename or extension is too long.\n\nPress 'Yes' to continue."))
            << ToUtf8(shown->text);
        // The text must end above the button, or the two would overlap.
        EXPECT_LE(shown->rect.bottom, device.Get(IDYES).GetRect().top) << screen.width;
        device.TapText(u"Yes");
        EXPECT_EQ(goes_on, true);
        device.Close();
    }
}

} // namespace
} // namespace orvane::shell
