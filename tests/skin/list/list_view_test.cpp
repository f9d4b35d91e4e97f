/*
 * Tests the list view as its owner and its user see it: layout and scroll limits, selection,
 * columns, painting, taps, keys and the typed filter. Show builds a list inside a test screen, the
 * device plays input to it, and the screen records the notifications, which TakeEvents returns and
 * clears. A test can set the screen's intercept to answer a notification itself, and one answered
 * that way is not recorded. Unless a style or mode says otherwise, rows are 50 high and the list
 * begins 20 below the top of the screen.
 */
#include "imaging/image_buffer.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "skin/list/list_text.h"
#include "tests/skin/list/plain_list.h"

namespace orvane::skin {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;
using Event = test::ListScreen::Event;
using ListView = test::PlainList;

TEST_F(ListView, TheLastPageBeginsWithAWholeRow)
{
    CListView& list = Show(0);
    // Each maximum is a multiple of the row height: 10 rows are 500 high and scroll to 400, while
    // 3 rows fit and do not scroll.
    const std::pair<int, int> cases[] = {{10, 400}, {4, 100}, {3, 0}, {0, 0}, {1'000'000, 49'999'900}};
    for (const auto& [count, maximum] : cases) {
        list.SetItemCount(count);
        EXPECT_EQ(list.GetMaxScrollPosition().y, maximum) << count;
    }
    list.ScrollTo({0, 70});
    EXPECT_EQ(list.GetVisibleItems(), (ItemRange{1, 4}));
    // Row 2 begins at 100; less the 70 scrolled and plus the 20 above the list, that is 50. In
    // content space the scrolling is left out: 100 + 20 + 5 puts the 40 high image in the middle
    // of its row.
    EXPECT_EQ(list.GetItemRect(2), (Rect{0, 50, 240, 100}));
    EXPECT_EQ(list.GetItemRect(2, ItemPart::Image, ItemSpace::Content), (Rect{0, 125, 40, 165}));
    EXPECT_EQ(list.GetItemRect(5), std::nullopt);
}

TEST_F(ListView, ANewCountKeepsTheSelectionInsideTheList)
{
    CListView& list = Show(10);
    // An end before the start shrinks to the start, and an end past the last item is cut to it, as
    // 99 is to 9.
    list.SetSelection(5, 2);
    EXPECT_EQ(list.GetSelection(), (ItemRange{5, 5}));
    list.SetSelection(3, 99);
    EXPECT_EQ(list.GetSelection(), (ItemRange{3, 9}));
    EXPECT_EQ(list.GetFirstVisibleRow(), 3);

    list.SetItemCount(8, CListView::kKeepSelection);
    EXPECT_EQ(list.GetSelection(), (ItemRange{3, 7}));
    EXPECT_EQ(list.GetFirstVisibleRow(), 3);
    // Item 3, where the selection begins, no longer exists, so nothing stays selected, whereas
    // with 8 items only the end had to move.
    list.SetItemCount(2, CListView::kKeepSelection);
    EXPECT_EQ(list.GetFirstSelected(), kNoItem);
    EXPECT_EQ(Position(), 0);
    // An index just past the end selects item 0.
    list.SetItemCount(20, 20);
    EXPECT_EQ(list.GetFirstSelected(), 0);
    list.SetItemCount(20, 19);
    EXPECT_EQ(Position(), 850);
    list.SetItemCount(0);
    EXPECT_EQ(Position(), 0);
    // Selecting from code sends no notifications; only input does.
    EXPECT_THAT(screen->TakeEvents(), IsEmpty());
}

TEST_F(ListView, EnsureVisibleScrollsToAnItemThatIsCutAtEitherEdge)
{
    CListView& list = Show(10);
    list.ScrollTo({0, 20});
    // Item 0 is cut by 20 pixels, which is enough when it need not be wholly visible, so nothing
    // scrolls and the answer is false.
    EXPECT_FALSE(list.EnsureVisible(0, Redraw::No, Wholly::No));
    EXPECT_TRUE(list.EnsureVisible(0));
    EXPECT_EQ(Position(), 0);
    list.ScrollTo({0, 20});
    EXPECT_TRUE(list.EnsureVisible(3));
    // Item 3 was cut at the bottom, and comes to the top of the view at 3 * 50.
    EXPECT_EQ(Position(), 150);
    EXPECT_FALSE(list.EnsureVisible(10));
}

TEST_F(ListView, KeepsTheTopItemWhenTheColumnsChange)
{
    CListView& list = Show(100, R"(mode="icons" itemRect="0,0,80,50")");
    list.ScrollToItem(30);
    list.SetRect({0, 20, 160, 170});
    EXPECT_EQ(list.GetItemsPerRow(), 2);
    EXPECT_EQ(list.GetVisibleItems().first, 30);
    // The point is in the second row and second column, and with two items to a row that is 30 + 2
    // + 1.
    EXPECT_EQ(list.HitTestItem({90, 80}), 33);
}

TEST_F(ListView, HoldsFiveColumns)
{
    CListView& list = Show(1);
    EXPECT_EQ(list.InsertColumn(5, {}), -1);
    // The list already has one column, so position 4 is cut to the end and the new column gets
    // index 1. Position 5 was refused outright.
    EXPECT_EQ(list.InsertColumn(4, {.format = ColumnFormats{ColumnFormat::Bottom, ColumnFormat::Right}}), 1);
    EXPECT_EQ(list.GetColumns()[1].width, 5);
    EXPECT_FALSE(list.SetColumn(2, {.width = 9}));
    list.Invalidate();
    device.Settle();
    // An assertion, because the lines below dereference what FindText returns.
    ASSERT_TRUE(device.Shows(u"Detail 0"));
    EXPECT_GT(device.FindText(u"Detail 0")->rect.left, 120);
    EXPECT_GT(device.FindText(u"Detail 0")->rect.top, device.FindText(u"Item 0")->rect.top);

    for (int column = 2; column < 5; ++column)
        EXPECT_EQ(list.InsertColumn(0, {}), 0);
    // The list has five columns by now, and a sixth is refused.
    EXPECT_EQ(list.InsertColumn(0, {}), -1);
}

TEST_F(ListView, PaintsStripesLinesTheSelectionAndCentredPictures)
{
    imaging::CImageBuffer black;
    ASSERT_TRUE(black.Create({20, 20}, 16));
    CListView& list = Show(0, "", R"(<fill name="Stripped" color="#00FF00"/><fill name="Row" color="#00FFFF"/>
        <fill name="OutArea" color="#FF00FF"/><color name="StrippedLine" color="#FFFFFF"/>)");
    screen->picture = &black;
    list.SetItemCount(2);
    device.Settle();
    EXPECT_EQ(device.ColorAt(InRow(0)), Rgb(0, 255, 0));
    EXPECT_EQ(device.ColorAt(InRow(1)), Rgb(0, 255, 255));
    EXPECT_EQ(device.ColorAt(InRow(2)), Rgb(255, 0, 255));
    // The last pixel line of row 0, which reaches from 20 to 70.
    EXPECT_EQ(device.ColorAt({180, 69}), Rgb(255, 255, 255));
    // The picture is 20 wide in an image area of 40, so it begins at x = 10; the pixel before it
    // still shows the stripe.
    EXPECT_EQ(device.ColorAt({9, 35}), Rgb(0, 255, 0));
    EXPECT_EQ(device.ColorAt({10, 35}), Rgb(0, 0, 0));

    list.SetSelection(1);
    device.Settle();
    EXPECT_EQ(device.ColorAt(InRow(1)), kSelected);
    ExpectNoLeftovers();
}

TEST_F(ListView, AStyleWithoutASkinTakesTheSystemColours)
{
    CListStyle style;
    CListView& list = Show(3);
    list.SetStyle(&style);
    list.SetSelection(0);
    device.Settle();
    EXPECT_EQ(list.GetCell().size, (Size{240, 17}));
    // Without a skin the rows are 17 high, so 25 lies in row 0 and 45 in row 1.
    EXPECT_EQ(device.PixelAt({180, 25}), To565(GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_EQ(device.PixelAt({180, 45}), To565(GetSysColor(COLOR_WINDOW)));
    // The style is a local variable, so the list has to let go of it before the test returns. The
    // cast says which kind of null pointer is meant.
    list.SetStyle(static_cast<CListStyle*>(nullptr));
}

TEST_F(ListView, ATapSelectsAndActivates)
{
    CListView& list = Show(2);
    device.Tap(InRow(1));
    // A tap on an unselected row asks, reports the change and then reports the tap; on a selected
    // row only the tap remains.
    EXPECT_THAT(screen->TakeEvents(),
                ElementsAre(Event{LVN_ITEMCHANGING, 1}, Event{LVN_ITEMCHANGED, 1}, Event{LVNX_TAP, 1}));
    device.Tap(InRow(1));
    device.PressKey(VK_RETURN);
    device.Hold(InRow(0));
    EXPECT_THAT(screen->TakeEvents(),
                ElementsAre(Event{LVNX_TAP, 1}, Event{LVNX_RETURN, 1}, Event{LVNX_HOLD, 0}));

    // Row 2 does not exist in a list of two, so the tap clears the selection and carries no item.
    device.Tap(InRow(2));
    EXPECT_EQ(list.GetFirstSelected(), kNoItem);
    EXPECT_EQ(screen->TakeEvents().back(), (Event{LVNX_TAP, kNoItem}));

    list.SetSelection(0, 1);
    device.Tap(InRow(0));
    EXPECT_EQ(screen->TakeEvents().back(), (Event{LVN_ITEMCHANGED, 0})) << "only collapses the selection";
    list.OnMessage(WM_LBUTTONDBLCLK, 0, ToLParam(InRow(0)));
    EXPECT_THAT(screen->TakeEvents(), ElementsAre(Event{LVNX_DOUBLETAP, 0}));
}

TEST_F(ListView, TheOwnerMayRefuseASelection)
{
    CListView& list = Show(9);
    // Answering 1 to the question refuses the change, for a tap and for an arrow key alike. The
    // tap itself is still reported.
    screen->intercept = [](NotifyHeader& header) {
        return header.code == LVN_ITEMCHANGING ? std::optional<LResult>(1) : std::nullopt;
    };
    device.Tap(InRow(1));
    device.PressKey(VK_UP);
    EXPECT_EQ(list.GetFirstSelected(), kNoItem);
    EXPECT_THAT(screen->TakeEvents(), ElementsAre(Event{LVNX_TAP, 1}));
}

TEST_F(ListView, InCheckModeTapsAndEnterToggle)
{
    Show(3).SetScrollFlags({}, SVF_CHECKBOXES, Redraw::Yes);
    device.Tap(InRow(0));
    device.Tap(InRow(2));
    EXPECT_THAT(screen->checked, ElementsAre(0, 2));
    // Enter acts on the item tapped last and takes its check off again.
    device.PressKey(VK_RETURN);
    EXPECT_THAT(screen->checked, ElementsAre(0));
    EXPECT_EQ(screen->TakeEvents().back(), (Event{LVN_ITEMCHANGED, 2}));
}

TEST_F(ListView, ACheckBoxIsDrawnOnTheBackingOfItsStyle)
{
    Show(2, "", R"(<button name="checkbox" rect="4,4,20,20"><fill color="#00FF00"/></button>)")
        .SetScrollFlags({}, SVF_CHECKBOXES, Redraw::Yes);
    device.Settle();
    // The box covers 4 to 20 within its row, so 24 to 40 on the screen in row 0 and 74 to 90 in
    // row 1.
    EXPECT_EQ(device.ColorAt({10, 30}), Rgb(0, 255, 0));
    EXPECT_EQ(device.ColorAt({10, 80}), Rgb(0, 255, 0));
    EXPECT_EQ(device.ColorAt({30, 30}), kBackground);
}

TEST_F(ListView, AHeldArrowSpeedsUpAndLeftReportsBackOnce)
{
    CListView& list = Show(100);
    list.SetSelection(0);
    const auto repeat = [&list](KeyCode key, int times) {
        for (int i = 0; i < times; ++i)
            list.OnMessage(WM_KEYDOWN, key, 0);
        list.OnMessage(WM_KEYUP, key, 0);
    };
    // Three key-down messages with one release are one held key, and report back once; the second
    // press reports again.
    repeat(VK_LEFT, 3);
    repeat(VK_LEFT, 1);
    EXPECT_THAT(screen->TakeEvents(), ElementsAre(Event{LVNX_BACK, 0}, Event{LVNX_BACK, 0}));

    repeat(VK_DOWN, 14);
    // Twelve of the 14 repeats move by one row, the 13th by two and the 14th by three.
    EXPECT_EQ(list.GetFirstSelected(), 12 + 2 + 3);
    EXPECT_EQ(device.ColorAt(InRow(1)), kSelected);
    ExpectNoLeftovers();
}

TEST_F(ListView, TypingBuildsAFilterThatTheOwnerApplies)
{
    CListView& list = Show(9);
    screen->intercept = [](NotifyHeader& header) -> std::optional<LResult> {
        if (header.code != LVNX_FILTERCHANGING)
            return std::nullopt;
        auto& filter = static_cast<ListFilterInfo&>(header);
        // Stands in for the owner's search: 9 items without a filter, 2 while the text is a
        // beginning of "item", and none otherwise.
        filter.item_count = filter.text.empty()                                     ? 9
                            : std::u16string_view(u"item").starts_with(filter.text) ? 2
                                                                                    : 0;
        return 1;
    };
    device.Type(u"it");
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_TRUE(device.Shows(u"em 1")) << device.DescribeTexts();
    EXPECT_EQ(device.PixelAt({44, 25}), To565(GetSysColor(COLOR_MENUTEXT)));
    // Neither line changes the filter: the first sets the same text in other case, and the second
    // is a key message with a repeat count of 2. The two events come from typing "i" and "t".
    list.SetFilterText(u"IT");
    list.OnMessage(WM_CHAR, u'e', 2);
    EXPECT_THAT(screen->TakeEvents(),
                ElementsAre(Event{LVNX_FILTERCHANGED, 2}, Event{LVNX_FILTERCHANGED, 2}));

    device.Type(u"&");
    // The ampersand is shown as typed, not taken as the mark of an underlined letter.
    EXPECT_TRUE(device.Shows(u"No matches: it&"));
    device.PressKey(VK_BACK);
    EXPECT_EQ(list.GetFilterText(), u"it");
    device.PressKey(VK_BACK);
    // Taking a letter from "it" would leave a single one, so the whole filter goes and all 9 items
    // return.
    EXPECT_EQ(list.GetFilterText(), u"") << "no single letter is left";
    EXPECT_EQ(list.GetItemCount(), 9);
    screen->TakeEvents();
    device.PressKey(VK_BACK);
    EXPECT_THAT(screen->TakeEvents(), IsEmpty());

    device.Type(std::u16string(48, u'x'));
    // The filter holds 47 characters, and the 48th is dropped.
    EXPECT_EQ(list.GetFilterText().size(), 47U);
}

TEST_F(ListView, DotsOfItsOwnEndOnlyATextThatIsTooLong)
{
    WindowDC dc(device.GetFrame().GetHandle());
    DrawTextWithDots(dc, u"Short", {0, 0, 80, 20}, DT_SINGLELINE);
    DrawTextWithDots(dc, u"Much too long for its place", {0, 20, 80, 40}, DT_SINGLELINE | DT_CENTER);
    device.Settle();

    std::vector<Rect> dots;
    for (const test::ShownText& shown : device.GetTexts()) {
        if (shown.text == u"...")
            dots.push_back(shown.rect);
    }
    // An assertion, because the checks below read the first element.
    ASSERT_EQ(dots.size(), 1U) << device.DescribeTexts();
    EXPECT_GE(dots[0].top, 20) << "only the long text, in the second row";
    EXPECT_NEAR(dots[0].right, 80, 1);
    EXPECT_TRUE(device.Shows(u"Short")) << device.DescribeTexts();
}

TEST_F(ListView, AsksOnlyForTheRowsThatItPaints)
{
    CListView& list = Show(1'000'000);
    list.ScrollTo({0, 25'000'010});
    // Set back after the first jump, so that only the second scroll is counted. It uncovers ten
    // pixels, which lie within a single row, and the rest of the picture must not cause any
    // questions.
    screen->cells_asked = 0;
    list.ScrollTo({0, 25'000'020});
    EXPECT_EQ(screen->cells_asked, 1);
}

} // namespace
} // namespace orvane::skin
