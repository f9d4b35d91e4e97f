/*
 * Computes, paints and drags the thumb of a scroll bar. `SetScrollInfo` and `SetPos` store the
 * numbers and have `UpdateThumb` work out `thumb_`, which `Paint` then only draws. A press records
 * the finger and the position through `Grab`; each drag step derives a new position from that pair
 * and gives it to the listener. The drag itself leaves the thumb alone, which follows when the
 * view reports its position back.
 */
#include "skin/scroll/scroller.h"

#include "platform/window/metrics.h"
#include "skin/loading/skin.h"
#include "skin/paint/canvas.h"
#include "skin/scroll/scroller_style.h"

#include <cmath>

namespace orvane::skin {
namespace {

constexpr int kMinThumbUnits = 20;

// Lies along the bar's axis, so that one calculation serves both directions.
struct Span {
    int start = 0;
    int end = 0;
};

Span PlaceThumb(Span track, const ScrollInfo& info, int tracker_size)
{
    // Content shorter than the track is not stretched: the scale stops at 1. With a track of 400,
    // a range of 1000, a page of 400 and a position of 300, the scale is 0.4 and the thumb runs
    // from 120 to 280.
    const int usable = std::min(info.range, track.end - track.start);
    if (usable <= 0)
        return track;
    const float scale = static_cast<float>(usable) / static_cast<float>(info.range);
    const auto to_track = [scale](int distance) {
        return static_cast<int>(std::lround(static_cast<float>(distance) * scale));
    };
    const int length = to_track(info.page);
    const int start = track.start + to_track(info.position);
    // Half of what is missing goes to each side: a thumb of 6 with a minimum of 20 pixels grows by
    // 7 both ways. At the start of the track the upper 7 are cut off, which leaves 13.
    const int growth = std::max(platform::BorderUnits(kMinThumbUnits) - length, 0) / 2;
    const Span thumb{std::max(start - growth, track.start), std::min(start + length + growth, track.end)};
    if (usable >= tracker_size)
        return thumb;
    // With too little usable length the thumb is exactly `tracker_size` long, and is pushed back
    // when it would pass the end of the track.
    if (thumb.end >= track.end - tracker_size)
        return {track.end - tracker_size, track.end};
    return {thumb.start, thumb.start + tracker_size};
}

} // namespace

CControlStyle* FindBarStyle(SkinElementType type)
{
    const foundation::XmlNode* root = GetSkin() ? GetSkin()->GetRoot() : nullptr;
    for (const foundation::XmlNode& element : foundation::XmlSiblings(root ? root->first_child : nullptr)) {
        // The first element of the type ends the search, whatever style it yields.
        if (GetElementType(element) == type)
            return GetElementStyle<CControlStyle>(element);
    }
    return nullptr;
}

CScroller::CScroller(IScrollBarListener& listener, Axis axis) : listener_(listener), axis_(axis)
{
    flags_ = CTRLF_VISIBLE | CTRLF_OVERLAY;
}

void CScroller::SetStyle(CScrollerStyle* style)
{
    CControl::SetStyle(style ? style : FindBarStyle(SkinElementType::ScrollBar));
}

void CScroller::Layout(const Rect&)
{
    // Its place comes from the view, and not from the style.
}

void CScroller::PlaceAlongEdge(const Rect& rect)
{
    const auto* style = GetStyleAs<CScrollerStyle>();
    // Without a style the bar has no thickness. It never becomes thicker than the rect it is
    // placed in.
    const int thickness = style ? style->GetScrollerSize() : 0;
    rect_ = rect;
    if (axis_ == Axis::Vertical)
        rect_.left = std::max(rect.right - thickness, rect.left);
    else
        rect_.top = std::max(rect.bottom - thickness, rect.top);
}

void CScroller::SetScrollInfo(const ScrollInfo& info)
{
    info_ = info;
    UpdateThumb(Redraw::Yes);
}

void CScroller::SetPos(int position)
{
    info_.position = position;
    UpdateThumb(Redraw::No);
}

Rect CScroller::GetThumbRect(const Rect& track, const ScrollInfo& info, Axis axis, int tracker_size)
{
    if (info.range < 1)
        return {};
    if (axis == Axis::Vertical) {
        const Span thumb = PlaceThumb({track.top, track.bottom}, info, tracker_size);
        return {track.left, thumb.start, track.right, thumb.end};
    }
    const Span thumb = PlaceThumb({track.left, track.right}, info, tracker_size);
    return {thumb.start, track.top, thumb.end, track.bottom};
}

void CScroller::UpdateThumb(Redraw redraw)
{
    const auto* style = GetStyleAs<CScrollerStyle>();
    if (!style || info_.range < 1)
        return;
    // The thumb takes only the part of the bar from here on: a bar 25 wide with a tracker position
    // of 20 leaves it 5 pixels.
    Rect track = rect_;
    (axis_ == Axis::Vertical ? track.left : track.top) += style->GetTrackerPos();
    // The old rect is kept for the union below, so that the place the thumb has left is repainted
    // too.
    const Rect before = std::exchange(thumb_, GetThumbRect(track, info_, axis_, style->GetTrackerSize()));
    if (redraw == Redraw::Yes && before != thumb_)
        Invalidate(before.Union(thumb_));
}

void CScroller::Paint(CCanvas& canvas, const Rect& clip)
{
    const auto* style = GetStyleAs<CScrollerStyle>();
    if (!style || !thumb_.Intersects(clip))
        return;
    // Only the bar's own rect is put back before the content scrolls.
    const ClipScope within_bar(canvas, rect_);
    style->DrawThumb(canvas, thumb_, axis_);
}

void CScroller::PaintOverhang(CCanvas&) {}

// Keeps what lies under the bar, so that `RestoreBackground` can take the bar off the canvas
// before the view scrolls it.
void CScroller::SaveBackground(CCanvas& canvas)
{
    backdrop_.Save(canvas, rect_);
}

void CScroller::RestoreBackground(CCanvas& canvas)
{
    backdrop_.Restore(canvas);
}

int CScroller::ToContentDistance(int pixels) const
{
    // Further than the bar is long makes no difference, and could overflow.
    const int length = rect_.Height();
    // On a bar 400 long with a range of 1000, 40 pixels stand for 100. The product needs 64 bits,
    // and the clamp keeps the quotient within the range, so it fits an `int` again.
    return length > 0
               ? static_cast<int>(std::int64_t{info_.range} * std::clamp(pixels, -length, length) / length)
               : 0;
}

void CScroller::Grab(Point point)
{
    // Wherever the bar is taken, on the thumb or beside it, the content moves only as the finger does.
    grab_y_ = point.y;
    grab_position_ = info_.position;
}

Gestures CScroller::OnPointer(GestureCode code, Point point, Point)
{
    if (code.phase == GesturePhase::Query && rect_.Contains(point)) {
        Grab(point);
        return Gesture::FreeDrag;
    }
    if (code.phase == GesturePhase::DragStep && axis_ == Axis::Vertical) {
        // The largest position is the range less one page, 600 for 1000 and 400, and 0 when
        // everything fits.
        const int last = std::max(info_.range - info_.page, 0);
        // Summed in 64 bits and clamped before the cast, as the sum may exceed an `int`. Starting
        // from the grabbed position each time keeps rounding from adding up over a drag.
        std::int64_t position = std::int64_t{grab_position_} + ToContentDistance(point.y - grab_y_);
        // A thumb that was made longer may have been taken beyond its true ends.
        if (point.y < rect_.top || point.y >= rect_.bottom)
            position = point.y < rect_.top ? 0 : last;
        listener_.ScrollTo({0, static_cast<int>(std::clamp<std::int64_t>(position, 0, last))});
    }
    return {};
}

} // namespace orvane::skin
