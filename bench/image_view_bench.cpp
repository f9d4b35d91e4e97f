/*
 * Measures how much of a 30 ms frame one scroll step of a 4000x3000 picture takes in a 480x800
 * window. The view gets its source, is reset and settles before the loop, so the time covers only
 * MoveContent with its redraw. The fastest step is reported against a limit of 0.25, which is 7.5
 * ms.
 */
#include "bench/ratio.h"
#include "skin/view/image_view.h"
#include "tests/support/imaging/pictures.h"
#include "tests/support/skin/picture_source.h"
#include "tests/support/skin/skinned_device.h"

namespace orvane::bench {
namespace {

constexpr double kFrameMs = 30;
constexpr int IDC_VIEW = 1;
constexpr skin::ControlBinding kBindings[] = {{skin::SkinElementType::ImageView, "", IDC_VIEW}};

/// One step of a drag over twelve megapixels that cover the screen, up to its showing in the window.
void ImageViewShareOfAFrame(benchmark::State& state, double zoom, int rotation)
{
    test::SkinnedDevice device({480, 800});
    test::PictureSource source;
    source.Add(test::MakePicture({4000, 3000}, 24, [](int x, int y) { return Rgb(x, y, x + y); }), zoom,
               rotation);
    device.ShowElements(R"(<fill color="#000000"/><imageview/>)", kBindings);
    auto& view = device.Get<skin::CImageView>(IDC_VIEW);
    view.SetSource(&source);
    view.ResetView();
    device.Settle();

    double best_ms = 1e30;
    int step = 40;
    for ([[maybe_unused]] auto _ : state) {
        // The sign turns before each step, so the moves go by -40, then +40, and the content does
        // not drift towards an edge over many iterations.
        step = -step;
        const Point position = view.GetScrollPosition() + Point{step, 0};
        best_ms = std::min(best_ms, TimeMs([&] { view.MoveContent(position, skin::Redraw::Yes); }));
    }
    ReportRatio(state, 0.25, best_ms, kFrameMs);
}

BENCHMARK_CAPTURE(ImageViewShareOfAFrame, Filled, skin::kZoomFill, 0);
BENCHMARK_CAPTURE(ImageViewShareOfAFrame, FilledAndTurned, skin::kZoomFill, 90);
BENCHMARK_CAPTURE(ImageViewShareOfAFrame, ActualSize, 1.0, 0);

} // namespace
} // namespace orvane::bench
