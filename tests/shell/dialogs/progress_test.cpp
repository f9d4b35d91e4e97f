/*
 * Drives the progress dialog on a simulated screen and checks its bars, texts, speed and
 * cancelling. CreateProgress opens the dialog, SetValue and SetText feed it, and Pump handles
 * waiting messages and tells whether the user has cancelled. The tests read the result from the
 * controls by their ids or from the pixels, after Settle where drawing matters.
 */
#include "platform/text/convert.h"
#include "shell/dialogs/progress_bar.h"
#include "shell/dialogs/progress_dialog.h"
#include "shell/dialogs/progress_texts.h"
#include "skin/controls/text_control.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::shell {
namespace {

using namespace platform;

std::u16string TextOf(test::SkinnedDevice& device, int id)
{
    return device.Get<skin::CTextCtrl>(id).GetText();
}

TEST(Progress, BarFillsByItsStepsAlsoBeyondFourGigabytes)
{
    test::SkinnedDevice device;
    // The bar is 104 pixels wide, and its border takes one on each side, which leaves 102. At 50%
    // the fill covers 51 of them, from 1 to 51, so pixel 52 is the first in the background color.
    device.UseSkin(R"(<popupdlg name="SimpleProgress" rect="0,0,300,100">
        <control name="Bar1" rect="0,0,104,40">
            <pen name="Border" color="#FFFFFF"/><fill color="#0000FF"/><fill name="Progress" color="#FF0000"/>
            <text rect="0,20,0,0"/>
        </control></popupdlg>)");
    // The skin describes a dialog with one bar, so asking for two gives null.
    EXPECT_EQ(CreateProgress(1, ProgressBars::Two), nullptr);

    constexpr std::int64_t kStep = 1'000'000'000;
    const auto progress = CreateProgress(10 * kStep, ProgressBars::One);
    progress->SetValue(PROGRESS_STEP_BAR1, 4 * kStep, CProgress::kAbsolute);
    progress->Pump();
    progress->SetValue(PROGRESS_STEP_BAR1, kStep, CProgress::kRelative);
    // The position is 4 + 1 = 5 steps of 10. This move would lead to 15, past the range, and must
    // leave the bar at 50%; so must the step for a second bar that this dialog does not have. The
    // range of 10,000,000,000 does not fit in 32 bits.
    progress->SetValue(PROGRESS_STEP_BAR1, 10 * kStep, CProgress::kRelative);
    progress->SetValue(PROGRESS_STEP_BAR2, kStep, CProgress::kRelative);
    device.Settle();
    EXPECT_TRUE(device.Shows(u"50%")) << device.DescribeTexts();
    EXPECT_EQ(device.ColorAt({0, 5}), Rgb(255, 255, 255));
    EXPECT_EQ(device.ColorAt({51, 5}), Rgb(255, 0, 0));
    EXPECT_EQ(device.ColorAt({52, 5}), Rgb(0, 0, 255));

    progress->SetValue(PROGRESS_RANGE_BAR1, 7, 5);
    EXPECT_EQ(device.Get<CProgressCtrl>(IDC_PROGRESS_BAR1).GetPos(), 5);
    // A range of zero must draw an empty bar, with no share to compute from it.
    progress->SetValue(PROGRESS_RANGE_BAR1, 0, 0);
    device.Settle();
    EXPECT_EQ(device.ColorAt({2, 5}), Rgb(0, 0, 255));
}

TEST(Progress, NamesWhatEachCommandDoes)
{
    const struct {
        FileOpCommand command;
        std::u16string_view title, first_label, second_label;
    } cases[] = {
        {FILEOP_COPY, u"Copy files...", u"From:", u"To:"},
        {FILEOP_DUPLICATE, u"Copy files...", u"From:", u"To:"},
        {FILEOP_MOVE, u"Move files...", u"From:", u"To:"},
        {FILEOP_DELETE, u"Delete files...", u"Delete:", u"To:"},
        {FILEOP_ENCRYPT, u"Encrypt files...", u"From:", u"Encrypt:"},
        {FILEOP_DECRYPT, u"Decrypt files...", u"From:", u"Decrypt:"},
        {FILEOP_SEND_IRDA, u"Sending file(s)", u"Device:", u"File:"},
        {FILEOP_SEND_BLUETOOTH, u"Sending file(s) via Bluetooth", u"Device:", u"File:"},
        {FILEOP_RESTORE, u"Restore files...", u"From:", u"To:"},
    };
    test::SkinnedDevice device;
    device.UseDefaultSkin();
    for (const auto& [command, title, first_label, second_label] : cases) {
        SCOPED_TRACE(ToUtf8(title));
        // The dialog of the previous row is gone by now, as its owner went out of scope, so the
        // ids lead to the new one.
        const auto progress = CreateProgress(100, ProgressBars::One);
        SetDefaultProgressTexts(*progress, command);
        EXPECT_EQ(TextOf(device, IDC_PROGRESS_TITLE), title);
        EXPECT_EQ(TextOf(device, IDC_PROGRESS_LABEL1), first_label);
        EXPECT_EQ(TextOf(device, IDC_PROGRESS_LABEL2), second_label);
    }
}

TEST(Progress, ShowsTheEndOfALongPathAndTheAverageSpeed)
{
    test::SkinnedDevice device({240, 240});
    device.UseDefaultSkin();
    const auto progress = CreateProgress(100, ProgressBars::Two);
    SetDefaultProgressTexts(*progress, FILEOP_SEND_BLUETOOTH);
    EXPECT_EQ(TextOf(device, IDC_PROGRESS_LABEL1), u"Device:");
    // The path is too long for a screen 240 pixels wide. It is shortened at its start, so that the
    // file name stays readable.
    progress->SetText(PROGRESS_TEXT_TARGET, u"\\" + std::u16string(80, u'a') + u"\\beach.jpg");
    const std::string line = ToUtf8(TextOf(device, IDC_PROGRESS_LINE2));
    EXPECT_THAT(line, testing::MatchesRegex(R"(\.\.\.a{10,30}\\beach\.jpg)"));

    // The clock starts here. After 2 seconds 3 kB are not yet shown as a speed; after 4 seconds 6
    // kB have passed, which makes 1.5 kB/s on average, not the speed of the last piece.
    progress->SetValue(PROGRESS_RESET_SPEED, 0, 0);
    device.Advance(2000);
    progress->SetValue(PROGRESS_ADD_BYTES, 3 * 1024, 0);
    EXPECT_EQ(TextOf(device, IDC_PROGRESS_SPEED), u"");
    device.Advance(2000);
    progress->SetValue(PROGRESS_ADD_BYTES, 3 * 1024, 0);
    EXPECT_EQ(TextOf(device, IDC_PROGRESS_SPEED), u"Speed (1.5 kB/s)");
    device.Settle();
    // The path alone is shortened, on purpose, at its start.
    for (const test::ShownText& text : device.GetTexts())
        EXPECT_TRUE(!text.is_cut || (text.lost_only_its_start && ToUtf8(text.text) == line))
            << ToUtf8(text.text);
}

TEST(Progress, IsCancelledByItsButtonTheBackKeyAndTheEndOfTheProgram)
{
    using Device = test::SkinnedDevice;
    const std::function<void(Device&)> ways[] = {
        [](Device& device) { device.TapControl(IDC_PROGRESS_CANCEL); },
        [](Device& device) { device.PressKey(VK_ESCAPE); },
        [](Device& device) { device.Close(); },
    };
    for (const auto& cancel : ways) {
        Device device;
        device.UseDefaultSkin();
        const auto progress = CreateProgress(100, ProgressBars::One);
        // An OK command must not be taken for a cancel, and the dialog must stay open.
        device.GetFrame().PostMessage(WM_COMMAND, IDOK);
        EXPECT_FALSE(progress->Pump());
        EXPECT_NE(test::FindControl(IDC_PROGRESS_BAR1), nullptr);

        cancel(device);
        // Cancelling is reported by Pump, but the dialog stays until Close. A second Close returns
        // false, and SetValue may still be called then: it returns true, as Pump did, with no bar
        // left to move.
        EXPECT_TRUE(progress->Pump());
        EXPECT_TRUE(progress->Close());
        EXPECT_FALSE(progress->Close());
        EXPECT_TRUE(progress->SetValue(PROGRESS_STEP_BAR1, 1, CProgress::kRelative));
        EXPECT_EQ(test::FindControl(IDC_PROGRESS_BAR1), nullptr);
    }
}

} // namespace
} // namespace orvane::shell
