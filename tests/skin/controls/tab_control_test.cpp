/*
 * Lays out a tab control over a list on a simulated device and checks where its tabs stand, how
 * they answer the stylus in strip and command bar mode, and how the mirror style draws a
 * reflection. The fixture fills in two tabs, whose pictures are blue at rest and red when pressed
 * or selected, and ColorOfTab reads that state back from the screen. Commands carry the tab's
 * string id, the index selected before and the new index.
 */
#include "skin/controls/tab_control.h"
#include "skin/string_ids.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::skin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int IDC_TABS = 20;
constexpr int IDC_ROWS = 21;
constexpr ControlBinding kBindings[] = {
    {SkinElementType::TabCtrl, "", IDC_TABS},
    {SkinElementType::ListView, "", IDC_ROWS},
};
// Stands in a command for the previous index when the tabs keep no selection, as in a command bar.
constexpr int kNoneBefore = 0xFFFF;
constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);

class TabControl : public testing::Test {
protected:
    TabControl()
    {
        device.ShowElements(R"(<listview rect="0,100,0,0"/><tabctrl rect="0,0,0,50" style="Text">
            <fill color="#000000"/><font size="10" color="#FFFFFF"/>
            <image source_a="disc.16x16.bmp" colorize="#0000FF"/>
            <image name="Pressed" source_a="disc.16x16.bmp" colorize="#FF0000"/></tabctrl>)",
                            kBindings);
        tabs = &device.Get<CTabCtrl>(IDC_TABS);
        tabs->AddTab(0, IDS_NO, 0);
        // Inserted at 0 as well, so it pushes the first one along: Yes is tab 0 and No is tab 1.
        tabs->AddTab(0, IDS_YES, 0);
    }

    /// The full colour that the tab's picture is nearest to.
    ColorRef ColorOfTab(int index)
    {
        // Samples the middle of the tab and snaps red and blue to full or none, so that rounding
        // to 16 bit colour does not matter. Green is dropped.
        const ColorRef color = device.ColorAt(tabs->GetTabs()[index].rect.Center());
        return Rgb(RedOf(color) > 200 ? 255 : 0, 0, BlueOf(color) > 200 ? 255 : 0);
    }

    test::SkinnedDevice device{{240, 320}};
    CTabCtrl* tabs = nullptr;
};

TEST_F(TabControl, TwoTabsStandAtTheEndsAndMoreInColumns)
{
    EXPECT_EQ(tabs->GetTabs()[1].rect, (Rect{214, 9, 230, 25}));
    // The picture begins at x = 214, but the tab answers in its whole half of the bar, from 120 on
    // and down to the last row.
    EXPECT_EQ(tabs->HitTestTab({125, 49}), 1);
    // An index past the end appends, and the returned value is the place really taken. Three tabs
    // then get columns of 240 / 3 = 80, so tab 1 spans 80 to 160.
    EXPECT_EQ(tabs->AddTab(5, IDS_CANCEL, 0), 2);
    EXPECT_EQ(tabs->GetTabs()[1].rect, (Rect{80, 10, 160, 26}));
}

TEST_F(TabControl, ACommandBarLightsWhilePressedAndLeavesTheKeysAlone)
{
    tabs->SetState({}, TABF_COMMANDBAR, Redraw::Yes);
    device.Get(IDC_ROWS).SetFocus();
    device.Press({200, 20});
    device.Advance(50);
    EXPECT_EQ(ColorOfTab(1), kRed);
    device.Release();
    device.Settle();
    EXPECT_EQ(ColorOfTab(1), kBlue);
    device.TapText(u"Yes");
    EXPECT_THAT(device.TakeCommands(),
                ElementsAre(Command{IDS_NO, kNoneBefore, 1}, Command{IDS_YES, kNoneBefore, 0}));
    EXPECT_TRUE(device.Get(IDC_ROWS).HasFlag(CTRLF_FOCUSED));
}

TEST_F(TabControl, AStripKeepsItsSelectionWhenTheStylusLeavesIt)
{
    tabs->AddTab(2, IDS_CANCEL, 0);
    tabs->Select(1);
    // There is no tab 3, so the call leaves the selection alone and returns the current one.
    EXPECT_EQ(tabs->Select(3), 1);
    // Starts on tab 2 and ends at y = 70, below the strip's height of 50. The empty command list
    // also shows that Select sends nothing by itself.
    device.Drag({200, 10}, {20, 70});
    EXPECT_THAT(device.TakeCommands(), IsEmpty());
    EXPECT_EQ(ColorOfTab(1), kRed);

    device.Drag({200, 10}, {20, 10});
    // The tab under the release counts, not tab 2 where the stylus went down.
    EXPECT_THAT(device.TakeCommands(), ElementsAre(Command{IDS_YES, 1, 0}));
    EXPECT_EQ(ColorOfTab(0), kRed);
    EXPECT_EQ(ColorOfTab(1), kBlue);
}

TEST(TabControlMirror, ReflectsThePictureFadingInTheRoomBelowIt)
{
    test::SkinnedDevice device{{240, 320}};
    device.ShowElements(R"(<control rect="0,100,0,60"><fill color="#00FF00"/></control>
        <tabctrl rect="0,0,0,60" style="mirror"><fill color="#000000"/>
        <image source_a="disc.16x16.bmp" colorize="#0000FF"/></tabctrl>)",
                        kBindings);
    auto& tabs = device.Get<CTabCtrl>(IDC_TABS);
    tabs.AddTab(0, IDS_YES, 0);
    device.Settle();
    const Rect tab = tabs.GetTabs()[0].rect;
    // Centred, a picture of 16 in a height of 60 would start at 22; a quarter of 16 less makes 18.
    ASSERT_EQ(tab.top, 18) << "it stands a quarter of its height higher";

    // The picture is drawn two units below the tab's top, and reflected in the half height under it.
    const int bottom = tab.bottom + 2;
    const auto blue_at = [&](int x, int y) { return BlueOf(device.ColorAt({x, y})); };
    int reflected = 0;
    for (int x = tab.left; x < tab.right; ++x) {
        // Row bottom + depth reflects row bottom - 1 - depth, so both move away from the shared
        // edge together. Eight rows are half the picture; the row after them must be black again.
        for (int depth = 0; depth < 8; ++depth) {
            const int mirrored = blue_at(x, bottom - 1 - depth);
            const int reflection = blue_at(x, bottom + depth);
            EXPECT_EQ(device.ColorAt({x, bottom + depth}), Rgb(0, 0, reflection)) << x << "," << depth;
            EXPECT_LE(reflection, mirrored / 2) << x << "," << depth;
            if (mirrored == 0) {
                EXPECT_EQ(reflection, 0) << x << "," << depth;
            } else if (mirrored > 200 && depth < 4) {
                EXPECT_GT(reflection, 0) << x << "," << depth;
                ++reflected;
            }
            // Brightness is compared with the row above only where the two source pixels are
            // equal, as otherwise the picture itself could explain a rise.
            if (depth > 0 && mirrored == blue_at(x, bottom - depth)) {
                EXPECT_LE(reflection, blue_at(x, bottom + depth - 1)) << "it fades " << x << "," << depth;
            }
        }
        EXPECT_EQ(device.ColorAt({x, bottom + 8}), Rgb(0, 0, 0));
    }
    // Keeps the loop from passing on an empty reflection, where nearly every other check would
    // hold too.
    EXPECT_GT(reflected, 20);

    const std::vector<Pixel565> whole = device.GetPixels();
    // Cuts a band of two rows out of the reflection. The fade has to depend on the distance from
    // the picture, not on where the repainted area begins, or the band would stand out.
    tabs.Invalidate({0, bottom + 3, 240, bottom + 5});
    device.Settle();
    EXPECT_TRUE(device.GetPixels() == whole) << "a part is redrawn as it was";
}

} // namespace
} // namespace orvane::skin
