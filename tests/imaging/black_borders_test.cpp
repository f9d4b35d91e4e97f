/*
 * Checks the search for dark lines at the edge of a picture and the trimming built on it, with
 * small pictures that have a lit area on black.
 */
#include "imaging/effects/black_borders.h"
#include "tests/support/imaging/pictures.h"

#include <gtest/gtest.h>

namespace orvane::imaging {
namespace {

TEST(IsDarkLine, ToleratesFourBrightPixelsAndSomeDimOnes)
{
    // In 5-6-5 form the channels are 1, 3, 1 for black and 2, 4, 2 for dim. A blue of 4 alone is
    // enough for bright.
    constexpr Pixel565 kBlack = 0x0861, kDim = 0x1082, kBright = 0x0004;
    const std::tuple<int, int, bool> cases[] = {{4, 11, true}, {5, 0, false}, {0, 19, true}, {0, 20, false}};
    for (const auto& [bright, dim, dark] : cases) {
        std::vector<Pixel565> line(100, kBlack);
        std::fill_n(std::fill_n(line.begin(), bright, kBright), dim, kDim);
        EXPECT_EQ(IsDarkLine(line.data(), 100, 1), dark) << bright << " bright, " << dim << " dim";
    }
}

TEST(TrimBlackBorders, CutsEquallyFromTwoOppositeBarsOnly)
{
    // The smaller bar decides. Lit rows 20 to 47 leave 20 dark rows above and 12 below, so 60 - 2
    // * 12 = 36 remain. Columns give 81 - 2 * 7 = 67. Pictures stay whole if they have 24 bits, a
    // bar on one side only, bars on all four sides, or no light at all.
    const std::tuple<Rect, int, Size> cases[] = {
        {{0, 20, 81, 48}, 16, {81, 36}}, {{7, 0, 70, 60}, 16, {67, 60}}, {{0, 20, 81, 48}, 24, {81, 60}},
        {{0, 20, 81, 60}, 16, {81, 60}}, {{5, 5, 70, 50}, 16, {81, 60}}, {{}, 16, {81, 60}},
    };
    for (const auto& [lit, bits, size] : cases) {
        const auto picture = test::MakePicture({81, 60}, bits, [area = lit](int x, int y) {
            return area.Contains(Point{x, y}) ? 0x808080 : 0;
        });
        TrimBlackBorders(*picture);
        EXPECT_EQ(picture->GetSize(), size);
    }
}

} // namespace
} // namespace orvane::imaging
