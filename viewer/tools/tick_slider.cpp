/*
 * Draws a track line with three upright marks, then calls the base slider's painting last, so that
 * whatever the slider draws lies over them.
 */
#include "viewer/tools/tick_slider.h"

#include "platform/window/metrics.h"
#include "skin/paint/canvas.h"

namespace orvane::viewer {

namespace {

constexpr ColorRef kMarkColor = Rgb(255, 255, 255);
constexpr int kMarkHeight = 10;

} // namespace

void CTickSlider::Paint(skin::CCanvas& canvas, const Rect& clip)
{
    const int unit = platform::BorderUnits();
    const int middle = rect_.top + rect_.Height() / 2;
    const int half = rect_.Width() / 2;
    canvas.FillAlpha(Rect::At({rect_.left, middle - unit / 2}, {2 * half, unit}), kMarkColor);
    // Halving drops a pixel of an odd width, which the right mark covers: at width 101 the line is
    // 100 long.
    for (const int x : {rect_.left, rect_.left + half - unit / 2, rect_.right - unit}) {
        const int height = platform::BorderUnits(kMarkHeight);
        canvas.FillAlpha(Rect::At({x, middle - height / 2}, {unit, height}), kMarkColor);
    }
    CSlider::Paint(canvas, clip);
}

} // namespace orvane::viewer
