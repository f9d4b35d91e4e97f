// The image library's hot loops, each beside a plain copy of its source picture.

#include "bench/ratio.h"
#include "imaging/color/color_reducer.h"
#include "imaging/image_buffer.h"
#include "imaging/pixels/blit565.h"
#include "imaging/resample/resampler.h"

#include <cstring>
#include <random>

namespace orvane::imaging {
namespace {

constexpr Size kScreen{480, 640};
constexpr Size kPhoto{3000, 4000};

// A picture filled with pseudo-random bytes, up to size_image and so with the padding of its rows.
// The generator starts from its default seed, so each run works on the same bytes.
struct Noise : CImageBuffer {
    Noise(Size size, int bits_per_pixel)
    {
        Create(size, bits_per_pixel);
        std::generate_n(GetDesc().pixels, GetDesc().header->size_image, std::minstd_rand());
    }

    // Only for pictures made with 16 bits per pixel, since it reads the rows as Pixel565.
    Rows565 Get565() const { return GetRows(GetDesc()).As<Pixel565>(); }
};

template <typename Work>
void MeasureBesideCopy(benchmark::State& state, double limit, const CImageBuffer& source, Work work)
{
    std::vector<std::uint8_t> copy(source.GetDesc().header->size_image);
    bench::MeasureRatio(state, limit, work, [&] {
        std::memcpy(copy.data(), source.GetDesc().pixels, copy.size());
        // Keeps the compiler from dropping a copy that nobody reads.
        benchmark::DoNotOptimize(copy.data());
    });
}

/// Fills the screen, as the image view does for each frame.
void DrawPicture(benchmark::State& state, decltype(CreateAreaResampler)* create, Size size,
                 int bits_per_pixel, int rotation, double limit)
{
    // For a quarter turn the source is made lying down, 800x600, so that it stands as 600x800 once
    // turned and fills the screen like the others.
    const Noise source(rotation % 180 ? size.Transposed() : size, bits_per_pixel);
    const Noise screen(kScreen, 16);
    const CColorTable neutral;
    const auto resampler = create(neutral);
    MeasureBesideCopy(state, limit, source, [&] {
        // Init is timed with Run, as part of each drawing. The scale comes from the widths alone
        // and fits the heights too, because the sizes used share the screen's 3:4 shape: 480 /
        // 3000 and 640 / 4000 are both 0.16, 480 / 600 and 640 / 800 both 0.8.
        resampler->Init(PixelWalker::Over(source.GetDesc()),
                        PixelWalker::Over(screen.GetDesc()).Turned(rotation),
                        static_cast<double>(kScreen.width) / size.width, {});
        resampler->Run(screen.GetDesc().pixels, source.GetDesc().pixels, [](int, int) { return false; });
    });
}
BENCHMARK_CAPTURE(DrawPicture, AreaFromPhoto, CreateAreaResampler, kPhoto, 24, 0, 10);
BENCHMARK_CAPTURE(DrawPicture, AreaSlightly, CreateAreaResampler, Size{600, 800}, 24, 0, 110);
BENCHMARK_CAPTURE(DrawPicture, AreaFrom565, CreateAreaResampler, Size{600, 800}, 16, 0, 190);
BENCHMARK_CAPTURE(DrawPicture, Point, CreatePointResampler, Size{600, 800}, 24, 0, 25);
BENCHMARK_CAPTURE(DrawPicture, PointTurned, CreatePointResampler, Size{600, 800}, 24, 90, 30);

void CrossFade(benchmark::State& state)
{
    const Noise from(kScreen, 16), to(kScreen, 16), screen(kScreen, 16);
    // The alpha tables are made anew inside the timed work, so their cost is part of the ratio.
    MeasureBesideCopy(state, 20, from, [&] {
        Blend565(screen.Get565(), from.Get565(), to.Get565(), MakeAlphaTables(40), kScreen);
    });
}
BENCHMARK(CrossFade);

void MaskedBlend(benchmark::State& state)
{
    // The mask has one byte per pixel, so its rows are passed as they are and not through Get565.
    const Noise picture(kScreen, 16), mask(kScreen, 8), screen(kScreen, 16);
    MeasureBesideCopy(state, 20, picture, [&] {
        BlendMask565(screen.Get565(), picture.Get565(), GetRows(mask.GetDesc()), kScreen);
    });
}
BENCHMARK(MaskedBlend);

void Dither(benchmark::State& state)
{
    Noise picture(kScreen, 24);
    MeasureBesideCopy(state, 120, picture, [&] { picture.ReduceColors(kColors65536); });
}
BENCHMARK(Dither);

} // namespace
} // namespace orvane::imaging
