/*
 * Checks the picture decoders against files made by command-line tools or written byte by byte. A
 * table of samples drives one parameterised test: a shell command writes the file, Load decodes
 * it, DifferenceFrom compares the pixels with a reference, and then shortened copies are loaded.
 * The remaining tests make their own files for run codes, orientation, reduced sizes, thumbnails,
 * memory limits, cancelling, animations and pages. Each test gets a new fixture, and with it a
 * newly written photo.ppm and clear.png.
 */
#include "tests/pixfold/format_fixture.h"

#include "platform/base/scope_guard.h"
#include "platform/system/memory.h"

namespace orvane::test {
namespace {

using namespace imaging;

struct Sample {
    std::string name;
    std::string command; ///< Writes the file; "$f" is its name.
    // Bits per pixel of the decoded picture, not of the file: grey4.png comes out at 8 and the
    // 48-bit deep.png at 24.
    int depth;
    // The largest mean difference per sample that passes, on a scale of 0 to 255. With 0 the
    // pixels must match exactly.
    double tolerance = 0.6;
    // What `convert` reads to get the expected pixels. By default it is the sample itself; a
    // prefix such as "jpg:" names the format where the extension does not, and another file such
    // as few.ppm holds the picture as it was before encoding.
    std::string reference = "$f";
};

// misnamed.jpg holds PNG data, so it loads only if the decoder goes by the content and not by the
// extension. Commands that write few.ppm keep the reduced picture beside the sample, which makes
// an exact comparison possible without a second decoder for that format.
const Sample kSamples[] = {
    {"baseline.jpg", "convert photo.ppm $f", 24},
    {"progressive.jpeg", "cjpeg -progressive photo.ppm >$f", 24},
    {"grey.jpe", "cjpeg -grayscale photo.ppm >$f", 8},
    {"cmyk.jpg", "convert photo.ppm -colorspace CMYK $f", 24, 1},
    {"camera.thm", "cjpeg -restart 1 photo.ppm >$f", 24, 0.6, "jpg:$f"},
    {"misnamed.jpg", "pnmtopng photo.ppm >$f", 24},
    {"interlaced.png", "pnmtopng -interlace photo.ppm >$f", 24},
    {"deep.png", "convert photo.ppm PNG48:$f", 24},
    {"alpha.png", "cp clear.png $f", 24},
    {"grey_alpha.png", "convert clear.png -colorspace Gray $f", 24},
    {"palette_alpha.png", "convert clear.png PNG8:$f", 8},
    {"grey4.png", "ppmtopgm photo.ppm | pnmdepth 15 | pnmtopng >$f", 8},
    {"plain.gif", "convert photo.ppm $f", 8},
    {"interlaced_clear.gif", "convert clear.png -interlace GIF $f", 8},
    {"v3.bmp", "convert photo.ppm BMP3:$f", 24},
    {"alpha.bmp", "convert clear.png $f", 24},
    {"rgb565.bmp", "convert photo.ppm -define bmp:subtype=RGB565 $f", 24, 1},
    {"rgb555.bmp", "convert photo.ppm -define bmp:subtype=RGB555 $f", 24, 4},
    {"rle8.bmp", "convert photo.ppm -colors 200 -compress RLE BMP3:$f", 8},
    {"os2.bmp", "pnmquant 16 photo.ppm | ppmtobmp -os2 >$f", 8},
    {"mono.2bp", "convert photo.ppm -monochrome BMP3:$f", 8, 0, "bmp:$f"},
    {"mono.wbmp", "convert photo.ppm -monochrome $f", 8},
    {"color.pcx", "ppmtopcx -24bit photo.ppm >$f", 24},
    {"palette.pcx", "pnmquant 200 photo.ppm | ppmtopcx >$f", 8},
    {"planes.pcx", "pnmquant 16 photo.ppm | tee few.ppm | ppmtopcx >$f", 8, 0, "few.ppm"},
    {"packed.pcx", "pnmquant 16 photo.ppm | tee few.ppm | ppmtopcx -packed >$f", 8, 0, "few.ppm"},
    {"base.pcd", "convert photo.ppm -resize 768x512! $f", 24, 2},
    {"upright.pcd", "convert photo.ppm -resize 512x768! $f", 24, 2},
    {"raw.psd", "convert photo.ppm -compress None $f", 24},
    {"packed16.psd", "convert photo.ppm -depth 16 -compress RLE $f", 24},
    {"cmyk.psd", "convert photo.ppm -colorspace CMYK -compress RLE $f", 24, 1, "photo.ppm"},
    {"grey.psd", "convert photo.ppm -colorspace Gray $f", 8},
    {"indexed.psd", "convert photo.ppm -colors 64 -type Palette -write few.ppm $f", 8, 0, "few.ppm"},
    {"raw.pgm", "ppmtopgm photo.ppm >$f", 8},
    {"plain.ppm", "pnmtoplainpnm photo.ppm | sed '1a# a comment' >$f", 24},
    {"deep.ppm", "pnmdepth 1000 photo.ppm >$f", 24},
    {"strips.tif", "pnmtotiff -truecolor -lzw -rowsperstrip 7 photo.ppm >$f", 24},
    {"tiled.tiff", "convert photo.ppm -define tiff:tile-geometry=16x16 $f", 24},
    {"tiled_grey.tif", "convert photo.ppm -colorspace Gray -depth 16 -define tiff:tile-geometry=16x32 $f", 8,
     1},
    {"planar.tif", "convert photo.ppm -interlace Plane -define tiff:endian=msb $f", 24},
    {"cmyk.tif", "convert photo.ppm -colorspace CMYK $f", 24, 1},
    {"cmyk16.tif", "convert photo.ppm -colorspace CMYK -depth 16 -compress None $f", 24, 1},
    {"tiled_cmyk16.tif",
     "convert photo.ppm -colorspace CMYK -depth 16 -compress None -define tiff:tile-geometry=16x16 $f", 24,
     1},
    {"alpha.tif", "convert clear.png $f", 24, 1},
    {"palette.tif", "convert photo.ppm -colors 16 -type Palette $f", 8},
    {"jpeg.tif", "convert photo.ppm -compress JPEG $f", 24},
    {"group4.fax", "convert photo.ppm -monochrome -compress Group4 tif:$f", 8, 0, "tif:$f"},
};

class ReadingTest : public FormatTest {
protected:
    // The variable is set in the same shell that runs the command. For v3.bmp the shell gets
    // "f=v3.bmp; convert photo.ppm BMP3:$f".
    void Make(const Sample& sample) const { Shell("f=" + sample.name + "; " + sample.command); }
};

class SampleTest : public ReadingTest, public testing::WithParamInterface<Sample> {};

TEST_P(SampleTest, DecodesToItsPixelsAndSurvivesBeingCutShort)
{
    const Sample& sample = GetParam();
    Make(sample);
    // Transparent parts are laid over this colour. It has to equal the #0040FF given to `convert`
    // below (64 is 0x40, 255 is 0xFF), or the samples with alpha would differ.
    ASSERT_EQ(Load(sample.name, {.background = Rgb(0, 64, 255)}), IMG_OK);
    EXPECT_EQ(picture_.GetBitsPerPixel(), sample.depth);
    EXPECT_EQ(info_.GetSize(), picture_.GetSize());
    // The shell expands `$f` inside the reference: for camera.thm, "$(f=camera.thm; echo jpg:$f)"
    // becomes "jpg:camera.thm".
    const std::string reference = "$(f=" + sample.name + "; echo " + sample.reference + ")";
    EXPECT_LE(DifferenceFrom(reference + " -colorspace sRGB -background '#0040FF' -alpha remove"),
              sample.tolerance);

    // Read before the loop, because each round overwrites the file and all the cuts are taken from
    // the whole one.
    const std::string whole = device_.ReadFile(PathOf(sample.name));
    for (const std::size_t length : {std::size_t{0}, std::size_t{11}, whole.size() / 3, whole.size() - 9}) {
        device_.WriteFile(PathOf(sample.name), whole.substr(0, length));
        const bool loaded = Load(sample.name) == IMG_OK;
        // Success and a bitmap must go together, so a failed load may not leave the picture of an
        // earlier load behind.
        EXPECT_EQ(loaded, picture_.HasBitmap()) << length;
        // With 0 or 11 bytes the load has to fail. The longer cuts may load or fail, as formats
        // differ in what they can save.
        EXPECT_TRUE(!loaded || length > 11) << length;
    }
}

// Test names may hold only letters, digits and underscores, so "baseline.jpg" becomes
// "baseline_jpg". Two samples whose names differ only in a dot and an underscore would clash.
INSTANTIATE_TEST_SUITE_P(Formats, SampleTest, testing::ValuesIn(kSamples), [](const auto& test) {
    std::string name = test.param.name;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
});

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Sample.
// A failure then prints the name and not the bytes of the struct.
void PrintTo(const Sample& sample, std::ostream* out)
{
    *out << sample.name;
}

TEST_F(ReadingTest, UnpacksFourBitRunsLiteralsAndJumps)
{
    // A 4 by 3 picture of red and blue: a run, a jump up and to the right, and three literal pixels.
    Shell(
        R"(printf 'BM\0\0\0\0\0\0\0\0\76\0\0\0\50\0\0\0\4\0\0\0\3\0\0\0\1\0\4\0\2\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' >r.bmp;
             printf '\2\0\0\0\0\0\0\0\0\0\377\0\377\0\0\0\4\1\0\0\0\2\1\1\0\3\21\0\0\1' >>r.bmp)");
    ASSERT_EQ(Load("r.bmp"), IMG_OK);
    // Reads palette indices, one byte per pixel, since the four-bit file is decoded to 8 bits.
    const auto row = [&](int y) {
        return std::vector<int>(picture_.GetDesc().Row(y), picture_.GetDesc().Row(y) + 4);
    };
    // Rows are stored from the bottom up, so the run fills row 2, where its two indices alternate
    // as 0, 1, 0, 1. The jump passes over row 1, and pixels that no code writes come out as index
    // 0.
    EXPECT_EQ(row(0), (std::vector{0, 1, 1, 0}));
    EXPECT_EQ(row(1), (std::vector{0, 0, 0, 0}));
    EXPECT_EQ(row(2), (std::vector{0, 1, 0, 1}));
}

TEST_F(ReadingTest, ShrinksRowsThatCodesSkipAsIfTheyCameOneByOne)
{
    // 400 by 300, bottom up: 100 red rows, a jump over 100 rows, 40 blue rows, the end of the picture; and a
    // GIF of a red band on white.
    Shell(R"(printf 'BM\0\0\0\0\0\0\0\0\102\0\0\0\50\0\0\0\220\1\0\0\54\1\0\0\1\0\10\0\1\0\0\0' >r.bmp;
             printf '\0\0\0\0\0\0\0\0\0\0\0\0\3\0\0\0\0\0\0\0\0\0\0\0\0\0\377\0\377\0\0\0' >>r.bmp;
             for i in $(seq 100); do printf '\377\1\221\1\0\0'; done >>r.bmp;
             printf '\0\2\0\144' >>r.bmp;
             for i in $(seq 40); do printf '\377\2\221\2\0\0'; done >>r.bmp;
             printf '\0\1' >>r.bmp;
             convert -size 400x300 xc:white -fill red -draw 'rectangle 7,200 300,260' r.gif)");
    // Each crop begins within a run of rows.
    const std::pair<const char*, Rect> cases[] = {{"r.bmp", {0, 0, 400, 150}}, {"r.gif", {0, 150, 400, 300}}};
    for (const auto& [name, crop] : cases) {
        // The decoder's own full-size output serves as the reference, so the comparisons below
        // test the cropping and shrinking and not the reading of the codes.
        ASSERT_EQ(Load(name, {.flags = ImageLoadFlag::FullSize}), IMG_OK);
        ASSERT_EQ(Save("whole.png"), IMG_OK);
        for (const Size wanted : {Size{40, 30}, Size{70, 52}, Size{133, 97}}) {
            SCOPED_TRACE(testing::Message() << name << " " << wanted.width);
            ASSERT_EQ(Load(name, {.flags = ImageLoadFlag::Fit,
                                  .wanted_width = wanted.width,
                                  .wanted_height = wanted.height,
                                  .crop = crop}),
                      IMG_OK);
            // The decoder chooses the final size and may stay above the wanted one, so the
            // reference is scaled to the size that came out.
            const Size size = picture_.GetSize();
            EXPECT_LE(DifferenceFrom("whole.png -crop 400x150+0+" + std::to_string(crop.top) +
                                     " +repage -scale " + std::to_string(size.width) + "x" +
                                     std::to_string(size.height) + "!"),
                      1);
        }
    }
}

TEST_F(ReadingTest, TurnsUprightAndCropsInAllEightOrientations)
{
    // Top quality without chroma subsampling leaves the JPEG close enough to the photo for the
    // tolerance of 1.
    Shell("cjpeg -quality 100 -sample 1x1 photo.ppm >o.jpg; pnmtopng photo.ppm >o.png; convert photo.ppm "
          "o.tif");
    // The turn that sets each orientation upright, at index orientation - 1: orientation 6 takes
    // entry 5, "-rotate 90".
    const char* const turns[] = {"",           "-flop",      "-rotate 180", "-flip",
                                 "-transpose", "-rotate 90", "-transverse", "-rotate 270"};
    for (int orientation = 1; orientation <= 8; ++orientation) {
        // `-n` makes exiftool take the orientation as a number, and `-overwrite_original` keeps it
        // from leaving backup copies.
        Shell("exiftool -q -overwrite_original -n -IFD0:Orientation=" + std::to_string(orientation) +
              " o.jpg o.png o.tif");
        const std::string upright = std::string("photo.ppm ") + turns[orientation - 1] + " +repage";
        for (const char* name : {"o.jpg", "o.png", "o.tif"}) {
            SCOPED_TRACE(testing::Message() << name << " " << orientation);
            ASSERT_EQ(Load(name), IMG_OK);
            // Orientations 5 to 8 swap the sides, so 61 by 45 becomes 45 by 61.
            EXPECT_EQ(info_.GetSize(), orientation < 5 ? kPhotoSize : kPhotoSize.Transposed());
            EXPECT_LE(DifferenceFrom(upright), 1);
            // The crop counts in upright coordinates, after the turn. Its edges 3, 10, 33, 30 make
            // the 30 by 20 area at 3, 10 that the reference cuts, and it fits within both 61 by 45
            // and 45 by 61.
            ASSERT_EQ(Load(name, {.crop = Rect{3, 10, 33, 30}}), IMG_OK);
            EXPECT_TRUE(info_.cropped);
            EXPECT_LE(DifferenceFrom(upright + " -crop 30x20+3+10"), 1);
        }
    }
}

TEST_F(ReadingTest, DecodesNoMoreThanTheWantedSizeNeeds)
{
    // `-monochrome` comes after the two `-write` steps, so only big.tif is black and white.
    Shell("convert photo.ppm -resize 1600x1200! -write big.jpg -write big.png -monochrome -compress Group4 "
          "big.tif");
    // JPEG shrinks in eighths while decoding. To fill 240 by 320 from 1600 by 1200, 2/8 gives 400
    // by 300, which is too low, so 3/8 gives 600 by 450. To fit the same box, 240 by 180 is enough
    // and 2/8 covers it. Negative sizes end at the exact size: filling 90 by 90 gives 120 by 90.
    // photo.ppm is smaller than its box and is not enlarged.
    const struct {
        const char* name;
        ImageLoadFlags flags;
        Size wanted;
        Size expected;
    } cases[] = {
        {"big.jpg", ImageLoadFlag::Fill, {240, 320}, {600, 450}},
        {"big.jpg", ImageLoadFlag::Fit, {240, 320}, {400, 300}},
        {"big.jpg", ImageLoadFlag::HighQuality, {500, 375}, {500, 375}},
        {"big.jpg", ImageLoadFlag::FullSize, {240, 320}, {1600, 1200}},
        {"big.jpg", ImageLoadFlag::Fill, {-90, -90}, {120, 90}},
        {"big.jpg", {ImageLoadFlag::Fit, ImageLoadFlag::ScreenDepth}, {-100, -100}, {100, 75}},
        {"big.png", ImageLoadFlag::Fill, {240, 300}, {400, 300}},
        {"photo.ppm", ImageLoadFlag::Fill, {-100, -100}, kPhotoSize},
        {"big.tif", ImageLoadFlag::Fill, {240, 300}, {400, 300}},
        {"big.tif", ImageLoadFlag::KeepFaxSize, {240, 300}, {1600, 1200}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.name << " " << test.wanted.width);
        ASSERT_EQ(Load(test.name, {.flags = test.flags,
                                   .wanted_width = test.wanted.width,
                                   .wanted_height = test.wanted.height}),
                  IMG_OK);
        const std::string size =
            std::to_string(test.expected.width) + "x" + std::to_string(test.expected.height);
        // DifferenceFrom gives 255 when the sizes differ, so this checks the expected size as well
        // as the pixels.
        EXPECT_LE(DifferenceFrom(test.name + (" -scale " + size + "!")), 3);
    }
}

TEST_F(ReadingTest, UsesAnEmbeddedThumbnailOnlyWhereItServes)
{
    // The thumbnails are blue and the picture is red, which tells them apart.
    Shell("convert -size 800x600 xc:red same.jpg; convert -size 900x600 xc:red wide.jpg; "
          "convert -size 160x120 xc:blue small.jpg; exiftool -q '-ThumbnailImage<=small.jpg' same.jpg "
          "wide.jpg");
    const auto is_embedded = [&](const char* name, int box) {
        EXPECT_EQ(Load(name, {.flags = ImageLoadFlag::AllowEmbeddedThumbnail,
                              .wanted_width = -box,
                              .wanted_height = -box}),
                  IMG_OK);
        // The info must describe the picture itself, not the thumbnail, which is 120 high.
        EXPECT_EQ(info_.height, 600);
        // The first byte of a pixel is its blue sample: high in the blue thumbnail, near zero in
        // the red picture.
        return picture_.GetDesc().Row(0)[0] > 200;
    };
    // The thumbnail is 160 by 120, so it covers a box of 120 but not one of 121. wide.jpg is 3:2
    // while its thumbnail is 4:3, so the thumbnail is refused even for a box of 60.
    EXPECT_TRUE(is_embedded("same.jpg", 120));
    EXPECT_FALSE(is_embedded("same.jpg", 121));
    EXPECT_FALSE(is_embedded("wide.jpg", 60));
}

TEST_F(ReadingTest, ShowsTheTopOfATruncatedPhoto)
{
    // Keeps the first two thirds of the bytes. Both files store their rows from the top down, so
    // the upper part is complete.
    Shell("convert photo.ppm -resize 400x300! -write whole.jpg whole.png; "
          "for e in jpg png; do head -c $(($(wc -c <whole.$e) * 2 / 3)) whole.$e >cut.$e; done");
    for (const std::string extension : {"jpg", "png"}) {
        ASSERT_EQ(Load("cut." + extension), IMG_OK);
        // Only the top 100 of 300 rows are compared, since the rows beyond the cut have no data.
        ASSERT_EQ(
            picture_.TransformInPlace({.crop = Rect{0, 0, 400, 100}, .flags = ImageLoadFlag::Keep24Bits}),
            IMG_OK);
        EXPECT_LE(DifferenceFrom("whole." + extension + " -crop 400x100+0+0"), 0.6);
    }
}

TEST_F(ReadingTest, StaysWithinTheMemoryBudget)
{
    // `-interlace Plane` follows the two writes, so only scans.jpg is progressive.
    Shell("convert -size 2000x1500 gradient:red-blue -depth 8 -write big.jpg -write big.png -interlace Plane "
          "scans.jpg");
    // 3 MiB is 3,145,728 bytes, while 2000 by 1500 pixels of 24 bits need 9,000,000. The full load
    // must fail, and a thumbnail fits only if the decoder shrinks as it reads. A progressive JPEG
    // keeps the coefficients of the whole picture until its last scan, so it fails even as a
    // thumbnail.
    platform::SetMemoryBudget(3 << 20);
    const ImageLoadOptions thumbnail{.wanted_width = -80, .wanted_height = -80};
    EXPECT_EQ(Load("big.jpg"), IMGERR_NO_MEMORY);
    EXPECT_EQ(Load("scans.jpg", thumbnail), IMGERR_NO_MEMORY);
    EXPECT_EQ(Load("big.jpg", thumbnail), IMG_OK);
    EXPECT_EQ(Load("big.png", thumbnail), IMG_OK);
}

TEST_F(ReadingTest, StopsForTheCallbackAndForTheAbortFlag)
{
    Shell(
        "cjpeg -progressive photo.ppm >a.jpg; pnmtopng -interlace photo.ppm >a.png; convert photo.ppm a.gif");
    // The abort flag is global and would outlive this test, so the guard clears it on every way
    // out.
    const ScopeGuard reset([] { SetImageAbort(false); });
    for (const char* name : {"a.jpg", "a.png", "a.gif", "photo.ppm"}) {
        SetImageAbort(true);
        EXPECT_EQ(Load(name, {.flags = ImageLoadFlag::Abortable}), IMGERR_ABORTED) << name;
        // The flag is still set here, but a load without Abortable ignores it.
        EXPECT_EQ(Load(name), IMG_OK) << name;
        // The callback lets the call with done at 0 pass and refuses the next, so the load stops
        // after work has begun. The bitmap of the load before it must be gone afterwards.
        EXPECT_EQ(Load(name, {.progress = [](int done, int) { return done == 0; }}), IMGERR_ABORTED) << name;
        EXPECT_FALSE(picture_.HasBitmap());
    }
}

TEST_F(ReadingTest, PlaysAnAnimationWithItsDelaysAndDisposals)
{
    Shell(
        "convert -dispose None -delay 7 photo.ppm -dispose Previous -delay 20 -page +5+5 -size 20x20 xc:blue "
        "-dispose Background -delay 0 -page +30+10 xc:lime -dispose None -delay 3 -page +0+25 xc:white "
        "-loop 0 -write loop.gif -loop 1 once.gif; convert loop.gif -coalesce frame%d.png");
    ImageLoadOptions options{.info = &info_};
    // Calls LoadFileFrame directly, because stepping to the next frame relies on the state that
    // `picture_` keeps between calls.
    const auto next = [&](const char* name) {
        return picture_.LoadFileFrame(PathOf(name), &options, kNextFrame);
    };
    // GIF delays count in hundredths of a second: 7, 20 and 3 become 70, 200 and 30 ms. A delay of
    // 0 is played as 100 ms.
    const std::uint32_t delays[] = {70, 200, 100, 30};
    for (int step = 0; step < 6; ++step) {
        // After the fourth frame one call reports the end, and the call after it starts again at
        // frame 0.
        if (step == 4) {
            EXPECT_EQ(next("loop.gif"), IMGERR_INCOMPLETE);
        }
        ASSERT_EQ(next("loop.gif"), IMG_OK);
        EXPECT_TRUE(picture_.GetState().Has(ImageStateFlag::Animated));
        EXPECT_EQ(info_.frame_delay_ms, delays[step % 4]);
        EXPECT_EQ(DifferenceFrom("frame" + std::to_string(step % 4) + ".png -background black -alpha remove"),
                  0)
            << step;
    }

    // Drops the state of loop.gif before another file is played.
    picture_.Free();
    ASSERT_EQ(picture_.LoadFileFrame(PathOf("once.gif"), &options, 3), IMG_OK);
    // Frame 3 is the last one. This file plays once, so the end is reported again and again and no
    // new round begins.
    EXPECT_EQ(next("once.gif"), IMGERR_INCOMPLETE);
    EXPECT_EQ(next("once.gif"), IMGERR_INCOMPLETE);
}

TEST_F(ReadingTest, TurnsThePagesOfADocument)
{
    Shell("convert photo.ppm \\( photo.ppm -rotate 90 \\) \\( photo.ppm -negate \\) pages.tif");
    ImageLoadOptions options{.info = &info_};
    // Out of order, so that going back to an earlier page is covered too.
    for (const int page : {2, 0, 1}) {
        ASSERT_EQ(picture_.LoadFileFrame(PathOf("pages.tif"), &options, page), IMG_OK);
        EXPECT_EQ(info_.GetPageCount(), 3);
        // The quotes keep the shell from taking the brackets as a file name pattern.
        EXPECT_EQ(DifferenceFrom("'pages.tif[" + std::to_string(page) + "]'"), 0);
    }
    // Pages count from 0, so 3 is one past the end. Unlike a failed load of a file, this leaves
    // the current page in place.
    EXPECT_EQ(picture_.LoadFileFrame(PathOf("pages.tif"), &options, 3), IMGERR_INCOMPLETE);
    EXPECT_TRUE(picture_.HasBitmap());
}

} // namespace
} // namespace orvane::test
