/*
 * Maps the picture to the view by scaling it, moving its content center to the origin, turning it
 * and moving it to the view center. Zoom and rotation are kept both as requested and as resolved
 * against the sizes of picture and view. A mode's factor also depends on the rotation, so a new
 * rotation resolves the zoom again. The pan is corrected only by ClampPan, which has to follow
 * such changes where gaps matter.
 */
#include "skin/view/view_transform.h"

#include "imaging/geometry.h"

#include <algorithm>

namespace orvane::skin {

namespace {

// Stored zooms may also name the two modes by these.
constexpr double kZoomFitAlias = -3.0;
constexpr double kZoomFillAlias = -4.0;

// A zoom may come from a damaged file. Between these, nothing overflows or divides by zero.
constexpr double kSmallestFactor = 1e-5;
constexpr double kLargestFactor = 1000;

// Turning can swap which corner is the upper left, so the edges are put in order again.
Rect RotateRect(const Rect& rect, int degrees)
{
    const Point a = RotateOffset(rect.TopLeft(), degrees);
    const Point b = RotateOffset({rect.right, rect.bottom}, degrees);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

/// How far the picture is from where it can rest along one axis.
int MeasureGap(int picture_start, int picture_size, int view_start, int view_size)
{
    const int offset = picture_start - view_start;
    // The picture rests in the middle: 50 pixels at offset 10 in a view of 100 should start at 25,
    // so the gap is -15.
    if (picture_size < view_size)
        return offset - (view_size / 2 - picture_size / 2);
    // A picture that fills the view may start anywhere from view_size - picture_size to 0. With
    // 300 pixels in a view of 100, offset 20 gives a gap of 20 and offset -250 gives -50.
    return offset - std::clamp(offset, view_size - picture_size, 0);
}

} // namespace

CViewTransform::CViewTransform(const Rect& view, const PictureInfo& info)
    : view_(view), content_(info.GetSize())
{
    // The rotation is still 0 here; SetRotation resolves the same request again for the turned
    // picture.
    SetZoom(info.zoom);
    SetRotation(info.rotation);
}

void CViewTransform::Init()
{
    state_ = {};
    SetZoomRange(kZoomFill, 1.0);
}

void CViewTransform::SetZoom(double zoom)
{
    state_.requested_zoom = zoom;
    state_.zoom = ResolveZoom(zoom);
}

double CViewTransform::ResolveZoom(double zoom) const
{
    if (zoom >= 0)
        return std::clamp(zoom, kSmallestFactor, kLargestFactor);
    // Zooms below -4 count as fit too. Other negative values that name no mode, such as -1.5, give
    // 1.0.
    const bool fit = zoom == kZoomFit || zoom == kZoomFitAlias || zoom < kZoomFillAlias;
    const bool fill = zoom == kZoomFill || zoom == kZoomFillAlias;
    const Size upright = GetContentSize();
    const Size picture = state_.rotation % 180 == 0 ? upright : upright.Transposed();
    const Size view = GetViewRect().GetSize();
    if ((!fit && !fill) || picture.IsEmpty() || view.IsEmpty())
        return 1.0;
    // A 400x200 picture in a 200x200 view gives 0.5 across and 1.0 down: fit takes 0.5, fill takes
    // 1.0.
    const double across = static_cast<double>(view.width) / picture.width;
    const double down = static_cast<double>(view.height) / picture.height;
    return fit ? std::min(across, down) : std::max(across, down);
}

void CViewTransform::SetZoomRange(double minimum, double maximum)
{
    minimum_zoom_ = minimum;
    maximum_zoom_ = maximum;
}

double CViewTransform::ClampZoom(double zoom) const
{
    const double factor = ResolveZoom(zoom);
    // The ends are compared as factors but returned as they were set, so a mode stays a mode. If
    // the minimum resolves to 3 and the maximum to 1, a zoom of 2 goes to the minimum.
    if (factor < ResolveZoom(minimum_zoom_))
        return minimum_zoom_;
    return factor > ResolveZoom(maximum_zoom_) ? maximum_zoom_ : zoom;
}

void CViewTransform::SetRotation(int rotation)
{
    state_.requested_rotation = rotation;
    state_.rotation = ResolveRotation(rotation);
    // Starts from the request, not the factor in force, so that a mode adapts to the new rotation.
    SetZoom(state_.requested_zoom);
}

int CViewTransform::ResolveRotation(int rotation) const
{
    if (rotation != kRotateAutoLeft && rotation != kRotateAutoRight)
        return imaging::CheckRotation(rotation % 360 + 360);
    const Size picture = GetContentSize();
    const Size view = GetViewRect().GetSize();
    // An 800x600 picture in a 240x320 view is too large and lies across it, so it is turned.
    const bool too_large = picture.width > view.width || picture.height > view.height;
    const bool across =
        view.width < view.height ? picture.width > picture.height : picture.width < picture.height;
    if (!too_large || !across)
        return 0;
    return rotation == kRotateAutoLeft ? 90 : 270;
}

void CViewTransform::ClampPan()
{
    const Rect view = GetViewRect();
    const Rect picture = GetContentViewRect();
    const Point gap{MeasureGap(picture.left, picture.Width(), view.left, view.Width()),
                    MeasureGap(picture.top, picture.Height(), view.top, view.Height())};
    // The gap is measured on the turned picture but the pan on the upright one, so the gap is
    // turned back. Adding it to the pan moves the picture the opposite way, which closes it.
    state_.pan = PanRotated(state_.pan, gap, -state_.rotation);
}

Point CViewTransform::PanRotated(Point point, Point delta, int degrees)
{
    return point + RotateOffset(delta, degrees);
}

Point CViewTransform::GetViewCenter() const
{
    return GetViewRect().Center() + state_.pin;
}

Point CViewTransform::GetContentCenter() const
{
    return state_.pan + ScaleRect(Rect::OfSize(GetContentSize()), state_.zoom).Center();
}

Rect CViewTransform::ContentToView(const Rect& rect) const
{
    return RotateRect(ScaleRect(rect, state_.zoom).Offset(-GetContentCenter()), state_.rotation)
        .Offset(GetViewCenter());
}

Rect CViewTransform::ViewToContent(const Rect& rect) const
{
    // Undoes the steps of ContentToView in reverse order. The resolved zoom is positive, so the
    // division holds, but rounding can keep a round trip from being exact.
    return ScaleRect(RotateRect(rect.Offset(-GetViewCenter()), -state_.rotation).Offset(GetContentCenter()),
                     1 / state_.zoom);
}

Rect CViewTransform::GetContentViewRect() const
{
    return ContentToView(Rect::OfSize(GetContentSize()));
}

} // namespace orvane::skin
