// How an image view places its picture, and takes the stylus.

#include "skin/view/image_view.h"

#include "imaging/geometry.h"
#include "platform/text/format.h"
#include "platform/text/trace.h"
#include "skin/scroll/scroller.h"

namespace orvane::skin {

using namespace platform;

namespace {

// A picture stops much sooner than a list.
constexpr double kFlingDecayBase = 50.0;
constexpr int kFlingStepMs = 40;

/// Between a picture and its neighbours. Dragging further than this pages.
constexpr int kPageGap = 30;

// Widens a span about its middle, and leaves one that is long enough alone. For 100 to 160 and a
// size of 101, the start moves back by 50 - 30 = 20 to 80, and the end becomes 181. Taking the end
// from the start keeps the size exact in spite of the halving.
void GrowTo(int& start, int& end, int size)
{
    if (end - start >= size)
        return;
    start -= size / 2 - (end - start) / 2;
    end = start + size;
}

} // namespace

Rect CImageView::Transform::GetViewRect() const
{
    // A tracker with a width takes the place of the whole control: zoom, pan and paging then work
    // against the tracker.
    return view_.tracker_.Width() > 0 ? view_.tracker_ : view_.rect_;
}

Size CImageView::Transform::GetContentSize() const
{
    return view_.source_ ? view_.source_->GetInfo(0).GetSize() : Size{};
}

CImageView::CImageView(const Rect& rect, int id, CControlStyle* style) : CScrollView(rect, id, style)
{
    flags_ = {CTRLF_VISIBLE, CTRLF_TOUCH_H, CTRLF_TOUCH_V};
    GetKinetic().SetFlingPhysics(kFlingDecayBase, kFlingStepMs);
}

void CImageView::OnCreate(CControl*)
{
    ResolveTracker();
}

void CImageView::Layout(const Rect& parent_rect)
{
    CScrollView::Layout(parent_rect);
    ResolveTracker();
    // Comes last, because the fit depends on the view rect, which the new tracker may have
    // changed.
    FitToView();
}

void CImageView::ResolveTracker()
{
    if (const auto* style = GetStyleAs<CImageViewStyle>())
        tracker_ = style->GetTrackerRect(rect_);
}

void CImageView::SetTrackerRect(const Rect& tracker)
{
    tracker_ = tracker;
    FitToView();
    Invalidate();
}

void CImageView::FitToView()
{
    // The requested values are applied again, not the resolved ones, so that a zoom mode stays a
    // mode and is worked out for the new view.
    SetZoom(transform_.ClampZoom(transform_.GetRequestedZoom()));
    // An automatic rotation follows the shape of the view.
    transform_.SetRotation(transform_.GetRequestedRotation());
    transform_.ClampPan();
}

void CImageView::ResetView()
{
    // The picture is borrowed only to learn whether there is one. Without it the old transform
    // stays as it is.
    const LentImage picture(source_, 0);
    if (!picture)
        return;
    const PictureInfo info = source_->GetInfo(0);
    if (IsTraceEnabled())
        OutputDebugString(Format(u"IMG: rot%d zoom=%f\n", info.rotation, info.zoom));
    transform_.CopyFrom(CViewTransform(transform_.GetViewRect(), info));
    transform_.ClampPan();
    Invalidate();
}

void CImageView::SetZoom(double zoom)
{
    const double before = GetZoom();
    // Compares factors, so a mode that resolves to the present factor changes nothing, and the
    // mode is not stored either.
    if (transform_.ResolveZoom(zoom) == before)
        return;
    zoom = transform_.ClampZoom(zoom);
    transform_.SetZoom(zoom);
    // A negative zoom is a mode: the pan starts again from the pin, turned back by the rotation. A
    // factor scales the pan with the picture: from zoom 1 to 1.5, a pan of 100 becomes 150.
    if (zoom < 0) {
        transform_.SetPanOffset(RotateOffset(transform_.GetPinOffset(), -GetRotation()));
    } else {
        const Point pan = transform_.GetPanOffset();
        const double growth = GetZoom() / before;
        transform_.SetPanOffset({imaging::RoundToInt(pan.x * growth), imaging::RoundToInt(pan.y * growth)});
    }
    transform_.ClampPan();
    Invalidate();
}

void CImageView::SetRotation(int rotation)
{
    // The automatic rotations are let through before the modulo, which would change them. Other
    // angles end up in 0 to 359: -90 becomes 270, and 450 becomes 90.
    if (rotation != kRotateAutoLeft && rotation != kRotateAutoRight)
        rotation = (rotation % 360 + 360) % 360;
    if (rotation == transform_.GetRequestedRotation())
        return;
    transform_.SetRotation(rotation);
    // Set on the transform directly, since `SetZoom` of the view would also rescale the pan.
    transform_.SetZoom(transform_.ClampZoom(transform_.GetRequestedZoom()));
    transform_.ClampPan();
    Invalidate();
}

void CImageView::SetPanOffset(Point pan, Clamp clamp)
{
    const Point before = transform_.GetPanOffset();
    transform_.SetPanOffset(pan);
    if (clamp == Clamp::Yes)
        transform_.ClampPan();
    // Compared after clamping, so pushing against the limit does not repaint.
    if (transform_.GetPanOffset() != before)
        Invalidate();
}

void CImageView::PanBy(Point delta, Clamp clamp)
{
    SetPanOffset(CViewTransform::PanRotated(transform_.GetPanOffset(), delta, -GetRotation()), clamp);
}

void CImageView::PinPoint(std::optional<Point> point)
{
    // The pin is kept relative to the middle of the view, so no point means a pin of zero. The pan
    // takes the same change as the pin, turned by minus the rotation. Nothing is invalidated here.
    const Point pin = point ? *point - transform_.GetViewRect().Center() : Point{};
    const Point change = pin - transform_.GetPinOffset();
    transform_.SetPinOffset(pin);
    transform_.SetPanOffset(CViewTransform::PanRotated(transform_.GetPanOffset(), change, -GetRotation()));
}

Rect CImageView::GetPictureRect(const Rect& picture) const
{
    const Size view = transform_.GetViewRect().GetSize();
    Rect grown = picture;
    GrowTo(grown.left, grown.right, view.width);
    GrowTo(grown.top, grown.bottom, view.height);
    return grown;
}

void CImageView::SyncScrollPosition()
{
    const Rect view = transform_.GetViewRect();
    // The scroll view is told of a content at least as large as the view, so a small picture rests
    // at position 0 instead of at a negative one.
    const Rect picture = GetPictureRect(transform_.GetContentViewRect());
    SetContentSizeWithin(view, picture.GetSize());
    // Only the vertical axis is taken away from a picture that fits. The horizontal one is left,
    // because swiping to a neighbour needs it.
    if (picture.Height() <= view.Height())
        SetScrollableAxes(GetScrollableAxes().Without(Axis::Vertical));
    // With the view's left at 0 and the picture's at -200, the position is 200.
    GetKinetic().AssumePosition(view.TopLeft() - picture.TopLeft());
}

std::unique_ptr<CScroller> CImageView::CreateScrollBar(Axis)
{
    return nullptr;
}

bool CImageView::LeavesRoomFor(int offset) const
{
    const Rect picture = GetPictureRect(transform_.GetContentViewRect());
    return (offset < 0 ? picture.left - rect_.left : rect_.right - picture.right) > kPageGap;
}

CViewTransform CImageView::GetNeighbourTransform(int offset) const
{
    // The neighbour's pin offset is how far it lies from its place at rest. With a view from 0 to
    // 400 and a picture that fills it, the inflated rect runs from -30 to 430, so the next picture
    // gets 430 - 0 = 430 and the previous one -30 - 400 = -430. `PageTo` slides by this distance
    // and then clears it. Callers must have checked the source.
    const Rect current = GetPictureRect(transform_.GetContentViewRect()).Inflated(kPageGap, 0);
    CViewTransform neighbour(transform_.GetViewRect(), source_->GetInfo(offset));
    neighbour.ClampPan();
    const Rect at_rest = GetPictureRect(neighbour.GetContentViewRect());
    neighbour.SetPinOffset({offset > 0 ? current.right - at_rest.left : current.left - at_rest.right, 0});
    return neighbour;
}

bool CImageView::CheckPaging()
{
    // When there is room on the left, the answer of that side is final. False lets the release go
    // on to the scroll view.
    if (LeavesRoomFor(-1))
        return PageTo(-1);
    return LeavesRoomFor(1) && PageTo(1);
}

Gestures CImageView::OnPointer(GestureCode code, Point point, Point down)
{
    if (code.phase == GesturePhase::Release) {
        OnRelease(code, point, down);
        return {};
    }
    if (code.phase != GesturePhase::Query)
        return CScrollView::OnPointer(code, point, down);

    // Must come before the scroll view is asked, as zooming or panning may have changed the
    // content and the axes since the last time. The drags are then set or cleared by those axes,
    // whatever the scroll view answered.
    SyncScrollPosition();
    Gestures wanted = CScrollView::OnPointer(code, point, down) | Gesture::Tap | Gesture::DoubleTap;
    wanted.Set(kHorizontalDrags, GetScrollableAxes().Has(Axis::Horizontal));
    wanted.Set(kVerticalDrags, GetScrollableAxes().Has(Axis::Vertical));
    return wanted;
}

void CImageView::OnRelease(GestureCode code, Point point, Point down)
{
    // A drag that turns the page ends here: the scroll view must not fling or bounce the picture
    // that has just arrived.
    if (code.gestures.HasAny(kAllDrags) && CheckPaging())
        return;
    // This returns when the fling or the bounce is over.
    CScrollView::OnPointer(code, point, down);
    RedrawIfNeeded();
    // The scroll view has had the gesture already; only the control's own notice is still due.
    if (code.gestures.HasAny(Gesture::Tap | Gesture::DoubleTap))
        CControl::OnPointer(code, point, down); // NOLINT(bugprone-parent-virtual-call)
}

} // namespace orvane::skin
