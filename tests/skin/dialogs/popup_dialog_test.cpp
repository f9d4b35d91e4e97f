/*
 * Runs popup dialogs over a plain white screen and checks that they dim it, nest, return their
 * answers and restore what was underneath. DoModal blocks until its dialog ends, so Run starts it
 * through the device and the answer stays empty while the dialog is open. The three dialogs differ
 * in colour and position, which lets a single pixel tell which of them, the dimmed surroundings or
 * the bare screen is visible. On the 480 by 640 screen the outer one covers 140 to 340 across and
 * 220 to 420 down.
 */
#include "skin/dialogs/popup_dialog.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::skin {
namespace {

using namespace platform;

constexpr ColorRef kWhite = Rgb(255, 255, 255);
constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);
constexpr int IDC_FIELD = 20;
constexpr ControlBinding kBindings[] = {
    {SkinElementType::Button, "yes", IDYES},
    {SkinElementType::Control, "field", IDC_FIELD},
};

class Popups : public testing::Test {
protected:
    // Ends any dialog that a test leaves open. Its DoModal still refers to the dialog and the
    // answer, which are destroyed before the device.
    void TearDown() override { device.Close(); }

    // Returns while the dialog is still open, so the answer passed in has to outlive it.
    void Run(CPopupDlg& dialog, std::optional<int>& answer)
    {
        device.Start([&] { answer = dialog.DoModal(nullptr, kBindings); });
    }

    test::SkinnedDevice device;
    CControl& screen =
        device.ShowElements(R"(<fill color="#FFFFFF"/><control name="field" rect="0,0,9,9"/>)", kBindings, R"(
        <popupdlg name="outer" rect="c,c,200,200" titleH="40" bkgopacity="50">
            <fill name="title" color="#0000FF"/><fill color="#FF0000"/><button name="yes" rect="10,-50,50,40"/>
        </popupdlg>
        <popupdlg name="inner" rect="0,0,400,300" bkgopacity="50">
            <fill color="#00FF00"/><button name="yes" rect="0,0,50,40"/>
        </popupdlg>
        <popupdlg name="plain" rect="c,c,100,100"><fill color="#0000FF"/></popupdlg>)");
    CPopupDlg outer{"outer"};
    CPopupDlg inner{"inner"};
    CPopupDlg plain{"plain"};
    std::optional<int> outer_answer;
    std::optional<int> inner_answer;
};

TEST_F(Popups, DimTheScreenAndGiveItBackAsItWas)
{
    device.Get(IDC_FIELD).SetFocus();
    const auto before = device.GetPixels();
    Run(outer, outer_answer);
    const ColorRef dimmed = device.ColorAt({5, 5});
    // Half opacity over white 255 gives about 128; the tolerance covers rounding to 16 bit colour.
    EXPECT_NEAR(RedOf(dimmed), 128, 8);
    EXPECT_EQ(device.ColorAt({240, 230}), kBlue);
    EXPECT_EQ(device.ColorAt({240, 320}), kRed);
    // The dialog's corner is rounded, so its outermost pixel still belongs to the dimmed screen.
    EXPECT_EQ(device.ColorAt(outer.GetRect().TopLeft()), dimmed);

    // Neither a tap on the dialog's empty area nor one beside it may close it.
    device.Tap({240, 320});
    device.Tap({5, 5});
    EXPECT_EQ(outer_answer, std::nullopt);
    device.TapControl(IDYES);
    EXPECT_EQ(outer_answer, IDYES);
    EXPECT_TRUE(device.GetPixels() == before);
    EXPECT_EQ(screen.GetFocusedChild(), &device.Get(IDC_FIELD));
}

TEST_F(Popups, NestAndLeaveNoTrace)
{
    Run(outer, outer_answer);
    const auto with_outer = device.GetPixels();
    for (int run = 0; run < 2; ++run) {
        Run(inner, inner_answer);
        // Still one child on the second run: the elements are created anew each time and must not
        // add up.
        EXPECT_EQ(inner.GetChildren().size(), 1U);
        device.PressKey(VK_ESCAPE);
        // Reading also empties the answer, so the second run cannot pass on the first one's
        // result.
        EXPECT_EQ(std::exchange(inner_answer, {}), IDCANCEL);
        EXPECT_TRUE(device.GetPixels() == with_outer);
    }
    // Posts the end marker directly, without EndModal having set an answer, so the outer dialog
    // returns 0.
    device.GetFrame().PostMessage(WM_COMMAND, kEndModalMarker);
    device.Settle();
    EXPECT_EQ(outer_answer, 0);
}

TEST_F(Popups, KeepTheirAnswerThroughALastQuestion)
{
    Run(outer, outer_answer);
    // The outer dialog is already told to end when the inner one opens its own loop. That request
    // must not end the inner dialog, whose answer in turn must not replace IDNO.
    device.Start([&] {
        outer.EndModal(IDNO);
        inner_answer = inner.DoModal(&outer, kBindings);
    });
    device.TapControl(IDYES);
    EXPECT_EQ(inner_answer, IDYES);
    EXPECT_EQ(outer_answer, IDNO);
}

TEST_F(Popups, OneWithoutALoopDoesNotEndTheDialogBelow)
{
    Run(outer, outer_answer);
    // Shown as the root without DoModal, so no loop waits for this dialog. Its EndModal must take
    // it down and leave the outer dialog's loop running.
    device.GetFrame().SetRootControl(inner, kBindings);
    EXPECT_EQ(device.ColorAt({100, 100}), Rgb(0, 255, 0));
    inner.EndModal(IDOK);
    // Gives the device a further event to process, so that a stray request to end the outer dialog
    // would take effect before the check.
    device.Tap({5, 5});
    EXPECT_EQ(outer_answer, std::nullopt);
    EXPECT_TRUE(outer.IsDisplayed());
    EXPECT_TRUE(inner.GetChildren().empty());
}

TEST_F(Popups, MayEndWhileTheyAreCreated)
{
    struct Hasty : CPopupDlg {
        using CPopupDlg::CPopupDlg;
        // Runs before the modal loop has begun, so DoModal must notice the answer set here instead
        // of waiting for input.
        void OnCreate(CControl*) override { EndModal(IDNO); }
    } hasty("outer");
    Run(hasty, outer_answer);
    EXPECT_EQ(outer_answer, IDNO);
    EXPECT_EQ(device.ColorAt({240, 320}), kWhite);
}

TEST_F(Popups, FollowTheScreenWhenItIsResized)
{
    Run(outer, outer_answer);
    const ColorRef dimmed = device.ColorAt({5, 5});
    device.Resize({900, 500});
    EXPECT_EQ(device.ColorAt({450, 250}), kRed);
    // The dialog has moved to the new centre at 450, 250 and spans 350 to 550 across, so its
    // former middle is now dimmed screen.
    EXPECT_EQ(device.ColorAt({240, 320}), dimmed);
    EXPECT_EQ(device.ColorAt({899, 499}), dimmed);
    device.TapControl(IDYES);
    EXPECT_EQ(device.ColorAt({899, 499}), kWhite);
}

// Without a background of its own, what a dimming popup over it or a new size of the screen left behind
// would stay around it.
TEST_F(Popups, OneThatDoesNotDimKeepsTheScreenAroundItWhole)
{
    std::optional<int> plain_answer;
    device.Start([&] { plain_answer = plain.DoModal(nullptr, kBindings); });
    EXPECT_EQ(device.ColorAt({240, 320}), kBlue);
    EXPECT_EQ(device.ColorAt({5, 5}), kWhite) << "not dimmed";

    Run(inner, inner_answer);
    device.PressKey(VK_ESCAPE);
    EXPECT_EQ(inner_answer, IDCANCEL);
    // A point near the screen's corner, one just inside the inner dialog's 400 by 300 area, and
    // the last pixel of the screen.
    for (const Point around : {Point{5, 5}, {390, 290}, {479, 639}})
        EXPECT_EQ(device.ColorAt(around), kWhite) << around.x << "," << around.y;

    device.Resize({900, 500});
    EXPECT_EQ(device.ColorAt({450, 250}), kBlue);
    for (const Point around : {Point{5, 5}, {899, 499}})
        EXPECT_EQ(device.ColorAt(around), kWhite) << around.x << "," << around.y;
    device.PressKey(VK_ESCAPE);
    EXPECT_EQ(plain_answer, IDCANCEL);
}

TEST_F(Popups, AllEndWhenTheProgramIsClosed)
{
    Run(outer, outer_answer);
    Run(inner, inner_answer);
    // Two nested loops are running here; both must unwind, each with 0. TearDown then closes the
    // device once more, so a repeated Close has to be harmless.
    device.Close();
    EXPECT_EQ(inner_answer, 0);
    EXPECT_EQ(outer_answer, 0);
    EXPECT_FALSE(device.GetFrame().GetHandle());
    // Without a frame the call returns at once, which is why it needs no device.Start.
    EXPECT_EQ(inner.DoModal(&screen, kBindings), 0);
}

} // namespace
} // namespace orvane::skin
