/*
 * Places, hit-tests and paints the control tree and looks after what lies beneath overlays. Layout
 * runs from parent to child, with the style working out a rect unless code has set it. Children
 * are painted in list order, so later ones lie on top, and HitTest therefore searches from the
 * end. Changes request painting through Invalidate, which is silent while a tree is being built.
 * PaintChildren has an overlay save its background before the overlay is painted, and
 * RestoreBackground puts that copy back.
 */
#include "imaging/pixels/bitmap_view.h"
#include "skin/control/control.h"
#include "skin/paint/canvas.h"
#include "skin/style/control_style.h"
#include "skin/style/resource_styles.h"
#include "skin/window/skin_window.h"

#include <algorithm>

namespace orvane::skin {

void CControl::Layout(const Rect& parent_rect)
{
    if (!style_)
        return;
    if (!HasFlag(CTRLF_EXPLICITRECT))
        rect_ = style_->GetRect(parent_rect);
    const Rect screen = GetScreenRect();
    // Cuts the right and bottom edges without moving the control: on a screen 240 wide, 200 to 300
    // becomes 200 to 240.
    rect_.right = std::min(rect_.right, screen.right);
    rect_.bottom = std::min(rect_.bottom, screen.bottom);
    if (rect_.IsEmpty())
        return;
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->Layout(rect_);
}

void CControl::SetRect(const Rect& rect)
{
    // Has to come before Layout, which would otherwise replace the rect with the style's.
    flags_.Set(CTRLF_EXPLICITRECT);
    rect_ = rect;
    // Layout takes a reference and writes to rect_, so it gets a copy that stays put.
    Layout(Rect(rect_));
    Invalidate();
}

void CControl::ResetRect()
{
    // Without a style there is nothing to work the rect out from, so the explicit one stays in
    // force.
    if (!style_)
        return;
    flags_.Clear(CTRLF_EXPLICITRECT);
    if (is_child_)
        Layout(parent_->rect_);
    else if (window_)
        Layout(window_->GetClientRect());
    Invalidate();
}

Rect CControl::GetChildrenBounds() const
{
    Rect bounds;
    for (const auto& child : children_) {
        if (child->IsVisible())
            bounds = bounds.Union(child->rect_);
    }
    return bounds;
}

CControl* CControl::HitTest(Point point)
{
    if (!IsVisible() || !rect_.Contains(point))
        return nullptr;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (CControl* hit = (*child)->HitTest(point))
            return hit;
    }
    return this;
}

void CControl::Invalidate()
{
    Invalidate(rect_);
}

void CControl::Invalidate(const Rect& area)
{
    if (window_ && IsVisible() && !window_->IsBuildingTree() && rect_.Intersects(area))
        window_->Invalidate(rect_.Intersection(area));
}

void CControl::Update()
{
    if (window_ && !window_->IsBuildingTree())
        window_->Update();
}

void CControl::Paint(CCanvas& canvas, const Rect& clip)
{
    if (!IsVisible() || rect_.IsEmpty())
        return;
    if (const CFillStyle* fill = style_ ? style_->GetFillStyle() : nullptr)
        fill->FillRect(canvas, rect_, clip);
    PaintChildren(canvas, clip);
}

void CControl::PaintChildren(CCanvas& canvas, const Rect& clip)
{
    for (std::size_t i = 0; i < children_.size(); ++i) {
        CControl& child = *children_[i];
        if (!child.rect_.Intersects(clip))
            continue;
        // Saved at this point the canvas holds the parent's fill and the earlier siblings, but not
        // yet the overlay.
        if (child.HasFlag(CTRLF_OVERLAY) && (child.IsVisible() || child.animation_id_ != 0))
            child.SaveBackground(canvas);
        if (!child.IsVisible())
            continue;
        if (!child.HasFlag(CTRLF_OWNERDRAW) || !child.OfferOwnerDraw(canvas, child.id_, child.rect_))
            child.Paint(canvas, clip.Intersection(child.rect_));
    }
}

bool CControl::OfferOwnerDraw(CCanvas& canvas, int item_id, const Rect& rect)
{
    // The record lives on the stack and travels by address, so the message must be sent, not
    // posted. An answer other than 1 makes PaintChildren fall back to Paint.
    const OwnerDrawItem item{*this, item_id, canvas, rect};
    return window_ && window_->SendMessage(platform::WM_DRAWITEM, id_, platform::ToLParam(&item)) == 1;
}

void CControl::SaveBackground(CCanvas& canvas)
{
    if (!background_)
        background_ = std::make_unique<foundation::OwnedDib>();
    // Outside the clip the canvas still shows this control, so there the earlier copy holds the background.
    if (background_->pixels && background_rect_ == rect_ && !canvas.GetClip().Contains(rect_)) {
        UpdateBackground(canvas);
        return;
    }
    // A full copy is taken the first time, after the control has moved or changed size, and when
    // the clip covers all of it.
    canvas.CopyRegion(*background_, rect_);
    background_rect_ = rect_;
}

// Renews the repainted part of the saved copy, whose origin is the control's corner. With the
// control at (10, 20) and a repainted part starting at (30, 50), the fresh pixels go to (20, 30).
void CControl::UpdateBackground(CCanvas& canvas)
{
    const Rect repainted = canvas.GetClip().Intersection(rect_);
    foundation::OwnedDib fresh;
    if (!repainted.IsEmpty() && canvas.CopyRegion(fresh, repainted))
        CBitmapCanvas(*background_)
            .DrawImage(repainted.TopLeft() - rect_.TopLeft(), imaging::InitBitmapView(fresh));
}

void CControl::RestoreBackground(CCanvas& canvas)
{
    if (background_ && background_->pixels)
        canvas.DrawImage(rect_.TopLeft(), imaging::InitBitmapView(*background_));
}

} // namespace orvane::skin
