/*
 * Renders text into a small in-memory bitmap and checks the pixels, with no stored reference
 * images. Draw produces the pixels and FindInk reduces them to the box they touch; other tests
 * compare two renderings that must be equal. Expected widths come from WidthOf, measured with the
 * default font of Draw, so limits follow whatever face the machine supplies.
 */
#include "platform/graphics/text.h"

#include "platform/graphics/bitmap.h"

#include <gmock/gmock.h>

#include <future>
#include <set>

namespace orvane::test {
namespace {

using namespace platform;
using Pixels = std::vector<Pixel565>;

constexpr Size kSheet{200, 100};

Font MakeFont(int height = -20)
{
    return CreateFontIndirect({.height = height, .face_name = u"No Such Face"});
}

int WidthOf(std::u16string_view text)
{
    return GetTextExtent(MakeFont(), text).width;
}

// The buffer starts out zeroed and the background mode is transparent, so a nonzero pixel can only
// come from a glyph. The negative height in the header makes the rows run from the top down, which
// lets FindInk turn index i into column i % width and row i / width.
Pixels Draw(std::u16string_view text, const Rect& rect, TextFormat format, Font font = MakeFont())
{
    Pixels pixels(static_cast<std::size_t>(kSheet.width) * kSheet.height);
    Bitmap bitmap(MakeCompatibleHeader({kSheet.width, -kSheet.height}), pixels.data());
    DeviceContext dc(bitmap);
    dc.SelectFont(font);
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(Rgb(255, 255, 255));
    DrawText(dc, text, rect, format);
    return pixels;
}

Rect FindInk(const Pixels& pixels)
{
    Rect ink;
    for (int i = 0; i < std::ssize(pixels); ++i) {
        if (pixels[i] != 0)
            ink = ink.Union(Rect::At({i % kSheet.width, i / kSheet.width}, {1, 1}));
    }
    return ink;
}

TEST(DrawText, IsAntiAliasedAndAlignedInItsRectangle)
{
    const Rect rect{20, 10, 180, 90};
    const Pixels plain = Draw(u"HOH", rect, DT_SINGLELINE);
    // Text drawn without smoothing would give just two values, black and white.
    EXPECT_GT(std::set(plain.begin(), plain.end()).size(), 10U);

    const Rect centered = FindInk(Draw(u"HOH", rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER));
    EXPECT_NEAR(centered.Center().x, 100, 1);
    EXPECT_NEAR(centered.Center().y, 50, 1);
    const Rect in_corner = FindInk(Draw(u"HOH", rect, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM));
    // The ink stops short of the rectangle's edges at 180 and 90: the last letter has a side
    // bearing, and capitals leave the space for descenders empty.
    EXPECT_NEAR(in_corner.right, 178, 2);
    EXPECT_NEAR(in_corner.bottom, 85, 2);
}

TEST(DrawText, ClipsShortensAndDropsPrefixesAsAsked)
{
    // One pixel more than "abc…" needs, so an ellipsis fits after three letters and not after
    // four.
    const Rect narrow{0, 0, WidthOf(u"abc…") + 1, 30};
    EXPECT_LE(FindInk(Draw(u"abcdefgh", narrow, 0)).right, narrow.right);
    EXPECT_GT(FindInk(Draw(u"abcdefgh", narrow, DT_NOCLIP)).right, narrow.right);
    EXPECT_TRUE(Draw(u"abcdefgh", narrow, DT_SINGLELINE | DT_END_ELLIPSIS) == Draw(u"abc…", narrow, 0));
    EXPECT_TRUE(Draw(u"abc def", narrow, DT_WORDBREAK | DT_END_ELLIPSIS) == Draw(u"abc…", narrow, 0));
    // A single ampersand is dropped, a doubled one is drawn once, and one at the end of the text
    // vanishes.
    EXPECT_TRUE(Draw(u"&a&&b&", narrow, 0) == Draw(u"a&b", narrow, DT_NOPREFIX));
}

TEST(DrawText, MeasuresWhatItWouldDraw)
{
    DeviceContext dc;
    dc.SelectFont(MakeFont());
    const int line = MakeFont().GetMetrics().height;
    // The three spare pixels let "one two" fit but not "three", and the line break adds a third
    // line. Measuring then trims the width to the widest line and sets the height, while DT_CENTER
    // must not shift the corner at 5, 7.
    Rect rect = Rect::At({5, 7}, {WidthOf(u"one two") + 3, 0});
    EXPECT_EQ(DrawText(dc, u"one two three\r\nfour", rect, DT_CALCRECT | DT_WORDBREAK | DT_CENTER), 3 * line);
    EXPECT_EQ(rect, Rect::At({5, 7}, {WidthOf(u"one two"), 3 * line}));
    EXPECT_EQ(MakeFont(30).GetMetrics().height, 30);
}

TEST(BreakLines, PrefersSpacesThenSeparatorsAndAlwaysGetsAhead)
{
    // Spaces at a break stay with the line before them and don't count towards its width, so "aa
    // " fits the width of "aa". A text that ends in a line break yields a last empty line. With a
    // width of 1 a line still takes one whole character, and a surrogate pair isn't split.
    const std::tuple<std::u16string, int, std::vector<std::u16string_view>> cases[] = {
        {u"", 50, {u""}},
        {u"aa  a", WidthOf(u"aa"), {u"aa  ", u"a"}},
        {u"a\n\nb\r\n", 50, {u"a", u"", u"b", u""}},
        {u"\\aa\\bbb", WidthOf(u"\\aa\\bb"), {u"\\aa\\", u"bbb"}},
        {u"aaaaa", WidthOf(u"aa"), {u"aa", u"aa", u"a"}},
        {u"a\U0001F600", 1, {u"a", u"\U0001F600"}},
    };
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(BreakLines(MakeFont(), text, width), lines);
}

TEST(DrawText, TakesAGlyphThatTheFaceLacksFromAnother)
{
    const Rect rect = Rect::OfSize(kSheet);
    // This code point is for private use, so its rendering stands for a character that no face
    // has.
    const Pixels missing = Draw(u"\U0010FFFD", rect, 0);
    const Pixels armenian = Draw(u"\u0531", rect, 0);
    EXPECT_FALSE(FindInk(armenian).IsEmpty());
    EXPECT_TRUE(armenian != missing);
}

TEST(DrawText, WorkersDrawTheSameWhileHugeGlyphsEmptyTheCache)
{
    const Rect rect = Rect::OfSize(kSheet);
    const Pixels expected = Draw(u"Sunset at the lake", rect, DT_WORDBREAK);
    // The future of std::async waits in its destructor, so a failed assertion below can't leave
    // the worker using a dead rect.
    auto worker = std::async(std::launch::async, [&] {
        for (int height = 1500; height < 1512; ++height)
            Draw(u"W", rect, 0, MakeFont(-height));
    });
    do
        ASSERT_TRUE(Draw(u"Sunset at the lake", rect, DT_WORDBREAK) == expected);
    while (worker.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready);
}

} // namespace
} // namespace orvane::test
