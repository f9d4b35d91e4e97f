/*
 * Lets command-line image tools write and judge the pictures that the tests load and save. The
 * constructor makes the two source files through Shell; Load fills `picture_` and `info_`, and
 * Save and DifferenceFrom work on that `picture_`, so they need a successful load before them.
 */
#include "tests/pixfold/format_fixture.h"

#include "foundation/io/open_stream.h"
#include "tests/support/platform/process.h"

namespace orvane::test {

FormatTest::FormatTest()
{
    Shell("convert rose: -crop 61x45+4+0 +repage -depth 8 photo.ppm && "
          "convert photo.ppm \\( -size 61x45 radial-gradient: \\) -alpha off -compose CopyOpacity -composite "
          "-depth 8 clear.png");
}

std::string FormatTest::Shell(const std::string& command) const
{
    // The folder arrives as `$0`, outside the command text, so its path needs no quoting there.
    const ProcessResult result =
        RunProcess({"sh", "-c", "cd \"$0\" && " + command, device_.DesktopPath(u"\\Temp")},
                   {.environment = {"MAGICK_THREAD_LIMIT=1"}});
    EXPECT_EQ(result.status, 0) << command << ": " << result.err;
    return result.out;
}

std::u16string FormatTest::PathOf(std::string_view name)
{
    // Widens char by char, which holds for ASCII names only.
    return u"\\Temp\\" + std::u16string(name.begin(), name.end());
}

imaging::ImageResult FormatTest::Load(std::string_view name, imaging::ImageLoadOptions options)
{
    info_ = {};
    options.info = &info_;
    return picture_.LoadFile(PathOf(name), &options);
}

imaging::ImageResult FormatTest::Save(std::string_view name, imaging::ImageLoadOptions options) const
{
    const auto stream = foundation::OpenStream(PathOf(name), foundation::StreamAccess::Rewrite);
    return picture_.Save(*stream, PathOf(name), &options, 95);
}

double FormatTest::DifferenceFrom(const std::string& arguments) const
{
    const Size size = picture_.GetSize();
    const std::string expected = Shell("convert " + arguments + " -strip -depth 8 -type TrueColor ppm:-");
    const std::string header =
        "P6\n" + std::to_string(size.width) + " " + std::to_string(size.height) + "\n255\n";
    // For 61 by 45 pixels the output must begin "P6\n61 45\n255\n". Empty output ends here too,
    // before any sample is read.
    if (!expected.starts_with(header))
        return 255;

    double sum = 0;
    const char* sample = expected.data() + header.size();
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            ColorRef color = GetColorAt(picture_, {x, y});
            if (picture_.GetBitsPerPixel() == 16)
                color = From565(To565(color));
            // Without the cast, samples above 127 would turn negative where char is signed.
            for (const int value : {RedOf(color), GreenOf(color), BlueOf(color)})
                sum += std::abs(value - static_cast<std::uint8_t>(*sample++));
        }
    }
    return sum / (3.0 * size.width * size.height);
}

} // namespace orvane::test
