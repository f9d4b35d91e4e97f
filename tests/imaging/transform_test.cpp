/*
 * Checks the whole path of a picture transform: crop, zoom, turn, color adjustment and depth, into
 * another buffer or in place, along with color tables, fading and resizing. Pictures are mostly
 * made from a function of the coordinates, so one pixel tells whether it came from the right
 * place. The abort flag is shared by the process and is cleared by the test that sets it.
 */
#include "imaging/color/color_table.h"
#include "platform/graphics/bitmap.h"
#include "tests/support/imaging/pictures.h"

#include <gtest/gtest.h>
#include <thread>

namespace orvane::imaging {
namespace {

using enum ImageLoadFlag;
using test::GetColorAt;
using test::MakeFlatPicture;
using test::MakePicture;

/// A colour that tells where it lies, and survives RGB565.
ColorRef ColorOf(int x, int y)
{
    // Red outgrows its byte at column 32 and green at row 64; blue then counts on, so column 40
    // adds 8.
    return Rgb(x * 8, y * 4, x / 32 * 8 + y / 64 * 64);
}

TEST(Transform, CropsScalesAndTurnsCounterClockwise)
{
    // In blocks of 2 x 2, so that both resamplers give the same at half the size; taller than one strip.
    const Rect crop{6, 4, 96, 84};
    const Size half{45, 40};
    for (const int bits : {16, 24}) {
        const auto source = MakePicture({100, 90}, bits, [](int x, int y) { return ColorOf(x / 2, y / 2); });
        for (const ImageLoadFlags flags :
             {ImageLoadFlags{}, {HighQuality}, {Keep24Bits}, {HighQuality, Keep24Bits}}) {
            for (const int rotation : {0, 90, 180, 270}) {
                CImageBuffer result;
                ASSERT_EQ(source->Transform(
                              result, {.zoom = 0.5, .rotation = rotation, .crop = crop, .flags = flags}),
                          IMG_OK);
                ASSERT_EQ(result.GetSize(), rotation % 180 ? half.Transposed() : half);
                ASSERT_EQ(result.GetBitsPerPixel(), flags.Has(Keep24Bits) ? bits : 16);
                for (int y = 0; y < half.height; ++y) {
                    for (int x = 0; x < half.width; ++x) {
                        // Where pixel x, y of the unturned 45 x 40 result lies after each quarter
                        // turn. At 90 degrees, 0, 0 goes to 0, 44, the bottom left corner.
                        const Point turned[] = {{x, y}, {y, 44 - x}, {44 - x, 39 - y}, {39 - y, x}};
                        ASSERT_EQ(GetColorAt(result, turned[rotation / 90]), ColorOf(3 + x, 2 + y))
                            << bits << " bits, flags " << flags.ToBits() << ", " << rotation << " degrees";
                    }
                }
            }
        }
    }
}

TEST(Transform, MakesSenseOfOddArguments)
{
    // A turn of 45 or -90 degrees counts as none, while 450 is taken as 90. An empty crop means
    // the whole picture, and one that reaches too far right or down is trimmed: 15 to 20 and 2 to
    // 10 give 5 x 8. A crop that starts outside is refused. The size never falls below 1 x 1.
    const std::tuple<TransformOptions, ImageResult, Size> cases[] = {
        {{.rotation = 45}, IMG_OK, {20, 10}},
        {{.rotation = -90}, IMG_OK, {20, 10}},
        {{.rotation = 450}, IMG_OK, {10, 20}},
        {{.crop = Rect{10, 2, 10, 5}}, IMG_OK, {20, 10}},
        {{.crop = Rect{15, 2, 99, 99}}, IMG_OK, {5, 8}},
        {{.zoom = 2, .flags = HighQuality}, IMG_OK, {40, 20}},
        {{.zoom = 0.01, .flags = HighQuality}, IMG_OK, {1, 1}},
        {{.crop = Rect{-1, 0, 5, 5}}, IMGERR_NO_IMAGE, {}},
        {{.crop = Rect{0, 10, 5, 15}}, IMGERR_NO_IMAGE, {}},
        {{.zoom = 0}, IMGERR_NO_IMAGE, {}},
        {{.zoom = 1e12}, IMGERR_NO_MEMORY, {}},
        {{.progress = [](int, int) { return true; }}, IMGERR_ABORTED, {}},
    };
    const auto source = MakePicture({20, 10}, 24, ColorOf);
    CImageBuffer result;
    for (const auto& [options, code, size] : cases) {
        EXPECT_EQ(source->Transform(result, options), code);
        // The result still holds the picture of the case before, so an empty size shows that a
        // failure clears it.
        EXPECT_EQ(result.GetSize(), size);
    }
    EXPECT_EQ(MakeFlatPicture({4, 4}, 32, 0)->Transform(result, {}), IMGERR_FORMAT);
}

TEST(Transform, HeedsTheAbortFlagOnlyWhenAskedTo)
{
    const auto picture = MakePicture({20, 10}, 24, ColorOf);
    SetImageAbort(true);
    // The aborted transform leaves the picture as it was. Without Abortable the flag, still set,
    // is ignored.
    EXPECT_EQ(picture->TransformInPlace({.zoom = 0.5, .flags = {HighQuality, Abortable}}), IMGERR_ABORTED);
    EXPECT_EQ(picture->GetWidth(), 20);
    EXPECT_EQ(picture->TransformInPlace({.zoom = 0.5, .flags = HighQuality}), IMG_OK);
    SetImageAbort(false);
}

TEST(Transform, ThreadsDoNotSeeEachOthersAdjustments)
{
    const auto work = [](std::uint32_t negative) {
        for (int round = 0; round < 200; ++round) {
            const auto picture = MakeFlatPicture({16, 16}, 24, 0);
            picture->TransformInPlace(
                {.zoom = 0.5, .adjust = {.negative = negative}, .flags = {HighQuality, Keep24Bits}});
            // Pixel 7, 7 is the last of the halved picture. Adjustments shared between the threads
            // would turn black into white or the reverse.
            ASSERT_EQ(GetColorAt(*picture, {7, 7}), negative ? 0xFFFFFFU : 0U);
        }
    };
    const std::jthread other(work, 1);
    work(0);
}

TEST(TransformInPlace, CropsTwentyFourBitsInTheSameMemoryAndTheBitmapFollows)
{
    const auto picture = MakePicture({20, 10}, 24, ColorOf);
    const std::uint8_t* const memory = picture->GetDesc().pixels;
    ASSERT_EQ(picture->TransformInPlace({.crop = Rect{3, 2, 10, 99}, .adjust = {.negative = 1}}), IMG_OK);

    EXPECT_EQ(picture->GetDesc().pixels, memory);
    // The crop gives 7 x 8 pixels; a row of 21 bytes is padded to 24. So the picture keeps 24 bits
    // here without Keep24Bits.
    EXPECT_EQ(picture->GetDibSize(), 40U + 24 * 8);
    ASSERT_EQ(picture->GetDesc().bitmap->GetSize(), (Size{7, 8}));
    for (const Point at : {Point{0, 0}, {6, 0}, {3, 4}, {0, 7}, {6, 7}}) {
        EXPECT_EQ(GetColorAt(*picture, at), ColorOf(at.x + 3, at.y + 2) ^ 0xFFFFFF);
        EXPECT_EQ(picture->GetDesc().bitmap->GetPixel(at), GetColorAt(*picture, at));
    }
}

TEST(TransformInPlace, LeavesTheOwnerOfABorrowedPictureItsPixels)
{
    const auto owner = MakePicture({20, 10}, 24, ColorOf);
    CImageBuffer borrower;
    // The borrower may not crop in the owner's memory, so the transform has to give it pixels of
    // its own.
    borrower.Attach(owner->GetDesc(), OwnsPicture::No);
    ASSERT_EQ(borrower.TransformInPlace({.crop = Rect{3, 2, 10, 9}}), IMG_OK);
    EXPECT_EQ(borrower.GetBitsPerPixel(), 24);
    EXPECT_EQ(GetColorAt(borrower, {0, 0}), ColorOf(3, 2));
    EXPECT_EQ(owner->GetSize(), (Size{20, 10}));
}

TEST(ApplyColorTable, ChangesEachDepthAndEveryCopyOfAPalette)
{
    CColorTable redder;
    redder.red.fill(0xF8);
    for (const int bits : {8, 16, 24}) {
        const auto picture = MakeFlatPicture({3, 2}, bits, 0x404040);
        // Taken before the table is applied, so the checks below show that the view's bitmap and
        // RGB565 palette follow the change.
        const BitmapView view = picture->GetView();
        picture->ApplyColorTable(redder);
        EXPECT_EQ(GetColorAt(*picture, {2, 1}), Rgb(0xF8, 0x40, 0x40)) << bits;
        EXPECT_EQ(To565(view.bitmap->GetPixel({2, 1})), Pack565(0xF8, 0x40, 0x40)) << bits;
        if (bits == 8) {
            EXPECT_EQ(view.palette565[0x40], Pack565(0xF8, 0x40, 0x40));
        }
    }
}

TEST(Fade, MovesTowardTheColorsGrey)
{
    // The target is the mean of the color's channels: 90, 0, 0 gives 30. Level 51 is a fifth of
    // the way, so red goes from 200 to 200 + 55 / 5 = 211. A level of 300 is out of range and
    // changes nothing.
    const std::tuple<int, ColorRef, ColorRef> cases[] = {
        {255, 0xFFFFFF, 0xFFFFFF},         {255, Rgb(90, 0, 0), Rgb(30, 30, 30)},
        {51, 0xFFFFFF, Rgb(211, 131, 51)}, {0, 0xFFFFFF, Rgb(200, 100, 0)},
        {300, 0xFFFFFF, Rgb(200, 100, 0)},
    };
    for (const auto& [level, color, faded] : cases) {
        const auto picture = MakeFlatPicture({2, 2}, 24, Rgb(200, 100, 0));
        picture->Fade(level, color);
        EXPECT_EQ(GetColorAt(*picture, {1, 1}), faded) << level;
    }
}

TEST(ResizeImage, FitsOrFillsInThePicturesOwnDepth)
{
    const foundation::RgbQuad palette[] = {{.green = 7, .red = 248}, {.blue = 200, .green = 99}};
    const ColorRef red = Rgb(248, 7, 0), blue = Rgb(0, 99, 200);
    for (const int bits : {1, 4, 8, 16, 24}) {
        SCOPED_TRACE(bits);
        // Up to 8 bits a pixel is a palette index, 0 for red and 1 for blue; above that it is the
        // color itself.
        const auto pick = [&](bool is_blue) { return bits <= 8 ? is_blue : is_blue ? blue : red; };
        const auto wide = MakePicture(
            {40, 30}, bits, [&](int x, int) { return pick(x >= 5 && x < 35); }, palette);
        const auto tall = MakePicture(
            {30, 40}, bits, [&](int, int y) { return pick(y >= 5 && y < 35); }, palette);
        wide->GetState() = {ImageStateFlag::Composed, ImageStateFlag::ReducedTo4096};
        CImageBuffer result;

        ASSERT_TRUE(ResizeImage(*wide, result, {20, 20}, Fit));
        EXPECT_EQ(result.GetSize(), (Size{20, 15}));
        EXPECT_EQ(result.GetBitsPerPixel(), bits);
        // The composed mark survives a resize, but the mark of the color reduction is dropped.
        EXPECT_EQ(result.GetState(), ImageStateFlags(ImageStateFlag::Composed));
        EXPECT_EQ(To565(GetColorAt(result, {0, 0})), To565(red));

        // Filling scales 40 x 30 by a third and cuts the extra width evenly, 5 columns on each
        // side, which removes the red margins.
        ASSERT_TRUE(ResizeImage(*wide, result, {10, 10}, Fill));
        EXPECT_EQ(result.GetSize(), (Size{10, 10}));
        EXPECT_EQ(To565(GetColorAt(result, {0, 0})), To565(blue));

        // Extra height is cut from the bottom only, so the red top stays, unless centering is
        // asked for as below.
        ASSERT_TRUE(ResizeImage(*tall, result, {60, 60}, Fill));
        EXPECT_EQ(To565(GetColorAt(result, {0, 0})), To565(red));
        EXPECT_EQ(To565(GetColorAt(result, {59, 59})), To565(blue));
        ASSERT_TRUE(ResizeImage(*tall, result, {10, 10}, Fill, CenterVertically::Yes));
        EXPECT_EQ(To565(GetColorAt(result, {0, 0})), To565(blue));
    }
    CImageBuffer empty, result;
    EXPECT_FALSE(ResizeImage(empty, result, {10, 10}, Fit));
}

} // namespace
} // namespace orvane::imaging
