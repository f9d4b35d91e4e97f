/*
 * Paints grip lines over an image and reports vertical drags to its owner as commands, without
 * moving itself.
 */
#include "skin/controls/drag_grip.h"

#include "skin/paint/canvas.h"

#include <algorithm>

namespace orvane::skin {

namespace {

constexpr int kLineSpacing = 25;
constexpr int kMinStep = 2;
constexpr ColorRef kLineColor = Rgb(255, 255, 255);
constexpr ColorRef kShadowColor = Rgb(128, 128, 128);

} // namespace

CDragGrip::CDragGrip()
{
    flags_ = CTRLF_VISIBLE | CTRLF_FOCUSABLE;
}

void CDragGrip::Paint(CCanvas& canvas, const Rect& clip)
{
    CImgCtrl::Paint(canvas, clip);
    if (!rect_.Intersects(clip))
        return;
    auto* const style = GetStyleAs<CImgCtrlStyle>();
    const int image_height = style ? style->GetImage().GetCellSize().height : 0;
    const int lines = (rect_.Height() - image_height) / 2 / kLineSpacing;
    // A height of 200 with an image of 40 gives 3, so the lines run from -2 to 2, five in all.
    // With no room the loop does not start.
    for (int line = 1 - lines; line < lines; ++line) {
        // Each step away from the middle makes a line one pixel shorter at both ends.
        const int inset = rect_.Width() / 4 + std::abs(line);
        const int y = rect_.Center().y + line * kLineSpacing;
        const Rect stroke{rect_.left + inset, y, rect_.right - inset, y + 1};
        canvas.FillAlpha(stroke, kLineColor);
        canvas.FillAlpha(stroke.Offset({0, 1}), kShadowColor);
    }
}

Gestures CDragGrip::OnPointer(GestureCode code, Point point, Point down)
{
    if (code.phase == GesturePhase::Query) {
        last_y_ = point.y;
        SendCommand({GetId(), DRAGN_PRESSED});
        return Gesture::FreeDrag;
    }
    if (code.phase == GesturePhase::Release) {
        SendCommand({GetId(), DRAGN_RELEASED});
    } else if (code.phase == GesturePhase::DragStep) {
        const int y = std::max(std::min(point.y, rect_.bottom), rect_.top);
        // `last_y_` stays when a step is too small, so slow movement adds up until it is reported.
        if (std::abs(y - last_y_) >= kMinStep) {
            last_y_ = y;
            // The distance counts from where the stylus went down, not from the last step: from
            // 100 to 130 it is 30.
            SendCommand({GetId(), DRAGN_MOVED, y - down.y});
        }
    }
    return {};
}

} // namespace orvane::skin
