/*
 * Measures how long a list of thumbnails takes to repaint or to scroll by a step. One benchmark
 * holds the fastest run against a 30 ms frame; the other holds a list of a million items against
 * one of a hundred, where a limit of 1.2 leaves no room for work that grows with the length. Both
 * build a Grid and call its Repaint or Scroll through a member pointer, so the same two jobs serve
 * for both questions.
 */
#include "bench/ratio.h"
#include "imaging/image_buffer.h"
#include "tests/support/skin/list_screen.h"

namespace orvane::bench {
namespace {

constexpr double kFrameMs = 30;

/// A screen of thumbnails in the default skin, with the letter bar, scrolled to the middle.
class Grid {
public:
    Grid()
    {
        thumbnail_.Create(screen_.List().GetImageSize(), 16);
        screen_.picture = &thumbnail_;
        std::vector<skin::LetterEntry> letters;
        for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
            letters.push_back({.letter = letter, .item_count = 1});
        screen_.ShowLetters(letters);
        SetLength(100);
    }

    void SetLength(int count)
    {
        // The count comes before the scroll, which needs the item to exist: a million items scroll
        // to item 500,000. The update then paints what is pending, so that it does not fall into
        // the next measured time.
        screen_.List().SetItemCount(count);
        screen_.List().ScrollToItem(count / 2);
        screen_.Update();
    }

    void Repaint()
    {
        screen_.Invalidate();
        screen_.Update();
    }

    /// As far as the fastest fling goes in a frame, down and up in turns.
    void Scroll()
    {
        // Turns before use: the first step is -160 and the second +160, so two calls bring the
        // list back to where it was.
        step_ = -step_;
        screen_.List().ScrollTo(screen_.List().GetScrollPosition() + Point{0, step_});
    }

    int TakeCellsPainted() { return std::exchange(screen_.cells_asked, 0); }

private:
    test::SkinnedDevice device_{{480, 800}};
    // Declared before the screen, which keeps a pointer to it, and so destroyed after it.
    imaging::CImageBuffer thumbnail_;
    test::ListScreen screen_{device_, 100, "Pictures"};
    int step_ = 160;
};

using Work = void (Grid::*)();

void ListShareOfAFrame(benchmark::State& state, Work work)
{
    Grid grid;
    double best_ms = 1e30;
    for ([[maybe_unused]] auto _ : state)
        best_ms = std::min(best_ms, TimeMs([&] { (grid.*work)(); }));
    ReportRatio(state, 0.25, best_ms, kFrameMs);
    state.counters["cells"] = benchmark::Counter(grid.TakeCellsPainted(), benchmark::Counter::kAvgIterations);
}

void ListOfAMillionAgainstAHundred(benchmark::State& state, Work work)
{
    Grid grid;
    const auto time_with = [&](int count) {
        // Outside the timed part, so setting the length and the first paint do not count. The work
        // then runs twice, so that a scroll is timed in both directions.
        grid.SetLength(count);
        return TimeMs([&] {
            (grid.*work)();
            (grid.*work)();
        });
    };
    double million_ms = 1e30;
    double hundred_ms = 1e30;
    for ([[maybe_unused]] auto _ : state) {
        million_ms = std::min(million_ms, time_with(1'000'000));
        hundred_ms = std::min(hundred_ms, time_with(100));
    }
    ReportRatio(state, 1.2, million_ms, hundred_ms);
}

BENCHMARK_CAPTURE(ListShareOfAFrame, Repaint, &Grid::Repaint);
BENCHMARK_CAPTURE(ListShareOfAFrame, Scroll, &Grid::Scroll);
BENCHMARK_CAPTURE(ListOfAMillionAgainstAHundred, Repaint, &Grid::Repaint);
BENCHMARK_CAPTURE(ListOfAMillionAgainstAHundred, Scroll, &Grid::Scroll);

} // namespace
} // namespace orvane::bench
