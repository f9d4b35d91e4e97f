/*
 * Draws shapes, gradients, copies and stretches into small bitmaps and compares the result pixel
 * by pixel. Sketch turns a bitmap of any tested depth into rows of characters, so that an
 * expectation reads like a picture. MakeBitmap supplies the depths, with the same white and red in
 * the palette of the indexed ones. A device context draws into the bitmap it was built on until
 * SelectBitmap gives it another.
 */
#include "platform/graphics/drawing.h"

#include "platform/graphics/blit.h"
#include "platform/system/memory.h"
#include "tests/support/platform/test_device.h"

#include <gmock/gmock.h>

#include <climits>

namespace orvane::test {
namespace {

using namespace platform;
using testing::ElementsAre;

constexpr ColorRef kWhite = Rgb(255, 255, 255);
constexpr ColorRef kRed = Rgb(255, 0, 0);

/// '.' black, '#' white, 'r' red, '+' anything else.
std::vector<std::string> Sketch(const Bitmap& bitmap)
{
    std::vector<std::string> rows(bitmap.GetSize().height);
    for (int y = 0; y < bitmap.GetSize().height; ++y) {
        for (int x = 0; x < bitmap.GetSize().width; ++x) {
            const ColorRef color = bitmap.GetPixel({x, y});
            rows[y] += color == 0 ? '.' : color == kWhite ? '#' : color == kRed ? 'r' : '+';
        }
    }
    return rows;
}

// Index 0 stays black, 1 is white and 2 is red, which are the colours that Sketch can name. The
// result is null when the section can't be made, as the last test expects for a depth of 7.
std::unique_ptr<Bitmap> MakeBitmap(Size size, std::uint16_t bit_count)
{
    BitmapInfo header{.width = size.width, .height = size.height, .bit_count = bit_count};
    header.colors[1] = {255, 255, 255};
    header.colors[2] = {.red = 255};
    return CreateDIBSection(header);
}

TEST(Drawing, OutlinesAndFillsAlikeAtEveryDepthThroughOriginAndClip)
{
    for (const std::uint16_t depth : {4, 8, 16, 24, 32}) {
        const auto bitmap = MakeBitmap({7, 5}, depth);
        DeviceContext dc(*bitmap);
        dc.SelectPen(CreatePen(1, kWhite));
        dc.SelectBrush(CreateSolidBrush(kRed));
        dc.SetViewportOrg({1, 0});
        Region clip = bitmap->GetBounds();
        // The hole is given in bitmap coordinates and isn't moved by the origin, whereas the
        // shapes shift right by one. The rectangle covers columns 1 to 5 and loses column 3 in its
        // first two rows.
        clip.Subtract({3, 0, 4, 2});
        dc.SelectClipRgn(clip);
        Rectangle(dc, {0, 0, 5, 4});
        // A line leaves out its end point: from -1 to 3, shifted by one, it sets columns 0 to 3
        // and not 4.
        DrawLine(dc, {-1, 4}, {3, 4});
        EXPECT_THAT(Sketch(*bitmap), ElementsAre(".##.##.", ".#r.r#.", ".#rrr#.", ".#####.", "####..."))
            << depth;
    }
}

TEST(Drawing, AnEllipseIsSmoothSymmetricAndInsideItsRectangle)
{
    const auto bitmap = CreateCompatibleBitmap({22, 12});
    DeviceContext dc(*bitmap);
    dc.SelectPen(CreatePen(1, kWhite));
    Ellipse(dc, {1, 1, 21, 11});
    const std::vector<std::string> rows = Sketch(*bitmap);
    EXPECT_EQ(rows[0], std::string(22, '.'));
    // The top row of the curve is only partly covered, so its first visible pixel is a blend of
    // black and white, shown as '+'.
    EXPECT_THAT(rows[1], testing::MatchesRegex("\\.{4,}\\+.*"));
    // The rectangle spans columns 1 to 20. Near the middle, 18 of them are fully white, and the
    // pixel at either end may be blended.
    EXPECT_THAT(rows[5], testing::MatchesRegex("\\..#{18}.\\."));
    EXPECT_TRUE(std::equal(rows.begin(), rows.end(), rows.rbegin()));
}

TEST(Drawing, InvertingTwiceRestoresThePixelsEvenWhereAStrokeCrossesItself)
{
    const auto bitmap = CreateCompatibleBitmap({40, 40});
    DeviceContext dc(*bitmap);
    // R2_NOT flips what is already there, so the pen's red plays no part.
    dc.SetROP2(R2_NOT);
    dc.SelectPen(CreatePen(5, kRed));
    const Point cross[] = {{0, 0}, {39, 39}, {39, 0}, {0, 39}};
    Polyline(dc, cross);
    // Both diagonals pass through this pixel. Flipping it once per segment would turn it black
    // again, so a polyline has to flip its whole area once.
    EXPECT_EQ(bitmap->GetPixel({20, 20}), kWhite);
    Ellipse(dc, {3, 5, 30, 33});
    Polyline(dc, cross);
    Ellipse(dc, {3, 5, 30, 33});
    EXPECT_THAT(Sketch(*bitmap), testing::Each(std::string(40, '.')));
}

TEST(Drawing, ShapesFarLargerThanTheBitmapCostOnlyWhatIsSeen)
{
    const auto bitmap = CreateCompatibleBitmap({4, 1});
    DeviceContext dc(*bitmap);
    dc.SetViewportOrg({1, 0});
    // The width of this rectangle, INT_MAX - INT_MIN, doesn't fit in an int, and the origin pushes
    // the right edge past INT_MAX as well. Visiting all of its rows would take far too long for a
    // test.
    Ellipse(dc, {INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    EXPECT_THAT(Sketch(*bitmap), ElementsAre("####"));
    dc.SelectPen(CreatePen(INT_MAX, kRed));
    DrawLine(dc, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX});
    EXPECT_THAT(Sketch(*bitmap), ElementsAre("rrrr"));
}

TEST(Drawing, AGradientReachesBothColoursAndHasNoSeamWhenPaintedInParts)
{
    for (const GradientDirection direction : {GradientDirection::Vertical, GradientDirection::Horizontal}) {
        const auto whole = CreateCompatibleBitmap({30, 30});
        const auto parts = CreateCompatibleBitmap({30, 30});
        DeviceContext dc(*whole);
        GradientFill(dc, whole->GetBounds(), kRed, kWhite, direction);
        dc.SelectBitmap(parts.get());
        // The three clips tile the bitmap without overlap. The gradient's own rectangle stays the
        // same for each, so a colour must depend on the position in that rectangle and not on the
        // clip.
        for (const Rect& clip : {Rect{0, 0, 30, 7}, Rect{0, 7, 13, 30}, Rect{13, 7, 30, 30}}) {
            dc.SelectClipRgn(clip);
            GradientFill(dc, parts->GetBounds(), kRed, kWhite, direction);
        }
        EXPECT_EQ(whole->GetPixel({0, 0}), kRed);
        EXPECT_EQ(whole->GetPixel({29, 29}), kWhite);
        // Rows of 30 pixels of two bytes take 60 bytes, a multiple of four, so there is no padding
        // that could differ.
        EXPECT_TRUE(std::equal(whole->GetBits(), whole->GetBits() + 30 * 30 * 2, parts->GetBits()));
    }
}

TEST(Blit, ConvertsDepthsAndLeavesAloneWhatTheSourceLacks)
{
    const auto source = MakeBitmap({2, 2}, 8);
    source->Row(0)[0] = 2;
    const auto target = CreateCompatibleBitmap({4, 3});
    DeviceContext dc(*target);
    FillRect(dc, target->GetBounds(), CreateSolidBrush(kWhite));
    // Target pixel (1, 1) receives source pixel (0, 0), the red one. Target row 0 and columns 0
    // and 3 would come from outside the 2 by 2 source and stay white.
    BitBlt(dc, target->GetBounds(), *source, {-1, -1});
    EXPECT_THAT(Sketch(*target), ElementsAre("####", "#r.#", "#..#"));
}

TEST(Blit, ScrollsInEveryDirectionAndTellsWhatIsLeftToPaint)
{
    const Rect area{1, 1, 9, 9};
    for (const Point delta : {Point{0, 3}, Point{0, -3}, Point{2, 0}, Point{-2, 1}, Point{20, 0}}) {
        const auto bitmap = CreateCompatibleBitmap({10, 10});
        // Each pixel holds its own index, so after the scroll its value tells where it came from.
        for (int i = 0; i < 100; ++i)
            bitmap->Row565(i / 10)[i % 10] = static_cast<Pixel565>(i);
        DeviceContext dc(*bitmap);
        const Region uncovered = ScrollDC(dc, delta, area);
        for (int i = 0; i < 100; ++i) {
            const Point at{i % 10, i / 10};
            const bool was_moved = area.Contains(at) && area.Contains(at - delta);
            // With a delta of {0, 3}, the pixel at (5, 6) has index 65 and must hold 35, the index
            // of (5, 3). Pixels that nothing moved into keep their old value and are reported as
            // uncovered. A delta of {20, 0} exceeds the area, so all of it is uncovered.
            ASSERT_EQ(bitmap->Row565(at.y)[at.x], was_moved ? i - delta.y * 10 - delta.x : i);
            ASSERT_EQ(uncovered.Contains(at), area.Contains(at) && !was_moved);
        }
    }
}

TEST(Stretch, AveragesWhenItShrinksAndKeepsAPlainColourAtAnyScale)
{
    const auto stripes = MakeBitmap({60, 60}, 24);
    DeviceContext dc(*stripes);
    for (int x = 0; x < 60; x += 2)
        FillRect(dc, {x, 0, x + 1, 60}, CreateSolidBrush(Rgb(200, 100, 50)));
    const auto target = MakeBitmap({10, 10}, 32);
    dc.SelectBitmap(target.get());
    StretchBlt(dc, target->GetBounds(), *stripes, stripes->GetBounds());
    // Each target pixel averages 6 by 6 source pixels, half of them coloured and half black, which
    // halves 200, 100 and 50.
    EXPECT_EQ(target->GetPixel({4, 9}), Rgb(100, 50, 25));

    for (const Rect& to : {Rect{0, 0, 7, 3}, Rect{-5000, -5000, 9000, 9000}}) {
        FillRect(dc, target->GetBounds(), CreateSolidBrush(kWhite));
        // The source is a single coloured column. Its black neighbours must not bleed in, whether
        // the picture shrinks or grows to 14000 pixels a side with most of it outside the target.
        StretchBlt(dc, to, *stripes, {2, 0, 3, 60});
        EXPECT_EQ(target->GetPixel({6, 2}), Rgb(200, 100, 50));
    }
}

TEST(Stretch, LeavesAloneWhatWouldComeFromOutsideTheSource)
{
    const auto source = CreateCompatibleBitmap({2, 1});
    const auto target = CreateCompatibleBitmap({8, 1});
    DeviceContext dc(*target);
    FillRect(dc, target->GetBounds(), CreateSolidBrush(kWhite));
    // Four source columns, -1 to 2, spread over eight pixels, two for each. Only columns 0 and 1
    // exist, so the outer pairs keep their white.
    StretchBlt(dc, target->GetBounds(), *source, {-1, 0, 3, 1});
    EXPECT_THAT(Sketch(*target), ElementsAre("##....##"));
}

TEST(DibSection, IsChargedToTheDevicesMemoryAndRefusedBeyondIt)
{
    const TestDevice device;
    // A bitmap of 1000 by 1000 takes 2,000,000 bytes at 16 bits a pixel, so one fits in the budget
    // and two don't. Once the first is released, its share can be used again.
    SetMemoryBudget(3'000'000);
    auto first = CreateCompatibleBitmap({1000, 1000});
    EXPECT_TRUE(first);
    EXPECT_FALSE(CreateCompatibleBitmap({1000, 1000}));
    first.reset();
    EXPECT_TRUE(CreateCompatibleBitmap({1000, 1000}));
    // INT_MIN has no positive counterpart in an int, so the size must be refused before the height
    // is negated or multiplied.
    EXPECT_FALSE(MakeBitmap({INT_MAX, INT_MIN}, 32));
    EXPECT_FALSE(MakeBitmap({10, 10}, 7));
}

} // namespace
} // namespace orvane::test
