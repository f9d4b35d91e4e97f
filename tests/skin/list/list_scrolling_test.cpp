/*
 * Scrolls a list by finger, thumb and letter bar on a simulated device, and checks the position,
 * the notifications and the pixels left on the screen. Pull leaves the finger down, so that a test
 * can interrupt the drag before LetGoFor releases it and lets time pass. Several tests run a table
 * of interruptions through one loop, where each round has to leave the list fit for the next.
 */
#include "skin/scroll/letter_bar.h"
#include "tests/skin/list/plain_list.h"

namespace orvane::skin {
namespace {

using testing::ElementsAre;
using Event = test::ListScreen::Event;

constexpr Event kStarted{LVNX_SCROLL, static_cast<int>(ScrollPhase::DragStart)};
constexpr Event kStopped{LVNX_SCROLL, static_cast<int>(ScrollPhase::Stopped)};

class ListScrolling : public test::PlainList {
protected:
    /// Leaves the finger down, `distance` from where the drag was recognised.
    void Pull(int distance)
    {
        // The first 15 pixels only get the drag recognised and do not scroll: Pull(-54) moves the
        // finger from 95 to 80, 53 and 26, and the list ends at 54.
        const int slop = distance < 0 ? -15 : 15;
        device.Press({100, 95});
        for (const int y : {slop, slop + distance / 2, slop + distance}) {
            device.Advance(20);
            device.MoveTo({100, 95 + y});
        }
        device.Advance(1);
    }

    void LetGoFor(platform::Milliseconds time)
    {
        device.Release();
        device.Advance(time);
    }

    // The three letters cover the rows without a gap: 10, 69,990 and 30,000 make 100,000. The cast
    // to a reference throws if the list has some other kind of bar.
    CLetterBar& ShowLetters()
    {
        Show(100'000);
        screen->ShowLetters({{u'B', 0, 10}, {u'K', 10, 69'990}, {u'Z', 70'000, 30'000}});
        return dynamic_cast<CLetterBar&>(*screen->List().GetScrollBar());
    }

    // Two pixels into the letter's cell. A letter without a cell makes value() throw, which fails
    // the test.
    static Point PlaceOf(const CLetterBar& bar, char16_t letter)
    {
        return {228, bar.GetCells()[FindLetterCell(bar.GetCells(), letter).value()].position + 2};
    }
};

TEST_F(ListScrolling, ADragMovesThePixelsAndLeavesNothingBehind)
{
    CListView& list = Show(10, R"(marginY="8")");
    list.SetSelection(1);
    Pull(-54);
    EXPECT_EQ(Position(), 54);
    ExpectNoLeftovers();

    // A repaint that touches only a part of the bar, and one that is still waiting when the list moves.
    list.RedrawItem(3);
    device.Advance(1);
    list.SetSelection(3, kNoItem, Wholly::No);
    // The finger goes back from 26 to 60, which takes 34 off the 54 and gives the 20 expected
    // below.
    device.MoveTo({100, 60});
    device.Advance(1);
    ExpectNoLeftovers();

    // The finger rests before it lifts, so the release starts no fling and the position stays at
    // 20.
    device.Advance(400);
    LetGoFor(1000);
    EXPECT_EQ(Position(), 20);
    EXPECT_THAT(screen->TakeEvents(), ElementsAre(kStarted, kStopped));
}

TEST_F(ListScrolling, AFlingRunsOnUntilItRestsOrIsCaught)
{
    CListView& list = Show(1000);
    Pull(-40);
    LetGoFor(300);
    EXPECT_GT(list.GetKinetic().GetSpeed(), 0);
    device.Settle();
    const int whole_way = Position();
    EXPECT_GT(whole_way, 700);
    EXPECT_THAT(screen->TakeEvents(), ElementsAre(kStarted, kStopped));

    const std::function<void()> interruptions[] = {
        [this] { device.Tap(InRow(1)); },
        [this] {
            device.Tap({100, 300});
        },
        [this] { device.PressKey('A'); },
        [this] {
            device.Tap({232, 100});
        },
    };
    // Each round starts again from the top with the same pull, and must stop in the first half of
    // the way that the undisturbed fling went. The touch that catches the list must not select a
    // row as well.
    for (const auto& interrupt : interruptions) {
        list.ScrollTo({});
        Pull(-40);
        LetGoFor(100);
        interrupt();
        EXPECT_LT(Position(), whole_way / 2);
        EXPECT_FALSE(list.GetKinetic().IsActive());
        EXPECT_EQ(list.GetFirstSelected(), kNoItem);
    }
    // With the list at rest, the same tap counts as a tap again.
    device.Tap(InRow(1));
    EXPECT_EQ(screen->TakeEvents().back().code, LVNX_TAP);
}

TEST_F(ListScrolling, ABounceEndsInRangeWhateverInterruptsIt)
{
    Show(2);
    const std::function<void()> interruptions[] = {
        [this] { device.Settle(); },       [this] { device.Tap(InRow(1)); },
        [this] { device.Hold(InRow(1)); }, [this] { device.Tap({100, 300}); },
        [this] { device.PressKey('A'); },
    };
    for (const auto& interrupt : interruptions) {
        Pull(200);
        // The pull is 200 but the list gives way by only 90 beyond its start.
        EXPECT_EQ(Position(), -90);
        ExpectNoLeftovers();
        LetGoFor(10);
        // The list is still on its way back here, so the interruption falls into the bounce
        // itself.
        EXPECT_LT(Position(), 0);
        interrupt();
        EXPECT_EQ(Position(), 0);
        ExpectNoLeftovers();
    }
}

TEST_F(ListScrolling, AListHeldBeyondItsEndIsPutBackWhenSomethingElseEndsTheDrag)
{
    CListView& list = Show(2);
    const std::function<void()> interruptions[] = {
        [this] { device.PressKey(platform::VK_DOWN); },
        [&list] { list.SetItemCount(2); },
        [&list] { list.OnEvent(CTLEV_FOCUSLOST, nullptr); },
        [&list] { list.OnMessage(platform::WM_KILLFOCUS, 0, 0); },
        [&list] { list.OnMessage(platform::WM_LBUTTONDBLCLK, 0, platform::ToLParam(InRow(1))); },
        // The screen goes while the finger is down, and the release finds it gone.
        [this] { screen->Show(false); },
    };
    // The index in the trace tells which interruption failed, as the lambdas have no names. The
    // list must be back at 0 each time, or the next pull would not reach -90.
    for (std::size_t i = 0; i < std::size(interruptions); ++i) {
        SCOPED_TRACE(i);
        Pull(200);
        ASSERT_EQ(Position(), -90);
        interruptions[i]();
        LetGoFor(1000);
        screen->Show(true);
        device.Settle();
        EXPECT_EQ(Position(), 0);
        EXPECT_FALSE(list.GetKinetic().IsActive());
        ExpectNoLeftovers();
    }
}

TEST_F(ListScrolling, TheThumbIsInProportionButNeverTiny)
{
    // Length, page and position on a track of 250. The first thumb is 250 * 250 / 1000, about 63
    // high, from 400 * 250 / 1000 = 100. The second would be 6 high at 100; it gets 20 around the
    // same centre, 93 to 113. The third would reach from 237 to 257 and is cut off at the end of
    // the track.
    const std::pair<ScrollInfo, Rect> cases[] = {
        {{1000, 250, 400}, {0, 100, 4, 163}},
        {{10000, 250, 4000}, {0, 93, 4, 113}},
        {{10000, 250, 9750}, {0, 237, 4, 250}},
        {{0, 250, 0}, {}},
    };
    for (const auto& [info, thumb] : cases)
        EXPECT_EQ(CScroller::GetThumbRect({0, 0, 4, 250}, info, Axis::Vertical, 4), thumb) << info.position;
}

TEST_F(ListScrolling, TheThumbFollowsTheFingerFromWhereItWasTaken)
{
    CListView& list = Show(29);
    list.ScrollTo({0, 600});
    const Point thumb{232, list.GetScrollBar()->GetThumb().Center().y};
    EXPECT_EQ(device.ColorAt(thumb), kThumb);
    device.Drag(thumb, thumb + Point{0, 10});
    // One pixel of the finger moves the content by ten here: 600 + 10 * 10.
    EXPECT_EQ(Position(), 700);
    ExpectNoLeftovers();
    device.Drag(thumb + Point{0, 10}, {232, 300});
    // The finger goes far past the track, and the list stops at its maximum, 29 rows of 50 less
    // 100.
    EXPECT_EQ(Position(), 1350);
    device.Drag({232, 165}, {232, 5});
    EXPECT_EQ(Position(), 0);

    // Taken beside the thumb, the bar moves the content just as far, with no jump to the finger.
    ASSERT_LT(list.GetScrollBar()->GetThumb().bottom, 140);
    device.Drag({232, 140}, {232, 150});
    EXPECT_EQ(Position(), 100);
}

TEST_F(ListScrolling, ABarComesWithTheFirstListTooLongAndThenStays)
{
    CListView& list = Show(3);
    // No bar exists until the list has once been too long; after that it stays, even when the rows
    // fit again.
    EXPECT_EQ(list.GetScrollBar(), nullptr);
    list.SetItemCount(4);
    device.Settle();
    EXPECT_EQ(device.ColorAt({232, 40}), kThumb);
    EXPECT_EQ(device.ColorAt({232, 160}), kBackground);
    list.SetItemCount(3);
    device.Drag(InRow(0), InRow(2));
    for (const int y : {40, 160})
        EXPECT_EQ(device.ColorAt({232, y}), kThumb) << "the thumb fills the track of a list that fits";
}

TEST_F(ListScrolling, TheThumbStaysWithAScrolledListThatIsLaidOutAgain)
{
    CListView& list = Show(29);
    list.ScrollTo({0, 600});
    device.Settle();
    const Rect thumb = list.GetScrollBar()->GetThumb();
    ASSERT_GT(thumb.top, 40);
    // The type is spelled out because two different lambdas in plain braces have no common type to
    // deduce.
    for (const std::function<void()>& change : std::initializer_list<std::function<void()>>{
             [&list] { list.SetItemCount(29, kNoItem, ForceLayout::Yes); },
             [this] {
                 device.Resize({240, 400});
             },
         }) {
        change();
        device.Settle();
        EXPECT_EQ(Position(), 600);
        EXPECT_EQ(list.GetScrollBar()->GetThumb(), thumb);
        EXPECT_EQ(device.ColorAt({232, thumb.Center().y}), kThumb);
    }
}

TEST_F(ListScrolling, SlidingOverTheLettersJumpsAndShowsABubble)
{
    CLetterBar& bar = ShowLetters();
    // Only three letters were given, so the bar has cells beyond those.
    EXPECT_GE(bar.GetCells().size(), 14U) << "the font is fitted for at least 14 letters";
    const Point in_bubble{92, 67};
    device.Press(PlaceOf(bar, u'K'));
    device.Advance(1);
    EXPECT_EQ(screen->List().GetFirstVisibleRow(), 10);
    EXPECT_EQ(device.ColorAt(in_bubble), kBubble);

    device.MoveTo(PlaceOf(bar, u'Z'));
    device.Advance(1);
    EXPECT_EQ(screen->List().GetFirstVisibleRow(), 70'000);
    // Row 70,001 is redrawn while the bubble is up, and that partial repaint must not damage the
    // picture.
    screen->List().RedrawItem(70'001, ItemPart::Text);
    device.Advance(1);
    ExpectNoLeftovers();

    LetGoFor(1);
    EXPECT_EQ(device.ColorAt(in_bubble), kBackground);
    // A small letter finds the cell of its capital.
    EXPECT_TRUE(bar.SelectLetter(u'k'));
    EXPECT_EQ(screen->List().GetFirstVisibleRow(), 10);
}

TEST_F(ListScrolling, ALetterBarWithoutLettersIsAScrollBar)
{
    ShowLetters();
    screen->ShowLetters({});
    device.Drag({228, 22}, {228, 97});
    // The 75 pixels of the drag stand for half of the 100,000 rows.
    EXPECT_NEAR(screen->List().GetFirstVisibleRow(), 50'000, 2);

    // The first argument names the flags to clear, so this takes the letter bar away and an
    // ordinary thumb appears.
    screen->List().SetScrollFlags(SVF_LETTERBAR, {}, Redraw::Yes);
    device.Settle();
    EXPECT_EQ(device.ColorAt({232, 95}), kThumb);
}

} // namespace
} // namespace orvane::skin
