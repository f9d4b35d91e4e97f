/*
 * Checks the area and point resamplers against results computed pixel by pixel. Most tests go
 * through one helper, which sets up a resampler with walkers over source and target and then runs
 * it on the pixels. The area resampler is measured against an exact mean, the point resampler
 * against the nearest source pixel.
 */
#include "foundation/memory/dib.h"
#include "imaging/resample/resampler.h"
#include "tests/support/imaging/pictures.h"

#include <cmath>
#include <gmock/gmock.h>

namespace orvane::imaging {
namespace {

using test::GetColorAt;
using test::MakeFlatPicture;
using test::MakePicture;

const CColorTable kNeutral;

std::uint32_t Noise(int x, int y)
{
    return (x * 2654435761U ^ y * 2246822519U) * 3266489917U >> 8;
}

ImageResult Resample(CResampler& resampler, const CImageBuffer& source, const Rect& part,
                     CImageBuffer& target, double zoom, const ResampleProgress& progress = {})
{
    // The result of Init is not looked at here, because Run returns the error for a setup that was
    // refused.
    resampler.Init(PixelWalker::Over(source.GetDesc()).Cropped(part), PixelWalker::Over(target.GetDesc()),
                   zoom, foundation::GetDibPalette(source.GetDesc()));
    return resampler.Run(target.GetDesc().pixels, source.GetDesc().pixels, progress);
}

/// The exact mean of one channel over what a destination pixel covers of the part.
double MeanOf(const CImageBuffer& source, const Rect& part, double zoom, Point at, int shift)
{
    // Gives the length that source pixel from shares with target pixel to, which spans to / zoom
    // up to (to + 1) / zoom. At zoom 0.4, target pixel 0 spans 0 to 2.5, so source pixel 2 weighs
    // 0.5.
    const auto overlap = [zoom](int from, int to) {
        return std::max(0.0, std::min(from + 1.0, (to + 1) / zoom) - std::max<double>(from, to / zoom));
    };
    double sum = 0, area = 0;
    for (int y = 0; y < part.Height(); ++y) {
        for (int x = 0; x < part.Width() && overlap(y, at.y) > 0; ++x) {
            if (const double weight = overlap(x, at.x) * overlap(y, at.y); weight > 0) {
                sum += weight * (GetColorAt(source, part.TopLeft() + Point{x, y}) >> shift & 0xFF);
                area += weight;
            }
        }
    }
    // Dividing by the area actually met keeps a target pixel that hangs over the part's edge from
    // turning darker.
    return sum / area;
}

TEST(AreaResampler, GivesTheMeanOfTheCoveredAreaUpToTheLastEdge)
{
    const Rect part{3, 2, 26, 19};
    const auto resampler = CreateAreaResampler(kNeutral);
    for (const int bits : {1, 2, 4, 8, 16, 24}) {
        const auto source = MakePicture({29, 21}, bits, Noise);
        for (const double zoom : {0.1, 1.0 / 3, 0.4, 0.5, 0.93, 1.0}) {
            CImageBuffer target;
            target.Create({RoundToInt(part.Width() * zoom), RoundToInt(part.Height() * zoom)},
                          bits == 24 ? 24 : 16);
            ASSERT_EQ(Resample(*resampler, *source, part, target, zoom), IMG_OK);
            for (int i = 0; i < target.GetWidth() * target.GetHeight() * 3; ++i) {
                const Point at{i / 3 % target.GetWidth(), i / 3 / target.GetWidth()};
                const int shift = i % 3 * 8;
                // With 24 bits the error stays below one step. RGB565 holds red and blue in steps
                // of 8, so there a value may fall short by almost 8.
                const double error =
                    MeanOf(*source, part, zoom, at, shift) - (GetColorAt(target, at) >> shift & 0xFF);
                ASSERT_THAT(error, testing::AllOf(testing::Gt(-1), testing::Lt(bits == 24 ? 1 : 8)))
                    << bits << " bits at zoom " << zoom << ", pixel " << at.x << "," << at.y;
            }
        }
    }
}

TEST(AreaResampler, RoundsHalvesUp)
{
    // The channel means are 0.5, 0.25 and 254.5, which must become 1, 0 and 255.
    const auto source = MakePicture({2, 2}, 24, [](int x, int y) { return Rgb(x, x * y, 254 + y); });
    const auto target = MakeFlatPicture({1, 1}, 24, 0);
    Resample(*CreateAreaResampler(kNeutral), *source, {0, 0, 2, 2}, *target, 0.5);
    EXPECT_EQ(GetColorAt(*target, {0, 0}), Rgb(1, 0, 255));
}

TEST(AreaResampler, KeepsBrightColorsAtExtremeReductions)
{
    // At side 1, a single target pixel gathers 490000 source pixels, a sum of 124950000 for a
    // channel of 255. Overflow or lost weight would change the color.
    const auto source = MakeFlatPicture({700, 700}, 24, Rgb(255, 254, 128));
    for (const int side : {1, 2, 3}) {
        const auto target = MakeFlatPicture({side, side}, 24, 0);
        Resample(*CreateAreaResampler(kNeutral), *source, {0, 0, 700, 700}, *target, side / 700.0);
        EXPECT_EQ(GetColorAt(*target, {side - 1, side - 1}), Rgb(255, 254, 128)) << side;
    }
}

TEST(AreaResampler, AsksBeforeTheFirstRowAndAtEveryFourth)
{
    const auto source = MakeFlatPicture({10, 10}, 24, 0xFFFFFF);
    const auto target = MakeFlatPicture({4, 4}, 24, 0);
    const auto resampler = CreateAreaResampler(kNeutral);
    EXPECT_EQ(Resample(*resampler, *source, {0, 0, 10, 10}, *target, 0.4, [](int, int) { return true; }),
              IMGERR_ABORTED);
    EXPECT_EQ(GetColorAt(*target, {0, 0}), 0U);

    std::vector<int> asked;
    // Returning true stops the run. The rows reported are source rows, which is why 8 comes up
    // although the target has only 4 rows; -1 is the question before any work.
    const auto stop_at_eight = [&](int row, int) { return asked.emplace_back(row) == 8; };
    EXPECT_EQ(Resample(*resampler, *source, {0, 0, 10, 10}, *target, 0.4, stop_at_eight), IMGERR_ABORTED);
    EXPECT_THAT(asked, testing::ElementsAre(-1, 0, 4, 8));
}

TEST(PointResampler, RepeatsPixelsThroughTheTablesAndStopsAtTheEdge)
{
    const CColorTable negative({.negative = 1});
    const auto resampler = CreatePointResampler(kNeutral);
    resampler->SetTables(negative);
    for (const int bits : {1, 2, 4, 8, 16, 24}) {
        const auto source = MakePicture({11, 5}, bits, Noise);
        const auto target = MakeFlatPicture({20, 11}, 16, 0);
        ASSERT_EQ(Resample(*resampler, *source, {3, 1, 11, 5}, *target, 2.0), IMG_OK);
        for (int y = 0; y < 11; ++y) {
            for (int x = 0; x < 20; ++x) {
                // The 8 x 4 part doubles to 16 x 8, less than the target, so the clamps expect its
                // last column and row to repeat. The XOR is the effect of the negative table.
                const ColorRef nearest =
                    GetColorAt(*source, {std::min(3 + x / 2, 10), std::min(1 + y / 2, 4)});
                ASSERT_EQ(To565(GetColorAt(*target, {x, y})), To565(nearest ^ 0xFFFFFF)) << bits;
            }
        }
    }
}

TEST(Resamplers, FillJustTheirPartOfATopDownSurfaceFromATurnedSource)
{
    const auto source = MakePicture({2, 3}, 16, [](int x, int y) { return From565(10 * y + x + 1); });
    for (const auto create : {CreateAreaResampler, CreatePointResampler}) {
        const auto resampler = create(kNeutral);
        std::array<Pixel565, 15> surface{};
        // The turned source is 3 wide and the cropped surface 4, so the last column repeats. Row 0
        // and column 0 lie outside the crop and must stay 0. The 10 is the stride: five pixels of
        // two bytes.
        ASSERT_TRUE(resampler->Init(PixelWalker::Over(source->GetDesc()).Turned(90),
                                    PixelWalker::Over({5, 3}, 16, 10).Cropped({1, 1, 5, 3}), 1.0, {}));
        resampler->Run(reinterpret_cast<std::uint8_t*>(surface.data()), source->GetDesc().pixels);
        EXPECT_THAT(surface, testing::ElementsAre(0, 0, 0, 0, 0, 0, 21, 11, 1, 1, 0, 22, 12, 2, 2));
    }
}

TEST(Resamplers, RefuseWhatTheyCannotDo)
{
    const auto shallow = MakeFlatPicture({4, 4}, 16, 0);
    const auto deep = MakeFlatPicture({4, 4}, 24, 0);
    const Rect whole{0, 0, 4, 4};
    for (const auto create : {CreateAreaResampler, CreatePointResampler}) {
        const auto resampler = create(kNeutral);
        EXPECT_EQ(Resample(*resampler, *shallow, whole, *deep, 1.0), IMGERR_FORMAT);
        EXPECT_EQ(Resample(*resampler, *deep, {4, 0, 8, 4}, *shallow, 1.0), IMGERR_NO_IMAGE);
        EXPECT_EQ(Resample(*resampler, *deep, whole, *shallow, NAN), IMGERR_NO_IMAGE);
    }
    // Only the area resampler refuses to enlarge; the point resampler does it in the test above.
    EXPECT_EQ(Resample(*CreateAreaResampler(kNeutral), *deep, whole, *shallow, 1.01), IMGERR_NO_IMAGE);
}

} // namespace
} // namespace orvane::imaging
