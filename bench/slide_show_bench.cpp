// A slide show of a thousand twelve-megapixel photos, some of them looked at in full size, against the
// device's picture memory.

#include "bench/ratio.h"
#include "catalog/items/item.h"
#include "platform/system/memory.h"
#include "platform/text/format.h"
#include "skin/view/image_view.h"
#include "tests/support/browser/viewer_journey.h"
#include "tests/support/platform/process.h"
#include "viewer/command_ids.h"
#include "viewer/slideshow/slide_show.h"

#include <filesystem>
#include <set>

namespace orvane::bench {
namespace {

using namespace viewer;

constexpr int kPhotos = 1000;
constexpr int kOriginals = 4;
constexpr int kWidth = 4000;
/// Every so many photos, the show is left for a look at the photo in full size, and started again.
constexpr int kFullSizeEvery = 50;

std::uint64_t GetMemoryInUse()
{
    const platform::MemoryStatus status = platform::GlobalMemoryStatus();
    return status.total_physical - status.available_physical;
}

/// The peak of the picture memory in use, beside the budget; it fails when a photo was not shown.
void SlideShowAgainstTheMemoryBudget(benchmark::State& state)
{
    test::ViewerJourney orvane;
    orvane.MakeFolder(u"\\Roll");
    const std::filesystem::path roll = orvane.DesktopPath(u"\\Roll");
    test::RunProcess(
        {"sh", "-c",
         "cd \"$0\" && for n in 0 1 2 3; do convert /usr/share/backgrounds/mate/nature/Garden.jpg "
         "-resize 4000x3000! -rotate $((n * 180)) -attenuate 0.2 +noise Gaussian -strip "
         "-quality 90 original$n.jpg; done",
         roll.string()});
    // Links: a thousand names, and the disk space of four.
    for (int number = 0; number < kPhotos; ++number)
        std::filesystem::create_hard_link(roll / platform::Format("original%d.jpg", number % kOriginals),
                                          roll / platform::Format("IMG_%04d.jpg", number));
    for (int number = 0; number < kOriginals; ++number)
        std::filesystem::remove(roll / platform::Format("original%d.jpg", number));

    orvane.Launch(u"\\Roll");
    orvane.OpenEntry(u"IMG_0000");
    orvane.PlaySlideShow({{u"Speed", u"Quick"}});

    const std::uint64_t budget = platform::GlobalMemoryStatus().total_physical;
    std::uint64_t peak = 0;
    std::set<std::u16string> shown = {orvane.GetShownPicture()};
    int full_size = 0;
    for ([[maybe_unused]] auto _ : state) {
        // Steps shorter than a slide, which also waits for its picture: some steps show nothing new.
        for (int step = 0;
             std::ssize(shown) < kPhotos && step < 10 * kPhotos && orvane.GetViewer().GetSlideShow();
             ++step) {
            orvane.Advance(250);
            orvane.WaitForLoader();
            peak = std::max(peak, GetMemoryInUse());
            if (!shown.insert(orvane.GetShownPicture()).second || shown.size() % kFullSizeEvery != 0)
                continue;
            // Out of the show, which keeps to screen-size pictures, and back into it.
            orvane.Tap(orvane.GetMiddle());
            orvane.TapShown(IDC_SLIDE_CLOSE);
            orvane.GetView().SetZoom(1.0);
            orvane.WaitForLoader();
            orvane.Advance(100);
            orvane.WaitForLoader();
            peak = std::max(peak, GetMemoryInUse());
            full_size += orvane.GetViewer().GetEntry()->GetPictureSize().width == kWidth;
            orvane.ShowTools();
            orvane.TapShown(CMD_SLIDESHOW);
        }
    }
    if (std::ssize(shown) < kPhotos || full_size < kPhotos / kFullSizeEvery)
        state.SkipWithError(platform::Format("%d of %d photos were shown, %d in full size", std::ssize(shown),
                                             kPhotos, full_size)
                                .c_str());
    ReportMegabytes(state, 1, static_cast<double>(peak) / (1 << 20), static_cast<double>(budget) / (1 << 20));
}
BENCHMARK(SlideShowAgainstTheMemoryBudget)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace orvane::bench
