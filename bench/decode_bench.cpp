// Decoding a 12-megapixel photo, against bare libjpeg-turbo at the same scale.

#include "bench/ratio.h"
#include "imaging/image_buffer.h"
#include "platform/system/memory.h"
#include "tests/support/imaging/pictures.h"
#include "tests/support/platform/process.h"
#include "tests/support/platform/test_device.h"

#include <cstdio>

#include <jpeglib.h>

namespace orvane::bench {
namespace {

using imaging::ImageLoadFlag;

constexpr std::u16string_view kPlain = u"\\Temp\\plain.jpg";
constexpr std::u16string_view kWithThumbnail = u"\\Temp\\camera.jpg";

struct Photos {
    // The device is a member, so its Temp folder is there before the body runs the commands in it.
    Photos()
    {
        // The folder comes after the script and so reaches sh as $0, with no need to be written
        // into the script. One run of convert writes plain.jpg at 4000x3000, without metadata, and
        // goes on to shrink the same picture to small.jpg; exiftool then puts that into a copy,
        // camera.jpg. Only camera.jpg has an embedded thumbnail.
        test::RunProcess(
            {"sh", "-c",
             "cd \"$0\" && convert /usr/share/backgrounds/mate/nature/Garden.jpg -resize 4000x3000! -strip "
             "-quality 92 -write plain.jpg -resize 160x120 small.jpg && "
             "exiftool '-ThumbnailImage<=small.jpg' -o camera.jpg plain.jpg",
             device.DesktopPath(u"\\Temp")});
        // Far less than the whole picture's 36 MB: a decode that held it would fail.
        platform::SetMemoryBudget(8 << 20);
    }

    test::TestDevice device;
    test::ScopedImageFormats formats;
};

void DecodeBare(const std::filesystem::path& path, int eighths)
{
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"),
                                                                  std::fclose);
    jpeg_error_mgr errors;
    // The error manager is set before jpeg_create_decompress, which already reports its own errors
    // through it.
    jpeg_decompress_struct info{.err = jpeg_std_error(&errors)};
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file.get());
    jpeg_read_header(&info, TRUE);
    // The scale counts only between reading the header and starting the decompression, which works
    // out the output size from it: 2 eighths of 4000x3000 give 1000x750, and 1 eighth gives
    // 500x375.
    info.scale_num = eighths;
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    std::vector<JSAMPLE> pixels(std::size_t{info.output_width} * info.output_height * 3);
    // Asks for one row at a time; output_scanline is libjpeg's own count of the rows delivered,
    // and ends the loop.
    for (JSAMPROW row = pixels.data(); info.output_scanline < info.output_height;
         row += info.output_width * 3)
        jpeg_read_scanlines(&info, &row, 1);
    jpeg_destroy_decompress(&info);
}

void Decode(benchmark::State& state, std::u16string_view path, Size wanted, int eighths, double limit)
{
    const Photos photos;
    imaging::ImageLoadOptions options{.flags = {ImageLoadFlag::Fill, ImageLoadFlag::AllowEmbeddedThumbnail},
                                      .wanted_width = wanted.width,
                                      .wanted_height = wanted.height};
    // A new buffer for each decode, so that its allocation is part of the time, as the pixel
    // vector is in DecodeBare.
    const auto ours = [&] {
        if (imaging::CImageBuffer().LoadFile(path, &options) != imaging::IMG_OK)
            state.SkipWithError("the photo did not decode");
    };
    MeasureRatio(state, limit, ours, [&] { DecodeBare(photos.device.DesktopPath(path), eighths); });
}

BENCHMARK_CAPTURE(Decode, thumbnail, kPlain, Size{-120, -120}, 1, 1.2)->Iterations(20);
BENCHMARK_CAPTURE(Decode, screen, kPlain, Size{480, 640}, 2, 1.2)->Iterations(20);
// The reference still decodes the whole photo at one eighth, so a limit of 0.1 leaves no time for
// doing the same here.
BENCHMARK_CAPTURE(Decode, embedded_thumbnail, kWithThumbnail, Size{-120, -120}, 1, 0.1)->Iterations(20);

} // namespace
} // namespace orvane::bench
