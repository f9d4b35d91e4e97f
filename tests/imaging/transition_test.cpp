/*
 * Plays transitions on tiny pictures and compares whole frames with text written by hand. A Player
 * owns the old picture, the new one and the output, hands all three to the effect it creates, and
 * then drives the effect by percent. The output buffer carries over from one step to the next, and
 * the percentages within a test run upwards. The last test goes without a Player, so that the
 * output can be smaller than the pictures.
 */
#include "imaging/effects/transition.h"

#include <gtest/gtest.h>
#include <string>

namespace orvane::imaging {
namespace {

using enum TransitionEffect;

/// Plays an effect on pictures whose 16-bit pixels are characters, so that a frame reads as text.
class Player {
public:
    // The member order matters: output_ takes its length from old_, which must be initialised
    // first. The effect gets the addresses of the strings' characters, and Step() takes only a
    // percent, so a Player must stay where it was built.
    Player(TransitionEffect effect, Size size, std::u16string old_picture, std::u16string new_picture)
        : old_(std::move(old_picture)), new_(std::move(new_picture)), output_(old_.size(), u'?'),
          effect_(CreateTransition(effect))
    {
        const auto rows = [size](std::u16string& text) {
            return Rows<std::uint8_t>{reinterpret_cast<std::uint8_t*>(text.data()), size.width * 2};
        };
        effect_->SetOutput(rows(output_), size, 2);
        effect_->Prepare(rows(old_), rows(new_), size, 2);
    }
    Player(TransitionEffect effect, Size size, char16_t old_pixel = u'.', char16_t new_pixel = u'#')
        : Player(effect, size, std::u16string(size.width * size.height, old_pixel),
                 std::u16string(size.width * size.height, new_pixel))
    {
    }

    const std::u16string& At(int percent)
    {
        complete = effect_->Step(percent);
        return output_;
    }

    bool complete = false;

private:
    std::u16string old_, new_, output_;
    std::unique_ptr<CTransition> effect_;
};

TEST(Transitions, SlidesMoveTheRightPicturesTheRightWay)
{
    constexpr Size kRow{4, 1}, kColumn{1, 4};
    // At 25 percent one pixel of four has moved. MoveFromRight lays the new picture's first pixel
    // over the last place, abcA; PushLeft shifts the old ones along, bcdA; UncoverLeft bares the
    // new picture where it lies, bcdD.
    const std::tuple<TransitionEffect, Size, std::u16string> cases[] = {
        {MoveFromRight, kRow, u"abcA"},  {MoveFromLeft, kRow, u"Dbcd"}, {MoveFromBottom, kColumn, u"abcA"},
        {MoveFromTop, kColumn, u"Dbcd"}, {PushLeft, kRow, u"bcdA"},     {PushRight, kRow, u"Dabc"},
        {PushDown, kColumn, u"Dabc"},    {PushUp, kColumn, u"bcdA"},    {UncoverLeft, kRow, u"bcdD"},
        {UncoverRight, kRow, u"Aabc"},   {UncoverUp, kColumn, u"bcdD"}, {UncoverDown, kColumn, u"Aabc"},
    };
    for (const auto& [effect, size, quarter] : cases) {
        SCOPED_TRACE(static_cast<int>(effect));
        Player player(effect, size, u"abcd", u"ABCD");
        EXPECT_EQ(player.At(0), u"abcd");
        EXPECT_EQ(player.At(25), quarter);
        EXPECT_EQ(player.At(100), u"ABCD");
        EXPECT_TRUE(player.complete);
    }
}

TEST(Transitions, BlindsOpenFromTheLeftOrTheBottomAlsoInAShortLastBand)
{
    Player vertical(BlindVertical, {18, 1}), horizontal(BlindHorizontal, {1, 18});
    // A band is 16 pixels: 7 percent of it is 1 pixel, 25 percent is 4, and the last band of 2 is
    // then simply full. Horizontal bands count from the bottom, so rows 0 and 1 are the short one,
    // and at 99 percent only row 2 is still old.
    EXPECT_EQ(vertical.At(7), u"#...............#.");
    EXPECT_EQ(vertical.At(25), u"####............##");
    EXPECT_EQ(horizontal.At(7), u".#...............#");
    EXPECT_EQ(horizontal.At(99), u"##.###############");
    EXPECT_FALSE(horizontal.complete);
}

TEST(Transitions, RollingSlidesPairsOfStripsAndLeavesAnOddOne)
{
    const auto strip = [](std::u16string_view row) {
        std::u16string rows;
        for (int y = 0; y < 16; ++y)
            rows += row;
        return rows;
    };
    const auto picture = [&](std::u16string_view row) { return strip(row) + strip(row) + strip(row); };
    Player player(Rolling, {4, 48}, picture(u"abcd"), picture(u"ABCD"));
    // The lower two strips are the pair, sliding in from opposite sides; the top one has no
    // partner and stays old.
    EXPECT_EQ(player.At(25), strip(u"abcd") + strip(u"abcA") + strip(u"Dbcd"));
}

TEST(Transitions, DissolveAddsWholeBlocksAndEndsOnTheNewPicture)
{
    Player player(Dissolve, {240, 320});
    const auto shown = std::ranges::count(player.At(7), u'#');
    EXPECT_TRUE(shown > 0 && shown <= 128 * 64 && shown % 64 == 0) << shown;
    EXPECT_EQ(player.At(100).find(u'.'), std::u16string::npos);

    EXPECT_EQ(Player(Dissolve, {3, 2}).At(50), u"######");
}

TEST(Transitions, FadesPassThroughTheirColorOrStopJustShort)
{
    constexpr char16_t kRed = 0xF800, kBlue = 0x001F;
    // Red and blue are scaled apart and rounded down: 31 * 50 / 100 gives 15. The last step stops
    // at 30 of 31.
    EXPECT_EQ(Player(FadeSmoothly, {1, 1}, kRed, kBlue).At(50)[0], 15 << 11 | 15);
    EXPECT_EQ(Player(FadeSmoothly, {1, 1}, kRed, kBlue).At(100)[0], 30);
    EXPECT_EQ(Player(FadeThroughWhite, {1, 1}, kRed, kBlue).At(90)[0], 0xFFFF);

    Player black(FadeThroughBlack, {1, 1}, kRed, kBlue);
    const std::pair<int, char16_t> frames[] = {{0, kRed}, {25, 15 << 11}, {70, 0}, {75, 15}, {100, kBlue}};
    for (const auto& [percent, pixel] : frames)
        EXPECT_EQ(black.At(percent)[0], pixel) << percent;
}

TEST(Transitions, NoEffectWritesOutsideASmallerOutput)
{
    const std::vector<std::uint8_t> picture(40 * 40 * 2);
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 255}) {
        // Exactly 20 rows of 18 bytes, so that a memory checker can tell the first byte written
        // past the end.
        std::vector<std::uint8_t> output(9 * 20 * 2);
        const auto effect = CreateTransition(static_cast<TransitionEffect>(id));
        ASSERT_TRUE(effect);
        effect->SetOutput({output.data(), 18}, {9, 20}, 2);
        effect->Prepare({picture.data(), 80}, {picture.data(), 80}, {40, 40}, 2);
        for (const int percent : {-5, 30, 60, 80, 100, 140})
            effect->Step(percent);
    }
    for (const int id : {0, 20, 254})
        EXPECT_FALSE(CreateTransition(static_cast<TransitionEffect>(id)));
}

} // namespace
} // namespace orvane::imaging
