/*
 * Keeps a clamped progress value and paints it as a share of the control's width.
 */
#include "viewer/window/progress_bar.h"

#include "skin/style/control_style.h"
#include "skin/style/resource_styles.h"

namespace orvane::viewer {

void CProgressBar::SetPos(int position)
{
    position = std::clamp(position, 0, kRange);
    // The old value comes back from the exchange, so an unchanged position skips Invalidate.
    if (std::exchange(position_, position) != position)
        Invalidate();
}

void CProgressBar::Paint(skin::CCanvas& canvas, const Rect& clip)
{
    // Multiplying first keeps the fraction: width 250 at position 33 gives 82, not 0.
    const Rect done = Rect::At(rect_.TopLeft(), {rect_.Width() * position_ / kRange, rect_.Height()});
    const skin::CFillStyle* const fill = GetStyle() ? GetStyle()->GetFillStyle("Bar") : nullptr;
    if (fill && !done.IsEmpty())
        fill->FillRect(canvas, done, clip);
}

} // namespace orvane::viewer
