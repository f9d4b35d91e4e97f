/*
 * Tests how stylus input becomes gestures, first on the Press class alone and then through a whole
 * window. The Press tables feed in travel and elapsed time and compare the gesture decided. The
 * Stylus fixture puts a recording control, Pad, on the screen; the device plays presses, moves and
 * releases, and the tests compare the codes the pad heard with the commands that came out. The
 * later cases disturb a press midway: a dialog opens, the control goes away or the window closes.
 */
#include "platform/window/queue.h"
#include "skin/dialogs/popup_dialog.h"
#include "skin/window/press.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::skin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Press, DecidesADirectionPastTheThresholdAndWithinTheRatio)
{
    const struct {
        Gestures wanted;
        Point travel;
        Gestures direction;
    } cases[] = {
        {kAllDrags, {10, -10}, {}},
        {kAllDrags, {11, 0}, Gesture::DragRight},
        {kAllDrags, {0, -11}, Gesture::DragUp},
        {kAllDrags, {12, 40}, Gesture::DragRight | Gesture::DragDown},
        {kAllDrags, {11, 48}, Gesture::DragDown},
        {kVerticalDrags, {60, 0}, {}},
        {kVerticalDrags, {60, 15}, {}},
        {kHorizontalDrags | Gesture::FineThreshold, {-2, 0}, Gesture::DragLeft},
        {Gesture::FreeDrag, {50, 0}, {}},
        {Gesture::FreeDrag | Gesture::Tap, {50, 0}, Gesture::DragRight},
    };
    // Travel of 10 is still no drag, 11 is. A sideways part counts unless the main part is about
    // four times as large: 40 against 12 gives both directions, 48 against 11 and 60 against 15
    // just the main one. With FineThreshold a travel of 2 is enough.
    for (const auto& c : cases) {
        Press press(c.wanted, {100, 100}, 1);
        // Without a direction the move is reported as a plain step; the move that settles a
        // direction is reported as the start.
        const auto phase = c.direction.IsEmpty() ? GesturePhase::DragStep : GesturePhase::DragStart;
        EXPECT_EQ(press.Move(Point{100, 100} + c.travel), (GestureCode{phase, c.direction}))
            << c.travel.x << "," << c.travel.y;
    }
}

TEST(Press, TellsTapsFromLongAndStrayPresses)
{
    const struct {
        Gestures wanted;
        Point travel;
        std::uint32_t elapsed;
        Gestures result;
    } cases[] = {
        {Gesture::Tap, {19, -19}, 199, Gesture::Tap},
        {Gesture::Tap, {20, 0}, 50, {}},
        {Gesture::Tap, {}, 200, {}},
        {Gesture::DoubleTap, {}, 900, Gesture::Tap},
        {Gesture::Tap | Gesture::LongPress, {}, 399, {}},
        {Gesture::Tap | Gesture::LongPress, {}, 400, Gesture::LongPress},
        {Gesture::Hold, {}, 50, {}},
    };
    // A tap ends below 20 of travel and below 200 of time, and a long press begins at 400, so a
    // lift at 399 is neither. When DoubleTap is wanted without Tap, even 900 yields Tap.
    for (const auto& c : cases)
        EXPECT_EQ(Press(c.wanted, {}, 2).Lift(c.travel, c.elapsed), c.result) << c.elapsed;
}

constexpr int IDC_PAD = 10;
constexpr Point kOnPad{150, 150};
constexpr ControlBinding kBindings[] = {
    {SkinElementType::Control, "pad", IDC_PAD},
};
constexpr GestureCode kQuery{GesturePhase::Query};

// Stands in for a skin control and writes down what it hears. The list belongs to the test, so it
// can still be read once the pad is gone.
class Pad : public CControl {
public:
    Pad(Gestures wanted, std::vector<GestureCode>& heard) : wanted_(wanted), heard_(heard)
    {
        // With this flag set the stylus would pass the pad by.
        flags_.Clear(CTRLF_NOPOINTER);
    }

    Gestures OnPointer(GestureCode code, Point point, Point down) override
    {
        // Repeats of the same code are folded into one entry, so the expected lists do not depend
        // on how many identical steps arrive.
        if (heard_.empty() || heard_.back() != code)
            heard_.push_back(code);
        CControl::OnPointer(code, point, down);
        // The answer is the wanted set whatever the code, in place of the base class's own; the
        // base call is made for its effects.
        return wanted_;
    }

private:
    Gestures wanted_;
    std::vector<GestureCode>& heard_;
};

class Stylus : public testing::Test {
protected:
    /// The label on the pad lets the stylus through.
    Pad& ShowPad(Gestures wanted)
    {
        device.ShowElements(R"(<control name="pad" rect="100,100,200,200"><text/></control>)", kBindings,
                            R"(<popupdlg name="popup" rect="0,400,200,100"/>)");
        // The skin creates an ordinary control from the text; it is exchanged for a Pad here, and
        // the returned reference holds as long as the pad stays in the tree.
        return *device.Get(IDC_PAD).ReplaceWith<Pad>(wanted, heard);
    }

    // Must stay above the device: members are destroyed in reverse order, and the pads in the
    // device's window refer to this list.
    std::vector<GestureCode> heard;
    test::SkinnedDevice device;
};

TEST_F(Stylus, ATapFocusesTheControlAndBecomesACommand)
{
    Pad& pad = ShowPad(Gesture::Tap);
    // Misses the pad, whose left top corner is at (100, 100).
    device.Tap({10, 10});
    EXPECT_THAT(heard, IsEmpty());

    device.Tap(kOnPad);
    EXPECT_THAT(device.TakeCommands(), ElementsAre(Command{IDC_PAD, CTLN_TAP}));
    EXPECT_TRUE(pad.HasFlag(CTRLF_FOCUSED));
    EXPECT_TRUE(GetInputFlags().IsEmpty());
}

TEST_F(Stylus, ASingleTapWaitsForASecondOne)
{
    ShowPad(Gesture::Tap | Gesture::DoubleTap);
    device.Press(kOnPad);
    device.Release();
    // The single tap is held back in case a second follows: nothing after 190, the command by 210.
    device.Advance(190);
    EXPECT_THAT(device.TakeCommands(), IsEmpty());
    device.Advance(20);
    EXPECT_THAT(device.TakeCommands(), ElementsAre(Command{IDC_PAD, CTLN_TAP}));

    device.DoubleTap(kOnPad);
    EXPECT_THAT(device.TakeCommands(),
                ElementsAre(Command{IDC_PAD, CTLN_DOUBLETAP, platform::ToLParam(kOnPad)}));
}

TEST_F(Stylus, AHoldIsReportedOnceAndIsNoTap)
{
    ShowPad(Gesture::Tap | Gesture::Hold);
    const Command hold{IDC_PAD, CTLN_HOLD, platform::ToLParam(device.GetFrame().GetHandle())};
    device.Hold(kOnPad);
    // A right click yields the same command as holding the stylus down, and neither adds a tap on
    // release.
    device.RightClick(kOnPad);
    device.Tap(kOnPad);
    EXPECT_THAT(device.TakeCommands(), ElementsAre(hold, hold, Command{IDC_PAD, CTLN_TAP}));
}

TEST_F(Stylus, ADragKeepsItsFirstDirectionToTheRelease)
{
    ShowPad(kAllDrags | Gesture::Tap);
    device.Press(kOnPad);
    // Travel of 5 is below the threshold and gives a step without direction, 30 down starts the
    // drag. The last point lies up and to the right, outside the pad, yet the pad still hears
    // DragDown.
    for (const Point to : {Point{150, 155}, Point{150, 180}, Point{400, 20}}) {
        device.MoveTo(to);
        device.Advance(10);
    }
    EXPECT_TRUE(GetInputFlags().Has(InputFlag::Stylus));
    device.Release();
    device.Settle();
    EXPECT_THAT(heard, ElementsAre(kQuery, GestureCode{GesturePhase::DragStep},
                                   GestureCode{GesturePhase::DragStart, Gesture::DragDown},
                                   GestureCode{GesturePhase::DragStep, Gesture::DragDown},
                                   GestureCode{GesturePhase::Release, Gesture::DragDown}));
    EXPECT_THAT(device.TakeCommands(), IsEmpty());
}

TEST_F(Stylus, ADisabledControlOnlyBeeps)
{
    ShowPad(Gesture::Tap).Enable(false);
    device.Tap(kOnPad);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(device.GetDesktop().beeps, 1);
}

TEST_F(Stylus, ADialogThatOpensDuringAPressEndsThePress)
{
    ShowPad(Gesture::Tap);
    CPopupDlg popup("popup");
    device.Press(kOnPad);
    // The dialog runs its own loop while the stylus is down. The pad hears a release without a
    // gesture at that point, so lifting the stylus later makes no tap.
    device.Start([&] { popup.DoModal(nullptr, {}); });
    device.Release();
    device.PressKey(platform::VK_ESCAPE);
    EXPECT_THAT(heard, ElementsAre(kQuery, GestureCode{GesturePhase::Release}));
    EXPECT_TRUE(GetInputFlags().IsEmpty());
}

TEST_F(Stylus, TheControlMayBeDestroyedUnderTheStylus)
{
    Pad& pad = ShowPad(Gesture::FreeDrag);
    device.Press(kOnPad);
    device.Settle();
    // The reference `pad` must not be used from here on. The move and the release that follow find
    // no control, so the list ends with the query.
    pad.GetParent()->RemoveChild(pad);
    device.MoveTo({200, 200});
    device.Release();
    device.Settle();
    EXPECT_THAT(heard, ElementsAre(kQuery));
}

TEST_F(Stylus, ClosingDuringADragShutsTheWindow)
{
    ShowPad(Gesture::FreeDrag);
    device.Press(kOnPad);
    device.MoveTo({200, 200});
    device.Settle();
    // Closes in mid-drag, with no release sent; the input flags must be cleared all the same.
    device.Close();
    EXPECT_FALSE(device.GetFrame().GetHandle());
    EXPECT_TRUE(GetInputFlags().IsEmpty());
}

} // namespace
} // namespace orvane::skin
