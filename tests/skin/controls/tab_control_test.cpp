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
        tabs->AddTab(0, IDS_YES, 0);
    }

    /// The full colour that the tab's picture is nearest to.
    ColorRef ColorOfTab(int index)
    {
        const ColorRef color = device.ColorAt(tabs->GetTabs()[index].rect.Center());
        return Rgb(RedOf(color) > 200 ? 255 : 0, 0, BlueOf(color) > 200 ? 255 : 0);
    }

    test::SkinnedDevice device{{240, 320}};
    CTabCtrl* tabs = nullptr;
};

TEST_F(TabControl, TwoTabsStandAtTheEndsAndMoreInColumns)
{
    EXPECT_EQ(tabs->GetTabs()[1].rect, (Rect{214, 9, 230, 25}));
    EXPECT_EQ(tabs->HitTestTab({125, 49}), 1);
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
    EXPECT_EQ(tabs->Select(3), 1);
    device.Drag({200, 10}, {20, 70});
    EXPECT_THAT(device.TakeCommands(), IsEmpty());
    EXPECT_EQ(ColorOfTab(1), kRed);

    device.Drag({200, 10}, {20, 10});
    EXPECT_THAT(device.TakeCommands(), ElementsAre(Command{IDS_YES, 1, 0}));
    EXPECT_EQ(ColorOfTab(0), kRed);
    EXPECT_EQ(ColorOfTab(1), kBlue);
}

} // namespace
} // namespace orvane::skin
