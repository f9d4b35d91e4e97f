/*
 * Builds a box control from skin markup on a simulated device, drives it with taps, keys and
 * drags, and judges it by the pixels, texts and commands that come out. Show puts up the elements
 * with the attributes under test, lets the device settle and hands back the control, so a test may
 * call it again for another variant. The fixture's colours keep the parts apart: blue caption,
 * green row, red arrows, black surroundings.
 */
#include "skin/controls/box_control.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::skin {
namespace {

using namespace platform;

constexpr int IDC_BOX = 20;
constexpr ControlBinding kBindings[] = {{SkinElementType::BoxCtrl, "", IDC_BOX}};
constexpr ColorRef kCaptionColor = Rgb(0, 0, 255);
constexpr ColorRef kRowColor = Rgb(0, 255, 0);

class BoxControl : public testing::Test {
protected:
    CBoxCtrl& Show(const std::string& attributes)
    {
        device.ShowElements(R"(<fill color="#000000"/><boxctrl rect="0,0,200,60" )" + attributes + R"(>
            <fill color="#0000FF"/><fill name="Text" color="#00FF00"/><font size="12" color="#FFFFFF"/>
            <image name="prev" source_a="disc.16x16.bmp" colorize="#FF0000"/>
            <image name="next" source_a="disc.16x16.bmp" colorize="#FF0000"/></boxctrl>)",
                            kBindings);
        device.Settle();
        return device.Get<CBoxCtrl>(IDC_BOX);
    }

    // Caption blue and row green contain no red, so a strong red halfway down the 60 pixel control
    // means an arrow. White text would pass as well, so sample near the ends.
    bool ShowsArrowAt(int x) { return RedOf(device.ColorAt({x, 30})) > 200; }

    test::SkinnedDevice device{{240, 320}};
};

TEST_F(BoxControl, SplitsAndRoundsTheRowAsItsAttributesSay)
{
    // Widths refer to the 200 pixel row: 40% gives 80, a plain 12 means pixels, and 150% falls
    // back to 66, a third rounded down. Style names are case-sensitive, so "Round" rounds nothing,
    // while "rdown" leaves the sampled top right corner filled.
    const struct {
        const char* attributes;
        int caption_width;
        bool round;
    } cases[] = {
        {R"(separator="40%" style="rup")", 80, true},
        {R"(separator="150%" style="Round")", 66, false},
        {R"(separator="12" style="rdown")", 12, false},
        {R"(separator="0%" style="round")", 0, true},
        {R"(style="singlebox")", 0, false},
    };
    for (const auto& [attributes, caption_width, round] : cases) {
        Show(attributes);
        const std::vector<Pixel565> line = device.GetPixels(Rect{0, 30, 200, 31});
        EXPECT_EQ(std::ranges::count(line, To565(kCaptionColor)), caption_width) << attributes;
        EXPECT_EQ(device.ColorAt({199, 0}) != kRowColor, round) << attributes;
    }
}

TEST_F(BoxControl, StepsThroughItsPagesByArrowsAndKeys)
{
    CBoxCtrl& box = Show("");
    box.SetPage(0, u"A", u"one");
    box.SetPage(1, u"B", u"two");
    box.SetPage(2, u"C", u"three");
    // Nothing precedes the first page, so this tap neither turns a page nor sends a command; the
    // single command expected further down covers the latter.
    device.Tap({5, 30});
    EXPECT_TRUE(device.Shows(u"one") && !ShowsArrowAt(10) && ShowsArrowAt(190));

    // One tap and two keys ask for three steps, but from page 0 of 3 the last has nowhere to go
    // and page 2 stays.
    device.Tap({170, 30});
    device.PressKey(VK_RIGHT);
    device.PressKey(VK_RIGHT);
    EXPECT_TRUE(device.Shows(u"three") && ShowsArrowAt(10) && !ShowsArrowAt(190));
    device.Tap({100, 30});
    EXPECT_THAT(device.TakeCommands(), testing::ElementsAre(Command{IDC_BOX, CTLN_TAP}));
    device.PressKey(VK_LEFT);
    EXPECT_EQ(box.GetCurrentPage(), 1);
}

TEST_F(BoxControl, ALongTextIsCutOrWrapsAndScrolls)
{
    std::u16string text;
    for (int i = 0; i < 30; ++i)
        text += u"words ";
    Show("").SetPage(0, u"", text);
    device.Settle();
    EXPECT_TRUE(device.FindText(text).value().is_cut);

    CBoxCtrl& box = Show(R"(style="multirows,touchv")");
    box.SetPage(0, u"", text);
    box.SetPage(1, u"", u"short");
    device.Settle();
    const std::vector<Pixel565> before = device.GetPixels();
    device.Drag({120, 55}, {120, 5});
    EXPECT_GT(box.GetScrollPosition().y, 20);
    EXPECT_FALSE(device.GetPixels() == before);
    // The control ends at y = 60, so scrolled text that escaped its clipping would show in the
    // black below.
    EXPECT_THAT(device.GetPixels(Rect{0, 60, 240, 120}), testing::Each(0));
    device.PressKey(VK_RIGHT);
    EXPECT_TRUE(device.Shows(u"short"));
}

} // namespace
} // namespace orvane::skin
