/*
 * Checks how the text attributes of a skin become colours, rectangles and fonts. The colour and
 * rectangle tests are tables of attributes and expected results. The font tests draw on a
 * simulated device, first measuring how a text shrinks to its width and is then cut, and then
 * checking that the device reports the cut. The skin scale is shared by all styles, so tests that
 * depend on it set it first.
 */
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "skin/style/attributes.h"
#include "skin/style/control_style.h"
#include "skin/style/resource_styles.h"
#include "tests/support/platform/scripted_device.h"
#include "tests/support/platform/test_window.h"

#include <gtest/gtest.h>

namespace orvane::skin {
namespace {

using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;

void Set(CSkinStyle& style, const Attributes& attributes)
{
    // The order is kept, as a later attribute changes what an earlier one has set.
    for (const auto& [name, value] : attributes)
        style.SetAttribute(name, value);
}

TEST(ParseColor, ReadsEachNotation)
{
    const ColorRef window = platform::GetSysColor(5);
    // A character that is no hexadecimal digit counts as 0, so 1g reads as 0x10, but a wrong
    // number of digits or parts gives no colour. The number after the colon is a percentage
    // towards black or white: 50 of 100 becomes 127 of 255.
    const std::pair<std::string_view, std::optional<ColorRef>> cases[] = {
        {"#10a0FF", Rgb(0x10, 0xA0, 0xFF)},
        {"#1g0000", Rgb(0x10, 0, 0)},
        {"RGB(1, 2,3)", Rgb(1, 2, 3)},
        {"syscolor(5)", window},
        {"sysColor(5):-50", MixColors(0, window, 127)},
        {"sysColor(5):50", MixColors(0xFFFFFF, window, 127)},
        {"#123", {}},
        {"rgb(1,2)", {}},
        {"red", {}},
        {"", {}},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(ParseColor(text), color) << text;
}

TEST(ControlStyle, PlacesItselfInItsParent)
{
    using enum Orientation;
    // It lies away from the origin, so that forgetting to add its corner would show.
    constexpr Rect kParent{10, 20, 210, 120};
    // A rect is a position and a size. A negative position counts from the far edge: -60 gives 210
    // - 60 = 150. A size of 0 or less is a margin to the far edge, but on a centred axis it is
    // taken off the parent's size: -20 leaves 80 of 100. Percentages are of the parent and do not
    // grow with the scale.
    const struct {
        Attributes attributes;
        Rect rect;
        Orientation orientation = Portrait;
        int scale = 1;
    } cases[] = {
        {{}, kParent},
        {{{"rect", "1,2,30,40"}}, {11, 22, 41, 62}},
        {{{"rect", "1,2,30,50%"}}, {12, 24, 72, 74}, Portrait, 2},
        {{{"rect", "-60,0,50,0"}}, {150, 20, 200, 120}},
        {{{"rect", "-25%,10%,-5%,-10"}}, {160, 30, 200, 110}},
        {{{"rect", "c,C,51,-20"}}, {84, 30, 135, 110}},
        {{{"rect", "1,2,30,40"}, {"posx", "c"}, {"sizey", "8"}}, {95, 22, 125, 30}},
        {{{"rect", "1,2,30,40"}, {"rect", ",5,,"}}, {11, 25, 41, 65}},
        {{{"rect", "1,2,30,40"}, {"rect", "1,2,3"}}, kParent},
        {{{"rect", "1,2,30,40"}, {"size", "12"}, {"rectq", "0,0,1,1"}}, {11, 22, 41, 62}},
        {{{"rect", "0,0,1,1"}, {"rectl", "0,0,2,2"}}, {10, 20, 12, 22}, Wide},
        {{{"rect", "0,0,1,1"}, {"rectl", "0,0,2,2"}}, {10, 20, 11, 21}, Square},
        {{{"rect", "0,0,1,1"}, {"rectl", "x"}, {"rectw", "0,0,2000,5"}}, {10, 20, 11, 21}, Wide},
        {{{"rect", "5,5,1,1"}, {"sizes", "3,4"}}, {15, 25, 18, 29}, Square},
    };
    // Wide falls back to the rectl values and Square to the plain rect; a variant that cannot be
    // used counts as absent.
    for (const auto& [attributes, rect, orientation, scale] : cases) {
        SetSkinScale(scale);
        CControlStyle style;
        Set(style, attributes);
        EXPECT_EQ(style.GetRect(kParent, orientation), rect) << testing::PrintToString(attributes);
    }
}

TEST(FontStyle, FullTextShrinksAndThenLosesItsStart)
{
    using namespace platform;
    const test::ScriptedDevice device({240, 320});
    SetSkinScale(1);
    CFontStyle font;
    Set(font, {{"size", "20"}, {"textstyle", "center,full"}});
    const std::u16string text = u"\\My Documents\\Holidays\\Mountains";
    const Size natural = GetTextExtent(font.GetFont(), text);

    DeviceContext dc;
    const auto measure = [&](int width) {
        Rect rect{0, 0, width, 50};
        // A result of 0 means that nothing could be drawn, which is reported as an empty size.
        return font.DrawStyledText(dc, text, rect, DT_CALCRECT) == 0 ? Size() : rect.GetSize();
    };
    const Size shrunk = measure(natural.width * 3 / 4);
    const Size cut = measure(natural.width / 4);
    EXPECT_LE(shrunk.width, natural.width * 3 / 4);
    EXPECT_LT(shrunk.height, natural.height);
    EXPECT_LE(cut.width, natural.width / 4);
    // At a quarter of the width even the smallest font, 9 high, is too wide, so the text stays at
    // that height and is cut.
    EXPECT_EQ(cut.height, GetTextExtent(CreateFontIndirect({.height = -9}), text).height);
    EXPECT_EQ(measure(5), Size());
    EXPECT_EQ(measure(natural.width), natural) << "the style keeps its size";
    // The context outlives the call, so the font selected for drawing must have been taken out
    // again.
    EXPECT_EQ(dc.GetState().font, GetSystemFont());
}

// What the screen checks of the journeys rest on: a text that has lost its start is not read as whole.
TEST(FontStyle, AFullTextWithoutItsStartIsSeenAsCut)
{
    using namespace platform;
    test::ScriptedDevice device({240, 320});
    SetSkinScale(1);
    const test::TestWindow window(Rgb(255, 255, 255));
    device.Settle();
    CFontStyle font;
    Set(font, {{"size", "20"}, {"textstyle", "full"}});
    WindowDC dc = GetDC(window);
    font.DrawStyledText(dc, u"\\My Documents\\Holidays\\Mountains", Rect{0, 0, 80, 40});
    // The long path ends with this same word; here it is whole and must not be reported as cut.
    font.DrawStyledText(dc, u"Mountains", Rect{0, 100, 240, 140});
    device.Settle();

    std::vector<std::pair<std::u16string, bool>> shown;
    for (const test::ShownText& text : device.GetTexts())
        shown.emplace_back(text.text, text.is_cut);
    ASSERT_EQ(shown.size(), 2u) << device.DescribeTexts();
    EXPECT_TRUE(shown[0].first.starts_with(u"...") && shown[0].second) << device.DescribeTexts();
    EXPECT_EQ(shown[1], std::pair(std::u16string(u"Mountains"), false));
}

} // namespace
} // namespace orvane::skin
