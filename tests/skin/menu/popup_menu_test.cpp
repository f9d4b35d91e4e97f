/*
 * Drives a popup menu as a user would, by stylus, keys and window messages, and checks the answer,
 * the selection and the pixels. A test fills the menu, and `Open` then starts `Track` on the
 * device. `answer` stays empty while the menu is open and receives the command when it ends, or 0
 * when it is cancelled. A skin has to be in use before the menu opens.
 */
#include "platform/window/queue.h"
#include "skin/menu/popup_menu.h"
#include "skin/string_ids.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::skin {
namespace {

using namespace platform;

enum { CMD_OPEN = 100, CMD_LOCKED, CMD_BY_NAME, CMD_BY_DATE };

class PopupMenu : public testing::Test {
protected:
    // Ends a menu that is still open. `Track` works on `menu` and `answer`, which are destroyed
    // before the device.
    void TearDown() override { device.Close(); }

    void OpenSample()
    {
        device.UseDefaultSkin();
        CMenuItemList& items = menu.GetItems();
        items.AppendItem(CMD_OPEN, u"Open");
        items.AppendItem(CMD_LOCKED, u"Locked", MIF_DISABLED);
        // The rows of this sub-menu are 0 for the header, 1 for Name, 2 for Date and 3 for Back;
        // the key tests count on that order.
        CMenuItemList& sort = *items.AppendItem(0, u"Sort", MIF_SUBMENU).submenu;
        sort.AppendItem(0, u"Order", MIF_HEADER);
        sort.AppendItem(CMD_BY_NAME, u"Name", MIF_CHECKED);
        sort.AppendItem(CMD_BY_DATE, u"Date");
        sort.AppendItemById(IDS_BACK, MIF_BACK);
        Open();
    }

    void Open(std::optional<Point> at = {})
    {
        device.Start([this, at] { answer = menu.Track(nullptr, at); });
    }

    void AddItems(int count)
    {
        for (int i = 0; i < count; ++i)
            menu.GetItems().AppendItem(CMD_OPEN + i, u"Item");
    }

    void PressKeys(std::initializer_list<KeyCode> keys)
    {
        for (const KeyCode key : keys)
            device.PressKey(key);
    }

    // Throws if the menu has no such row, so a wrong index ends the test.
    Point CenterOfRow(int index) const { return menu.GetItemRect(index).value().Center(); }

    test::SkinnedDevice device{{240, 320}};
    CPopupMenu menu;
    std::optional<int> answer;
};

TEST_F(PopupMenu, TheStylusWalksIntoASubMenuAndBack)
{
    OpenSample();
    device.TapText(u"Locked");
    // A disabled item beeps and leaves the menu open, as the next tap needs it.
    EXPECT_EQ(device.GetDesktop().beeps, 1);
    device.TapText(u"Sort");
    EXPECT_FALSE(device.Shows(u"Open"));
    const std::vector<Pixel565> sub_menu = device.GetPixels();
    device.TapText(u"Back");
    EXPECT_FALSE(device.Shows(u"Order"));
    device.TapText(u"Sort");
    EXPECT_TRUE(device.GetPixels() == sub_menu);

    // Only the checked row has anything at its right end.
    const auto right_end = [&](int row) {
        const Rect rect = *menu.GetItemRect(row);
        return device.GetPixels(Rect{rect.right - 32, rect.top, rect.right, rect.bottom});
    };
    EXPECT_NE(right_end(1), right_end(2));
    EXPECT_FALSE(answer);
    // The row where the stylus is lifted counts, not the one where it went down.
    device.Drag(CenterOfRow(1), CenterOfRow(2));
    EXPECT_EQ(answer, CMD_BY_DATE);
    EXPECT_FALSE(device.Shows(u"Date"));
}

TEST_F(PopupMenu, KeysWrapAroundAndSkipTheHeader)
{
    OpenSample();
    // With nothing selected, Up starts from the end and takes row 2; Down then wraps to row 0.
    PressKeys({VK_UP});
    EXPECT_EQ(menu.GetSelection(), 2);
    PressKeys({VK_DOWN});
    EXPECT_EQ(menu.GetSelection(), 0);
    // Right has no effect on "Open", which has no sub-menu. Up moves to "Sort", Right enters it
    // and Left returns, with no row selected.
    PressKeys({VK_RIGHT, VK_UP, VK_RIGHT, VK_LEFT});
    EXPECT_TRUE(device.Shows(u"Open"));
    EXPECT_EQ(menu.GetSelection(), CPopupMenu::kNoRow);
    // Return enters the sub-menu, Down passes the header to row 1, and Up passes it again and
    // wraps to row 3.
    PressKeys({VK_UP, VK_RETURN, VK_DOWN, VK_UP});
    EXPECT_EQ(menu.GetSelection(), 3);
    PressKeys({VK_DOWN, VK_RETURN});
    EXPECT_EQ(answer, CMD_BY_NAME);
}

TEST_F(PopupMenu, IsCancelledInEveryWay)
{
    OpenSample();
    const std::function<void()> ways[] = {
        [&] { device.Tap({2, 2}); },         [&] { device.Drag(CenterOfRow(0), {2, 2}); },
        [&] { device.PressKey(VK_ESCAPE); }, [&] { device.PressKey(VK_BACK); },
        [&] { device.PressKey(VK_LEFT); },
    };
    for (const auto& cancel : ways) {
        cancel();
        // Empties the answer while reading it, so that the next way cannot pass on an old 0.
        EXPECT_EQ(std::exchange(answer, {}), 0);
        Open();
    }
    device.Close();
    EXPECT_EQ(answer, 0);
}

TEST_F(PopupMenu, OutlastsTheKeyThatOpenedIt)
{
    OpenSample();
    // The release arrives without a press, as when Return was pressed before the menu appeared.
    PostMessage(device.GetFrame().GetHandle(), WM_KEYUP, VK_RETURN);
    device.Settle();
    EXPECT_FALSE(answer);
}

TEST_F(PopupMenu, StaysWithinAScreenThatBecomesTooLowForIt)
{
    device.UseDefaultSkin();
    AddItems(9);
    menu.GetItems().AppendItemById(IDS_BACK, MIF_BACK);
    Open();
    device.Resize({320, 240});
    // Centred, with 56 pixels on either side of a width of 208, and as high as the screen. The
    // last of the ten rows must still be within reach.
    EXPECT_EQ(menu.GetRect(), (Rect{56, 0, 264, 240}));
    device.TapText(u"Back");
    // At the top level there is no menu to return to, so the item answers with its own id.
    EXPECT_EQ(answer, IDS_BACK);
}

TEST_F(PopupMenu, ThePlainLookHasColumnsAndOpensUpwardForLackOfRoom)
{
    device.UseSkin(R"(<defaults><menu rect="0,0,200,10" columns="2" rowheight="30" margins="4,2" border="2">
        <font size="12" color="#FFFFFF"/><fill color="#0000FF"/><fill name="Selection" color="#FF0000"/>
        <pen name="Border" color="#00FF00"/><pen name="Lines" color="#FFFF00"/></menu></defaults>)");
    AddItems(6);
    // Of the 40 characters 31 are kept.
    EXPECT_EQ(menu.GetItems().AppendItem(1, std::u16string(40, u'.')).text.size(), 31U);
    Open(Point{10, 300});
    // Seven items in two columns need 4 rows of 30, or 120 pixels. Below y = 300 there are just
    // 20, so the menu ends there and starts at 180.
    EXPECT_EQ(menu.GetRect(), (Rect{10, 180, 210, 300}));
    EXPECT_EQ(menu.GetItemRect(6), (Rect{10, 270, 110, 300}));
    // The right half of the last row is empty, as item 6 is the last.
    EXPECT_EQ(menu.HitTestItem({150, 280}), CPopupMenu::kNoRow);

    PressKeys({VK_DOWN, VK_DOWN});
    EXPECT_TRUE(device.Shows(u"Item"));
    EXPECT_EQ(device.ColorAt({11, 200}), Rgb(0, 255, 0));
    EXPECT_EQ(device.ColorAt({100, 211}), Rgb(0, 0, 255));
    // The right-hand cell of the second row is selected, while its neighbour at x = 100 keeps the
    // plain fill.
    EXPECT_EQ(device.ColorAt({200, 211}), Rgb(255, 0, 0));
    EXPECT_EQ(device.ColorAt({200, 212}), Rgb(255, 255, 0));
}

TEST_F(PopupMenu, AnswersAtOnceWhenTheSkinHasNoMenu)
{
    device.UseSkin("");
    AddItems(1);
    Open();
    EXPECT_EQ(answer, 0);
}

} // namespace
} // namespace orvane::skin
