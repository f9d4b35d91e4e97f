/*
 * Fades one pane in and another out over the picture of the viewer. Every frame restores the bare
 * background, then walks the control tree from the root, painting the controls that stay and
 * fading the two panes. A fade blends two copies of the canvas, taken before and after the control
 * paints itself.
 */
#include "viewer/animation/pane_animation.h"

#include "foundation/text/debug_trace.h"
#include "imaging/pixels/bitmap_view.h"
#include "viewer/command_ids.h"

namespace orvane::viewer {

using namespace skin;

namespace {

constexpr std::uint32_t kDurationMs = 400;

/// The tools pane covers the screen, so these are faded one by one in its place.
constexpr int kFadedTools[] = {IDC_ROTATE_LEFT, IDC_ROTATE_RIGHT, IDC_ZOOM, CMD_SEND_TO,   IDC_EDIT,
                               CMD_MENU,        IDC_IMG_NOTES,    IDC_BACK, CMD_SLIDESHOW, IDC_EDIT_MENUBAR};

Rect RectOf(const CControl* pane)
{
    return pane ? pane->GetRect() : Rect{};
}

// Climbs from the control through its parents, and a control counts as holding itself. A null
// control is held by nothing, so a missing pane matches nowhere.
bool Holds(const CControl& ancestor, const CControl* control)
{
    return control && (control == &ancestor || Holds(ancestor, control->GetParent()));
}

} // namespace

void ForEachControl(CControl& control, const std::function<void(CControl&)>& visit)
{
    visit(control);
    for (const auto& child : control.GetChildren())
        ForEachControl(*child, visit);
}

// Either pane may be null, and the area covers both, since they need not have the same place or
// size.
CPaneAnimation::CPaneAnimation(CImageView& view, CControl* show, CControl* hide)
    : CAnimation(nullptr, kDurationMs), view_(view), show_(show), hide_(hide),
      area_(RectOf(show).Union(RectOf(hide))),
      fade_(imaging::CreateTransition(imaging::TransitionEffect::FadeSmoothly))
{
    const Rect from = RectOf(hide);
    const Rect to = RectOf(show);
    foundation::DebugTrace(u"Anim: [%d %d %d %d] -> [%d %d %d %d]\n", from.left, from.top, from.Width(),
                           from.Height(), to.left, to.top, to.Width(), to.Height());
}

bool CPaneAnimation::ApplyInt(CCanvas& canvas, int value)
{
    const ClipScope within_panes(canvas, area_);
    PaintBackground(canvas);
    // Scales the animation's value to a percentage, which is exactly 100 at the end value.
    PaintLayers(canvas, view_.GetRoot(), value * 100 / kEndValue);
    return true;
}

// The first frame paints the picture and copies it before any pane is drawn. Later frames start
// from that copy, or the fades would build up on the frame before.
void CPaneAnimation::PaintBackground(CCanvas& canvas)
{
    if (background_.HasPixels()) {
        canvas.DrawImage(area_.TopLeft(), imaging::InitBitmapView(background_));
        return;
    }
    canvas.FillAlpha(area_, Rgb(0, 0, 0));
    view_.PaintPicture(canvas, area_);
    canvas.CopyRegion(background_, area_);
}

// In the order of painting, so that a pane which stays keeps its place above or below those that fade.
void CPaneAnimation::PaintLayers(CCanvas& canvas, CControl& parent, int percent)
{
    for (const auto& child : parent.GetChildren()) {
        if (!child->IsVisible() || !child->GetRect().Intersects(area_))
            continue;
        // At 25 percent the new pane is faded to 25 and the old one to 75. A control that contains
        // the view or a pane is entered but not painted itself, since painting it whole would draw
        // over the background and show the panes at full strength.
        if (child.get() == show_ || child.get() == hide_)
            FadePane(canvas, *child, child.get() == show_ ? percent : 100 - percent);
        else if (Holds(*child, &view_) || Holds(*child, show_) || Holds(*child, hide_))
            PaintLayers(canvas, *child, percent);
        else
            child->Paint(canvas, area_.Intersection(child->GetRect()));
    }
}

void CPaneAnimation::FadePane(CCanvas& canvas, CControl& pane, int percent)
{
    if (pane.GetId() != IDC_PANE_TOOLS) {
        FadeControl(canvas, pane, percent);
        return;
    }
    // Visits nested controls too, but leaves the pane itself unpainted, so the picture shows
    // between the tools.
    ForEachControl(pane, [&](CControl& control) {
        if (control.IsVisible() && std::ranges::count(kFadedTools, control.GetId()) > 0)
            FadeControl(canvas, control, percent);
    });
}

void CPaneAnimation::FadeControl(CCanvas& canvas, CControl& control, int percent)
{
    const Rect rect = control.GetRect().Intersection(canvas.GetClip());
    foundation::OwnedDib before;
    foundation::OwnedDib after;
    if (rect.IsEmpty() || !canvas.CopyRegion(before, rect))
        return;
    // Painted at full strength only to obtain the second copy; the step below writes the blend
    // over it. Pixels that the control leaves alone are equal in both copies.
    control.Paint(canvas, rect);
    if (!canvas.CopyRegion(after, rect))
        return;
    // One effect serves all controls, so it has to be aimed anew at each rectangle before it
    // steps.
    PrepareOnCanvas(*fade_, canvas, rect, before, after);
    fade_->Step(percent);
}

} // namespace orvane::viewer
