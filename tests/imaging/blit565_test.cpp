/*
 * Checks the routines that copy and blend rows into 16-bit pixels in 5-6-5 form. Small arrays hold
 * the pictures, with strides that may be negative or padded, and some pixels around the drawn area
 * must stay as they were. The blend tests compare several routines with one plain formula or with
 * each other.
 */
#include "imaging/pixels/blit565.h"

#include <gmock/gmock.h>
#include <numeric>

namespace orvane::imaging {
namespace {

using testing::ElementsAre;

constexpr ColorRef kMagenta = Rgb(255, 0, 255);

TEST(Blit565, FollowsEachPicturesOwnStrideAndSkipsTheKey)
{
    const Pixel565 bottom_up[] = {3, 0xF81F, 1, 2};
    std::array<Pixel565, 6> target{};
    FillRect565({target.data(), 3}, Rgb(0, 0, 9 * 8), {3, 2});
    // The source starts at its last row and steps back, so the rows read 1, 2 and 3, magenta. The
    // magenta pixel is skipped and leaves the fill of 72 >> 3 = 9.
    Blit565({target.data(), 3}, {bottom_up + 2, -2}, {2, 2}, kMagenta);
    EXPECT_THAT(target, ElementsAre(1, 2, 9, 3, 9, 9));
    // Now the target runs upwards too, and without a key magenta is copied like any other colour.
    Blit565({target.data() + 4, -3}, {bottom_up + 2, -2}, {2, 2});
    EXPECT_THAT(target, ElementsAre(1, 3, 0xF81F, 3, 1, 2));

    // Blue comes first in each pixel, and two bytes pad the first row to 8. The last pixel is too
    // dark for 5-6-5 and becomes 0.
    const std::uint8_t blue_green_red[] = {255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 7, 3, 7};
    Blit24To565({target.data(), 3}, {blue_green_red, 8}, {2, 2});
    EXPECT_THAT(target, ElementsAre(0x001F, 0x07E0, 0xF81F, 0xF800, 0, 2));
}

TEST(BlitPaletteTo565, DrawsRowsThatBeginAndEndInsideAByte)
{
    std::array<std::uint32_t, 256> palette;
    // Each palette entry is its own index, so the target shows which indices were read.
    std::iota(palette.begin(), palette.end(), 0);
    const std::uint8_t source[] = {0b1101'1011, 0b0110'0010, 7, 8};
    // Drawing starts at pixel 1. With 2 bits, 11'01'10'11 gives 1, 2, 3; with 4 bits the pixels
    // after 13 are 11, 6 and 2. The fourth target pixel guards the end.
    const std::pair<int, std::array<Pixel565, 4>> cases[] = {
        {1, {1, 0, 1, 999}}, {2, {1, 2, 3, 999}}, {4, {11, 6, 2, 999}}, {8, {0x62, 7, 8, 999}}};
    for (const auto& [bits, expected] : cases) {
        std::array<Pixel565, 4> target{999, 999, 999, 999};
        BlitPaletteTo565({target.data()}, {source}, palette.data(), {3, 1}, std::nullopt, bits, 1);
        EXPECT_EQ(target, expected) << bits;
    }

    // The key is compared with the colour from the palette, not with the index.
    palette[7] = To565(kMagenta);
    std::array<Pixel565, 2> target{999, 999};
    BlitPaletteTo565({target.data()}, {source}, palette.data(), {2, 1}, kMagenta, 8, 2);
    EXPECT_THAT(target, ElementsAre(999, 8));
}

TEST(BlendMask565, EveryVariantAgreesWithThePackedFormula)
{
    constexpr int kWidth = 300;
    const auto blend = [](int d, int s, int mask) {
        const auto part = [&](int bits) {
            // Red and blue are blended in one number, green apart. The weight is at most 31 of 32,
            // so a mask of 255 does not quite reach the source: a blue of 31 over 0 gives 31 * 31
            // >> 5 = 30.
            return ((d & bits) + (((s & bits) - (d & bits)) * (mask >> 3) >> 5)) & bits;
        };
        return part(0x07E0) | part(0xF81F);
    };
    std::array<std::uint32_t, 256> palette;
    std::array<std::uint8_t, kWidth> mask, indices;
    std::array<Pixel565, kWidth> under, over;
    for (int x = 0; x < kWidth; ++x) {
        mask[x] = x;
        // 7 is odd, so 300 steps modulo 256 reach every index and fill the whole palette. The mask
        // takes all its 256 values too.
        indices[x] = x * 7;
        under[x] = x * 40503;
        over[x] = palette[indices[x]] = indices[x] * 25717 & 0xFFFF;
    }
    auto direct = under, by_palette = under, by_color = under;
    BlendMask565({direct.data()}, {over.data()}, {mask.data()}, {kWidth, 1});
    BlendMaskPalette565({by_palette.data()}, {indices.data()}, {mask.data()}, palette.data(), {kWidth, 1});
    BlendMaskColor565({by_color.data()}, {mask.data()}, kMagenta, {kWidth, 1});
    EXPECT_EQ(by_palette, direct);
    for (int x = 0; x < kWidth; ++x) {
        ASSERT_EQ(direct[x], blend(under[x], over[x], mask[x])) << x;
        ASSERT_EQ(by_color[x], blend(under[x], 0xF81F, mask[x])) << x;
    }
}

TEST(Blend565, WeighsTheChannelsOfBothPictures)
{
    const Pixel565 a = 0xFFE0, b = 0x07FF;
    // The percentage is the weight of the first picture. At 0 the second one loses a step in each
    // channel it has, 62 for 63 and 30 for 31.
    const std::pair<int, Pixel565> cases[] = {{100, a}, {50, 15 << 11 | 62 << 5 | 15}, {0, 62 << 5 | 30}};
    for (const auto& [percent, expected] : cases) {
        Pixel565 two_pictures = 0, with_color = a;
        Blend565({&two_pictures}, {&a}, {&b}, MakeAlphaTables(percent), {1, 1});
        // Source and target are the same pixel here, so blending in place has to work.
        BlendColor565({&with_color}, {&with_color}, b, MakeAlphaTables(percent), {1, 1});
        EXPECT_EQ(two_pictures, expected) << percent;
        EXPECT_EQ(with_color, expected) << percent;
    }
}

} // namespace
} // namespace orvane::imaging
