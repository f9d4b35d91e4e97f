/*
 * Opens an entry and blends from the pixels that were on the canvas to those of the new picture.
 * The canvas is copied, the viewer paints over it, and the canvas is copied again, so both
 * snapshots cover the same area and the effect can mix them frame by frame. The entry has to be
 * open before the second copy, and the animation runs only when both copies succeed. The viewer is
 * updated at the end either way.
 */
#include "viewer/animation/slide_transition.h"

#include "platform/base/scope_guard.h"
#include "platform/window/paint.h"
#include "skin/animation/animation.h"
#include "skin/window/skin_window.h"
#include "viewer/animation/canvas_effect.h"
#include "viewer/window/picture_window.h"

namespace orvane::viewer {

using namespace skin;

namespace {

class CTransitionAnimation final : public CAnimation {
public:
    CTransitionAnimation(std::unique_ptr<imaging::CTransition> effect, std::uint32_t duration_ms)
        : CAnimation(nullptr, duration_ms), effect_(std::move(effect))
    {
    }

    /// Copies what the canvas still shows, and then what the viewer paints into it.
    bool TakeSnapshots(CPictureWnd& viewer)
    {
        CCanvas* const canvas = GetCurrentCanvas();
        if (!effect_ || !canvas || !canvas->BeginOnWindow(viewer.GetWindow()->GetHandle()))
            return false;
        // From here on every return ends the drawing, also when a copy fails.
        const ScopeGuard end_drawing([canvas] { canvas->End(); });
        area_ = viewer.GetImageView().GetRect().Intersection(canvas->GetClip());
        if (area_.IsEmpty() || !canvas->CopyRegion(old_, area_))
            return false;
        viewer.Paint(*canvas, area_);
        return canvas->CopyRegion(new_, area_);
    }

    const Rect& GetArea() const { return area_; }

private:
    bool ApplyInt(CCanvas& canvas, int value) override
    {
        // The snapshots are handed over once, with the first frame; after that the effect is only
        // stepped, in percent, so half of `kEndValue` gives 50.
        if (std::exchange(is_first_frame_, false))
            PrepareOnCanvas(*effect_, canvas, area_, old_, new_);
        effect_->Step(value * 100 / kEndValue);
        return true;
    }

    std::unique_ptr<imaging::CTransition> effect_;
    Rect area_;
    foundation::OwnedDib old_;
    foundation::OwnedDib new_;
    bool is_first_frame_ = true;
};

} // namespace

void RunTransition(CPictureWnd& viewer, catalog::CItem* entry, imaging::TransitionEffect effect,
                   std::uint32_t duration_ms)
{
    viewer.OpenEntry(entry);
    CTransitionAnimation animation(imaging::CreateTransition(effect), duration_ms);
    if (viewer.IsDisplayed() && animation.TakeSnapshots(viewer)) {
        viewer.GetWindow()->RunAnimation(animation, kFrameMs);
        // Takes the animated area out of the window's update region, as its pixels are already
        // drawn.
        platform::ValidateRect(viewer.GetWindow()->GetHandle(), animation.GetArea());
        viewer.GetImageView().RedrawIfNeeded();
    }
    viewer.Update();
}

} // namespace orvane::viewer
