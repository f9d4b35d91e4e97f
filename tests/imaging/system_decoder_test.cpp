/*
 * Decodes PNG data made on the spot by an external process, into bitmaps and into image lists. The
 * fixture draws one icon of a strip over blue, so that tests can read from the screen what was
 * opaque, blended, transparent or clipped.
 */
#include "imaging/system_decoder.h"
#include "platform/graphics/drawing.h"
#include "tests/support/platform/process.h"
#include "tests/support/platform/test_device.h"

#include <gtest/gtest.h>

namespace orvane::imaging {
namespace {

using namespace platform;

constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kGreen = Rgb(0, 255, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);

/// 100 x 16 pixels: the upper half of the second cell is red, and the rest has the given colour.
std::vector<std::uint8_t> DrawStrip(const std::string& background, const std::string& format)
{
    // The rectangle's corners are inclusive, so 16 to 31 is 16 columns. Without antialiasing its
    // edge pixels stay pure red, and the trailing dash sends the picture to standard output.
    const std::string png = test::RunProcess({"convert", "-size", "100x16", "xc:" + background, "+antialias",
                                              "-fill", "red", "-draw", "rectangle 16,0 31,7", format + ":-"})
                                .out;
    return {png.begin(), png.end()};
}

class SystemDecoder : public testing::Test {
protected:
    /// The strip's second cell, drawn at 2, 2 over blue, with its last four columns clipped.
    std::unique_ptr<Bitmap> DrawSecondIcon(const std::vector<std::uint8_t>& strip)
    {
        device_.WriteFile(u"\\Module\\png\\7-strip.png", strip);
        const auto icons = CreateImageListFromPng(7, {16, 16}, *ResourceModule::Load(u"\\Module"));
        // 100 columns hold six whole cells of 16; the four left over make no image.
        EXPECT_EQ(icons.value().GetImageCount(), 6);

        auto screen = CreateCompatibleBitmap({20, 15});
        DeviceContext dc(*screen);
        FillRect(dc, screen->GetBounds(), CreateSolidBrush(kBlue));
        // The clip is set before the origin moves, so it stays at column 14 of the screen. The
        // icon lands at 1 + 1 = 2 and would reach column 17, which leaves columns 14 to 17
        // undrawn.
        dc.IntersectClipRect({0, 0, 14, 20});
        dc.SetViewportOrg({1, 1});
        EXPECT_TRUE(icons->Draw(1, dc, {1, 1}));
        EXPECT_FALSE(icons->Draw(6, dc, {}));
        return screen;
    }

    test::TestDevice device_;
};

TEST_F(SystemDecoder, DecodesEveryTimeForTheDepthAndScaleAskedFor)
{
    const auto png = DrawStrip("lime", "png24");
    device_.WriteFile(u"\\strip.png", png);
    const auto from_file = LoadBitmapFile(u"\\strip.png");
    ASSERT_TRUE(from_file && from_file->Is565());
    EXPECT_EQ(from_file->GetSize(), (Size{100, 16}));
    EXPECT_EQ(from_file->GetPixel({16, 7}), kRed);
    EXPECT_EQ(from_file->GetPixel({16, 8}), kGreen);

    // Only the width is asked for; the height follows in proportion, 16 * 50 / 100 = 8.
    const auto half = DecodeImageToBitmap(png, 50, 24);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->GetSize(), (Size{50, 8}));
    EXPECT_EQ(half->GetBitCount(), 24);
}

TEST_F(SystemDecoder, GivesNothingForWhatItCannotDecode)
{
    const auto png = DrawStrip("lime", "png24");
    EXPECT_FALSE(DecodeImageToBitmap({}));
    EXPECT_FALSE(DecodeImageToBitmap(std::span(png).first(png.size() / 2)));
    EXPECT_FALSE(DecodeImageToBitmap(png, 20000));
    EXPECT_FALSE(LoadBitmapFile(u"\\missing.png"));
    EXPECT_FALSE(CreateImageListFromPng(65000, {16, 16}));
}

TEST_F(SystemDecoder, IconsLetTheBackgroundThroughWhereMagentaOrTransparent)
{
    // Alpha 0x80 over blue leaves 128 of the green and 127 of the blue. Full magenta counts as
    // transparent even though png24 carries no alpha.
    const std::tuple<std::string, std::string, Pixel565> cases[] = {
        {"magenta", "png24", To565(kBlue)},
        {"none", "png32", To565(kBlue)},
        {"#00FF0080", "png32", Pack565(0, 128, 127)},
    };
    for (const auto& [background, format, shown] : cases) {
        const auto screen = DrawSecondIcon(DrawStrip(background, format));
        EXPECT_EQ(screen->GetPixel({2, 2}), kRed);
        EXPECT_EQ(screen->GetPixel({1, 2}), kBlue);
        EXPECT_EQ(screen->GetPixel({14, 2}), kBlue);
        // Row 12 of the screen is row 10 of the cell, below its red half, so the background shows
        // here.
        EXPECT_EQ(screen->Row565(12)[5], shown) << background;
    }
}

} // namespace
} // namespace orvane::imaging
