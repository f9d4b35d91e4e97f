/*
 * Checks the tables that adjust colour channels and the reduction of colours by dithering. The
 * tables are compared at a few levels, and the ditherer with a plain version that handles one
 * channel at a time.
 */
#include "imaging/color/color_reducer.h"
#include "imaging/color/color_table.h"
#include "tests/support/imaging/pictures.h"

#include <gtest/gtest.h>

namespace orvane::imaging {
namespace {

TEST(ColorTable, BendsShiftsStretchesAndInverts)
{
    constexpr int kLevels[] = {0, 64, 126, 127, 128, 255};
    // Full contrast makes a step at 127, and the lowest roughly halves the distance from it: 255
    // becomes 191. The highest gamma works like a square root, where 64 gives 255 * sqrt(64 / 255)
    // = 128, and the lowest leaves only 255 lit.
    const std::pair<ColorAdjust, std::array<int, 6>> cases[] = {
        {{.negative = 0x100}, {255, 191, 129, 128, 127, 0}},
        {{.brightness = 127}, {127, 191, 253, 254, 255, 255}},
        {{.contrast = 127}, {0, 0, 0, 127, 255, 255}},
        {{.contrast = -127}, {63, 95, 126, 127, 128, 191}},
        {{.gamma_green = 127}, {0, 128, 179, 180, 181, 255}},
        {{.gamma_green = -128}, {0, 0, 0, 0, 0, 255}},
    };
    for (const auto& [adjust, expected] : cases) {
        const CColorTable table(adjust);
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(table.green[kLevels[i]], expected[i]) << kLevels[i];
        EXPECT_EQ(table.red, table.blue);
        EXPECT_EQ(table.red == table.green, adjust.gamma_green == 0);
    }
}

TEST(ColorTable, IsRebuiltOnlyForAChangeOrByForce)
{
    CColorTable table(10, 20, 30, true);
    // The 10 of the constructor stands for the first three fields, so these settings equal the
    // ones already built.
    EXPECT_FALSE(table.Build({10, 10, 10, 20, 30, 1}));
    EXPECT_TRUE(table.Build({10, 10, 10, 20, 30, 1}, ForceBuild::Yes));
    ResetColorTable(table);
    EXPECT_TRUE(table.IsIdentity());
}

/// Floyd-Steinberg as the textbook has it, on one channel, to and fro from the bottom row up.
std::vector<std::vector<int>> DitherPlainly(const CImageBuffer& picture, int shift, int mask)
{
    const auto [width, height] = picture.GetSize();
    std::vector levels(height, std::vector<int>(width));
    // Errors are kept in sixteenths. One more row and a column on either side catch what runs over
    // the edges, so the loop needs no checks.
    std::vector errors(height + 1, std::vector<int>(width + 2));
    for (int y = height - 1, step = 1; y >= 0; --y, step = -step) {
        for (int x = step > 0 ? 0 : width - 1; x >= 0 && x < width; x += step) {
            const int level = test::GetColorAt(picture, {x, y}) >> shift & 0xFF;
            // errors[y + 1] belongs to the current row and errors[y] to the next one up. With a
            // level of 132 and a mask of 0xF0, 128 is kept and the error is 4. The next pixel gets
            // 7 * 4 = 28, so 132 becomes (2112 + 28) >> 4 = 133.
            const int wanted = std::min((16 * level + errors[y + 1][x + 1]) >> 4, 255);
            levels[y][x] = wanted & mask;
            const int error = wanted - levels[y][x];
            errors[y + 1][x + 1 + step] += 7 * error;
            errors[y][x + 1 - step] += 3 * error;
            errors[y][x + 1] += 5 * error;
            errors[y][x + 1 + step] += error;
        }
    }
    return levels;
}

TEST(Ditherer, SpreadsTheErrorToAndFro)
{
    // One mask serves all three channels, so green too keeps only five bits with kColors65536.
    const std::tuple<int, int, int> cases[] = {
        {24, kColors65536, 0xF8}, {24, kColors4096, 0xF0}, {16, kColors4096, 0xF0}};
    for (const auto& [bits, colors, mask] : cases) {
        const auto gradient = [](int x, int y) { return Rgb(0x84, 255 - x * y, x * 13 + y * 5); };
        const auto source = test::MakePicture({13, 9}, bits, gradient);
        // ReduceColors works in place, so the source is a second picture that stays untouched.
        const auto reduced = test::MakePicture({13, 9}, bits, gradient);
        SetImageAbort(true); // A request from before the run does not count.
        reduced->ReduceColors(colors);
        for (const int shift : {0, 8, 16}) {
            const auto expected = DitherPlainly(*source, shift, mask);
            for (int i = 0; i < 13 * 9; ++i)
                ASSERT_EQ(int(test::GetColorAt(*reduced, {i % 13, i / 13}) >> shift & 0xFF),
                          expected[i / 13][i % 13])
                    << i;
        }
    }
}

TEST(Ditherer, RefusesUnlikePicturesAndPalettes)
{
    const auto ditherer = CreateColorReducer(ColorReducerKind::Ditherer);
    const auto small = test::MakeFlatPicture({4, 4}, 24, 0);
    const auto wide = test::MakeFlatPicture({5, 4}, 24, 0);
    const auto grey = test::MakeFlatPicture({4, 4}, 8, 0);
    EXPECT_FALSE(ditherer->Init(wide->GetDesc(), small->GetDesc(), kColors4096));
    EXPECT_FALSE(ditherer->Init(small->GetDesc(), grey->GetDesc(), kColors4096));
    // Two 8-bit pictures of equal size pass Init, and only Run refuses them.
    EXPECT_TRUE(ditherer->Init(grey->GetDesc(), grey->GetDesc(), kColors4096));
    EXPECT_FALSE(ditherer->Run());
}

} // namespace
} // namespace orvane::imaging
