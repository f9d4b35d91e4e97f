/*
 * Runs the shear rotator on plain arrays of color words. The rotator does its work through virtual
 * calls that read, write, create and clone buffers, and the subclass here answers them with
 * vectors whose checked access throws on an index outside the storage.
 */
#include "imaging/effects/shear_rotator.h"

#include <cmath>
#include <gmock/gmock.h>
#include <numbers>

namespace orvane::imaging {
namespace {

using Color = CShearRotator::Color;

struct Words : CShearRotator::Buffer {
    Words(Size size, std::vector<Color> words) : Buffer(size), pixels(std::move(words)) {}
    Words(Size size, Color color) : Words(size, std::vector<Color>(size.width * size.height, color)) {}

    Color& At(Point at) { return pixels.at(at.y * size.width + at.x); }

    std::vector<Color> pixels;
};

class Rotator : public CShearRotator {
public:
    using CShearRotator::CShearRotator;

    // Only for rotations that run to the end: a stopped one returns null, which must not be
    // dereferenced. The cast holds because Create and Clone both make Words.
    Words Turned(const Words& source, double degrees)
    {
        return static_cast<Words&>(*Rotate(source, degrees));
    }

private:
    Color GetPixel(const Buffer& buffer, Point at) const override
    {
        return static_cast<const Words&>(buffer).pixels.at(at.y * buffer.size.width + at.x);
    }
    void SetPixel(Buffer& buffer, Point at, Color color) const override
    {
        static_cast<Words&>(buffer).At(at) = color;
    }
    // The fill value is conspicuous, so a pixel the rotator never writes shows up in the
    // comparisons.
    BufferPtr Create(Size size) const override { return std::make_unique<Words>(size, 0xDEADBEEF); }
    BufferPtr Clone(const Buffer& buffer) const override
    {
        return std::make_unique<Words>(static_cast<const Words&>(buffer));
    }
};

TEST(ShearRotator, QuarterTurnsAreExact)
{
    const Words source({3, 2}, {1, 2, 3, 4, 5, 6});
    const std::pair<double, std::vector<Color>> cases[] = {
        {360, source.pixels},      {-360, source.pixels},     {90, {3, 6, 2, 5, 1, 4}},
        {180, {6, 5, 4, 3, 2, 1}}, {-90, {4, 1, 5, 2, 6, 3}},
    };
    for (const auto& [degrees, pixels] : cases)
        EXPECT_EQ(Rotator().Turned(source, degrees).pixels, pixels) << degrees;
}

TEST(ShearRotator, TurnsAboutTheMiddleAndKeepsTheWholePicture)
{
    constexpr Color kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;
    Words source({100, 100}, kWhite);
    for (int i = 0; i < 100; ++i)
        source.At({85 + i % 10, 45 + i / 10}) = kBlack;
    // The side becomes 100 * (cos 7 + sin 7) = 111.4, rounded up to 112.
    EXPECT_EQ(Rotator().Turned(source, 7).size, (Size{112, 112}));

    for (const double degrees : {7.0, -7.0, 45.0, 100.0, 200.0, 315.0}) {
        Words turned = Rotator().Turned(source, degrees);
        const double angle = degrees * std::numbers::pi / 180;
        const Point middle = Rect::OfSize(turned.size).Center();
        // Rows grow downwards, so a counter-clockwise turn needs the minus before the sine.
        EXPECT_EQ(turned.At(middle + Point{int(40 * std::cos(angle)), int(-40 * std::sin(angle))}), kBlack)
            << degrees;
        EXPECT_EQ(turned.At(middle), kWhite) << degrees;
        EXPECT_EQ(turned.At({0, 0}), CShearRotator::kBackground) << degrees;

        double opaque = 0;
        for (const Color pixel : turned.pixels)
            opaque += (pixel >> 24) / 255.0;
        // Summed as fractions, the alpha of blended edge pixels must still add up to the area of
        // the source.
        EXPECT_NEAR(opaque, 100 * 100, 20) << degrees;
    }
}

TEST(ShearRotator, ReportsRisingProgressAndStopsAtAnyPoint)
{
    const Words source({6, 5}, 0);
    std::vector<int> reported;
    // The callback returns true to go on, unlike the resampler's. The loop below stops a new run
    // at each value reported here and expects null.
    Rotator([&](int percent) { return reported.emplace_back(percent) < 100; }).Rotate(source, 100);
    EXPECT_TRUE(std::ranges::is_sorted(reported));
    EXPECT_THAT(reported, testing::IsSupersetOf({0, 50, 66, 83}));
    for (const int stop : reported)
        EXPECT_FALSE(Rotator([stop](int percent) { return percent < stop; }).Rotate(source, 100));
}

} // namespace
} // namespace orvane::imaging
