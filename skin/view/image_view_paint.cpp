// What an image view draws, and when it draws it again at a better quality.

#include "imaging/image_buffer.h"
#include "platform/system/clock.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "skin/paint/canvas.h"
#include "skin/view/image_view.h"
#include "skin/window/skin_window.h"

namespace orvane::skin {

using namespace platform;

namespace {

constexpr ColorRef kBlack = Rgb(0, 0, 0);
constexpr ColorRef kWhite = Rgb(255, 255, 255);
// The least time between two looks at the message queue while a smooth pass runs.
constexpr std::uint32_t kInputCheckMs = 101;

// Fills what the hole leaves free of the outer rect. The top and bottom bands take the full width,
// the side bands only the hole's height, so no pixel is filled twice, which would show with a
// translucent colour. For an outer rect of 0 to 100 both ways and a hole from (20, 30) to (80,
// 70), the side bands run from y 30 to 70.
void FillAround(CCanvas& canvas, const Rect& outer, const Rect& hole, ColorRef color, int alpha = 0)
{
    const Rect inner = hole.Intersection(outer);
    if (inner.IsEmpty())
        return canvas.FillAlpha(outer, color, alpha);
    for (const Rect& band : {Rect{outer.left, outer.top, outer.right, inner.top},
                             Rect{outer.left, inner.bottom, outer.right, outer.bottom},
                             Rect{outer.left, inner.top, inner.left, inner.bottom},
                             Rect{inner.right, inner.top, outer.right, inner.bottom}})
        canvas.FillAlpha(band, color, alpha);
}

PicturePlace PlaceOf(const CViewTransform& transform)
{
    return {transform.GetContentViewRect(), transform.GetRotation()};
}

} // namespace

void CImageView::Paint(CCanvas& canvas, const Rect& clip)
{
    const ClipScope within_view(canvas, clip.Intersection(rect_));
    PaintPicture(canvas, clip);
    PaintTracker(canvas);
    PaintChildren(canvas, clip);
}

// The whole screen's tree is painted, for the sake of whatever lies over the view.
void CImageView::PaintFrame(CCanvas& canvas)
{
    // `GetWindow` is used below without a check, so a view that is not displayed has to leave
    // first.
    if (!IsDisplayed())
        return;
    const ClipScope within_view(canvas, rect_);
    GetRoot().Paint(canvas, rect_);
    // The area has just been drawn outside the normal paint cycle; validating it spares the window
    // a second paint of the same pixels.
    ValidateRect(GetWindow()->GetHandle(), rect_);
}

void CImageView::ScrollContent(CCanvas* canvas, Point delta)
{
    // `PanBy` moves the picture against its delta, so the minus makes the picture follow the
    // scroll. It is not clamped: a picture pulled past its edge is what opens the room that
    // `LeavesRoomFor` measures.
    PanBy(-delta, Clamp::No);
    if (canvas)
        PaintFrame(*canvas);
}

void CImageView::PaintTracker(CCanvas& canvas)
{
    const auto* style = GetStyleAs<CImageViewStyle>();
    if (!style || tracker_.IsEmpty())
        return;
    FillAround(canvas, rect_, tracker_, style->GetTrackerColor().value_or(kWhite), style->GetOpacity());
    canvas.DrawFrame(tracker_, kWhite, BorderUnits());
}

void CImageView::PaintPicture(CCanvas& canvas, const Rect& clip)
{
    SyncScrollPosition();
    const Rect visible = rect_.Intersection(clip).Intersection(canvas.GetClip());
    if (visible.IsEmpty() || !canvas.HasPixels())
        return;
    // The black goes only where the picture did not draw, which avoids flicker. An empty answer
    // turns the whole area black. Neighbours come afterwards, or the black would cover them.
    FillAround(canvas, visible, DrawPicture(canvas, visible), kBlack);
    for (const int offset : {-1, 1}) {
        if (source_ && LeavesRoomFor(offset) && source_->HasImage(offset))
            DrawNeighbour(canvas, offset, visible);
    }
}

Rect CImageView::DrawPicture(CCanvas& canvas, const Rect& clip)
{
    const LentImage picture(source_, 0, GetZoom());
    if (!picture || !picture->HasBitmap()) {
        flags_.Clear(IVF_SHARP);
        return {};
    }
    const PicturePlace place = PlaceOf(transform_);
    // A new place or a buffer of another size ends the sharp state before the quality is chosen,
    // so a moving picture falls back to the fast scaler.
    if (place != drawn_place_ || picture->GetSize() != drawn_size_)
        flags_.Clear(IVF_SHARP);
    drawn_place_ = place;
    drawn_size_ = picture->GetSize();

    const Rect area = place.rect.Intersection(clip);
    if (area.IsEmpty())
        return {};
    return DrawAtBestQuality(canvas, *picture, place, area) ? area : Rect{};
}

bool CImageView::DrawAtBestQuality(CCanvas& canvas, const imaging::CImageBuffer& picture,
                                   const PicturePlace& place, const Rect& area)
{
    // A picture that is not shrunk gains nothing from the smooth scaler, so the fast one already
    // counts as best.
    bool is_best = !CPicturePainter::IsShrunk(picture.GetSize(), place);
    bool smoothed = false;
    // A sharp picture that has not moved stays sharp, or it would shimmer under every button that is pressed.
    if (!is_best && WantsHighQuality() && (HasFlag(IVF_SHARP) || !IsInMotion())) {
        // Forgets the last look, so that the first question of this pass goes straight to the
        // queue.
        last_input_check_.reset();
        smoothed = painter_.DrawSmooth(canvas, picture, place, area,
                                       [this](int, int) { return IsInputPending(); }) == imaging::IMG_OK;
        // A pass that could not run, or was cut short, leaves it to the owner's next `RedrawIfNeeded`.
        is_best = smoothed;
    }
    if (!is_best)
        flags_.Clear(IVF_SHARP);
    else if (area == place.rect.Intersection(rect_))
        flags_.Set(IVF_SHARP);
    // After a smooth pass that failed or was cut short, the fast scaler draws the whole area over
    // it.
    return smoothed || painter_.DrawFast(canvas, picture, place, area) == imaging::IMG_OK;
}

void CImageView::DrawNeighbour(CCanvas& canvas, int offset, const Rect& clip)
{
    // Neighbours are drawn fast, as they show only while the picture is pulled aside. The caller
    // has checked that there is a source.
    const CViewTransform transform = GetNeighbourTransform(offset);
    const LentImage picture(source_, offset, transform.GetZoom());
    const PicturePlace place = PlaceOf(transform);
    if (picture && picture->HasBitmap() && place.rect.Intersects(clip))
        painter_.DrawFast(canvas, *picture, place, place.rect.Intersection(clip));
}

void CImageView::SetColorAdjust(const imaging::ColorAdjust& adjust)
{
    painter_.GetColorTable().Build(adjust);
    // Pixels drawn with the old table no longer count as sharp, so `RedrawIfNeeded` will ask for a
    // new paint once the view rests.
    flags_.Clear(IVF_SHARP);
    Invalidate();
}

bool CImageView::IsInMotion() const
{
    // A finger or button that is held counts as motion, even when the picture stands still.
    return !GetInputFlags().IsEmpty() || !GetKinetic().GetMovingAxes().IsEmpty();
}

bool CImageView::RedrawIfNeeded()
{
    if (!WantsHighQuality() || IsInMotion())
        return false;
    const LentImage picture(source_, 0);
    // A sharp picture is drawn again only when the source now lends a buffer of another size than
    // the one last drawn.
    if (!picture || (HasFlag(IVF_SHARP) && picture->GetSize() == drawn_size_))
        return false;
    Invalidate();
    return true;
}

bool CImageView::IsInputPending()
{
    const std::uint32_t now = GetTickCount();
    // Between two looks the answer is no. The unsigned difference survives the wrap of the tick
    // count: from 0xFFFFFFF0 to 0x10 it is 32 ms.
    if (last_input_check_ && now - *last_input_check_ < kInputCheckMs)
        return false;
    last_input_check_ = now;
    Message message;
    // The messages stay in the queue, so the window still handles the input that stopped the pass.
    return PeekMessage(message, {WM_MOUSEMOVE, WM_MOUSEMOVE}, PM_NOREMOVE) ||
           PeekMessage(message, {WM_KEYDOWN, WM_KEYDOWN}, PM_NOREMOVE);
}

} // namespace orvane::skin
