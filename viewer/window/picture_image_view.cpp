/*
 * Lays the drawing notes over the image view: a pointer query made while the notes are being
 * edited goes to them, and every paint draws the picture first, then the notes on top.
 */
#include "viewer/window/picture_image_view.h"

#include "platform/graphics/device_context.h"
#include "skin/paint/canvas.h"
#include "skin/window/skin_window.h"

namespace orvane::viewer {

using namespace skin;

Gestures CPictureImageView::OnPointer(GestureCode code, Point point, Point down)
{
    if (!notes_.IsEditing() || code.phase != GesturePhase::Query)
        return CImageView::OnPointer(code, point, down);
    notes_.TrackPointer(GetWindow()->GetHandle(), point);
    return {};
}

void CPictureImageView::PaintPicture(CCanvas& canvas, const Rect& clip)
{
    CImageView::PaintPicture(canvas, clip);
    const CViewTransform& transform = GetTransform();
    // Set at each paint, so that the notes follow the picture's present zoom, position and
    // rotation.
    notes_.SetTransform(transform.GetContentSize(), transform.GetContentViewRect().TopLeft(), {},
                        transform.GetZoom(), transform.GetRotation());
    const ClipScope within(canvas, rect_.Intersection(clip));
    notes_.PaintAll(canvas.GetDC());
}

} // namespace orvane::viewer
