/*
 * Drives the Recycle Bin property page as a user would, inside a test property sheet on a skinned
 * device. Open fetches the page through AddPages and starts the sheet, which stays up while the
 * test taps, drags and presses keys; closing it fills in the answer. What was applied is then read
 * back with RecycleBinSettings::Load as the disable value and the percentage, and the binned file
 * shows whether anything was deleted.
 */
#include "shell/recycle/recycle_page.h"

#include "platform/controls/button.h"
#include "platform/system/registry.h"
#include "platform/window/metrics.h"
#include "platform/window/queue.h"
#include "shell/recycle/recycle_root.h"
#include "tests/support/shell/property_sheet.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::shell {
namespace {

using namespace platform;
using testing::FieldsAre;

constexpr std::u16string_view kBinned = u"\\~Recycled\\a.jpg";
// Both disabling the bin and emptying it by hand bring up this question.
constexpr std::u16string_view kQuestion = u"Do you wish to delete the Recycle Bin content?";

IPropertyPages& GetPages()
{
    return static_cast<IPropertyPages&>(GetRecycleBinUI());
}

struct RecyclePage : testing::Test {
    RecyclePage()
    {
        device.UseDefaultSkin();
        device.WriteFile(kBinned, "photo");
    }
    // The running sheet uses members of this fixture, so it has to close before they are
    // destroyed.
    void TearDown() override { device.Close(); }

    // Returns with the sheet still open; answer changes only once it has closed. A failed ASSERT
    // here leaves only Open, not the test that called it.
    void Open()
    {
        ASSERT_EQ(GetPages().AddPages({}, 0, description), S_OK);
        device.Start([&] { answer = sheet.Run(description); });
    }

    Rect RectOf(int id) const { return GetWindowRect(GetDlgItem(sheet.GetPageWindow(), id)); }

    // Maps a step from 0 to 20 to a point on the trackbar, each step being 5 %, so step 7 is 35 %.
    // The track is narrowed at both ends so that steps 0 and 20 fall on the ends of its range.
    Point OnTrack(int step) const
    {
        const Rect track = RectOf(IDC_BIN_SIZE).Inflated(-BorderUnits(12), 0);
        return {track.left + track.Width() * step / 20, track.Center().y};
    }

    test::SkinnedDevice device;
    test::PropertySheet sheet;
    PropSheetPage description;
    int answer = 0;
};

TEST_F(RecyclePage, IsTheOnlyPageAndNeedsACurrentRecord)
{
    EXPECT_EQ(GetPages().AddPages({}, 1, description), E_FAIL);
    // A record of another size is refused with a different error from the one for a wrong page
    // index, and the page pointer stays null.
    description.size = 36;
    EXPECT_EQ(GetPages().AddPages({}, 0, description), E_NOT_STARTED);
    EXPECT_EQ(description.page, nullptr);
}

TEST_F(RecyclePage, SavesTheSizeOnlyWhenApplied)
{
    Open();
    EXPECT_EQ(GetWindowText(GetDlgItem(GetActiveWindow(), IDC_SHEET_TITLE)), u"Recycle Bin");
    EXPECT_EQ(sheet.state.active_template_id, IDD_RECYCLE_BIN);
    EXPECT_EQ(RectOf(IDC_BIN_DISABLE).top, GetWindowRect(sheet.GetPageWindow()).top + BorderUnits(8));
    EXPECT_TRUE(device.Shows(u"10 %"));
    device.Tap(OnTrack(7));
    EXPECT_TRUE(device.Shows(u"35 %"));
    // Escape drops the 35 % on display, so the default of 10 % is loaded afterwards.
    device.PressKey(VK_ESCAPE);
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_THAT(RecycleBinSettings::Load(), FieldsAre(0U, 10));

    sheet.state.defers_pages = true;
    Open();
    // Step 2 is 10 %, where the thumb stands, so the drag picks it up there.
    device.Drag(OnTrack(2), OnTrack(7));
    device.TapText(u"OK");
    EXPECT_EQ(answer, IDOK);
    EXPECT_THAT(RecycleBinSettings::Load(), FieldsAre(0U, 35));

    Open();
    // Brings 35 % back to the default 10 % without closing the page, so one step left shows 5 %;
    // without it the next step would show 30 %.
    SendMessage(sheet.GetPageWindow(), WM_COMMAND, CMD_RESTORE_DEFAULTS);
    device.PressKey(VK_DOWN);
    device.PressKey(VK_LEFT);
    EXPECT_TRUE(device.Shows(u"5 %"));
    device.PressKey(VK_LEFT);
    device.PressKey(VK_RETURN);
    // A size of 0 % is saved as a disabled bin. Reaching it this way deletes nothing.
    EXPECT_THAT(RecycleBinSettings::Load(), FieldsAre(1U, 0));
    EXPECT_TRUE(device.Exists(kBinned));
}

TEST_F(RecyclePage, DisablingAsksBeforeItEmptiesTheBins)
{
    Open();
    device.TapText(u"Do not use Recycle Bin");
    ASSERT_TRUE(device.Shows(kQuestion));
    device.TapText(u"No");
    // Answering No keeps the files but leaves the box ticked, so OK still saves the bin as
    // disabled.
    EXPECT_TRUE(device.Exists(kBinned));
    device.Tap(OnTrack(20));
    EXPECT_TRUE(device.Shows(u"10 %")) << "the trackbar is disabled";
    device.TapText(u"OK");
    EXPECT_THAT(RecycleBinSettings::Load(), FieldsAre(1U, 10));

    Open();
    device.TapText(u"Do not use Recycle Bin");
    // The box starts ticked this time, so the tap turns the bin on again. That needs no question,
    // and the trackbar then responds.
    EXPECT_FALSE(device.Shows(kQuestion));
    device.Tap(OnTrack(20));
    EXPECT_TRUE(device.Shows(u"100 %"));
}

TEST_F(RecyclePage, AStoredValueOfItsOwnIsShownAndKept)
{
    // Writes the value straight to the registry, before the page opens and reads it.
    const auto open_with = [&](std::uint32_t stored) {
        RegistrySetDword(RegRoot::LocalMachine, u"Software\\TALVO\\Shell", u"RecycleBinDisable", stored);
        Open();
        return SendMessage(GetDlgItem(sheet.GetPageWindow(), IDC_BIN_DISABLE), BM_GETCHECK);
    };
    EXPECT_EQ(open_with(2), static_cast<LResult>(BST_INDETERMINATE));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(sheet.GetPageWindow(), IDC_BIN_SIZE)));
    device.TapText(u"OK");
    // An untouched third state is written back as 2 rather than reduced to 0 or 1.
    EXPECT_THAT(RecycleBinSettings::Load(), FieldsAre(2U, 10));

    // The box looks clear although the trackbar is disabled, so a tap ticks it, asks the question
    // and replaces the 3 with 1.
    EXPECT_EQ(open_with(3), static_cast<LResult>(BST_UNCHECKED));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(sheet.GetPageWindow(), IDC_BIN_SIZE)));
    device.TapText(u"Do not use Recycle Bin");
    device.TapText(u"No");
    device.TapText(u"OK");
    EXPECT_THAT(RecycleBinSettings::Load(), FieldsAre(1U, 10));
    EXPECT_TRUE(device.Exists(kBinned));
}

TEST_F(RecyclePage, ClosingTheProgramAtTheQuestionDeletesNothing)
{
    Open();
    device.TapText(u"Empty Recycle Bin");
    ASSERT_TRUE(device.Shows(kQuestion));
    // Closing while the question is up must not count as Yes. TearDown closes the device once
    // more.
    device.Close();
    EXPECT_TRUE(device.Exists(kBinned));
}

TEST_F(RecyclePage, FitsWhenTheScreenIsResized)
{
    Open();
    // One open page goes through wide, square and tall screens, so each layout has to recover from
    // the one before.
    for (const Size screen : {Size{800, 480}, Size{480, 480}, Size{480, 800}}) {
        device.Resize(screen);
        EXPECT_EQ(RectOf(IDC_BIN_SIZE).right, screen.width - BorderUnits(8));
        EXPECT_THAT(device.GetTexts(),
                    testing::AllOf(testing::SizeIs(6),
                                   testing::Each(testing::Field(&test::ShownText::is_cut, false))))
            << device.DescribeTexts();
    }
}

} // namespace
} // namespace orvane::shell
