/*
 * Converts points, rects and lengths between the view and the reference picture. ToReference
 * undoes zoom and offset before it turns the point back, and ToView takes the same steps in
 * reverse.
 */
#include "viewer/notes/notes_transform.h"

#include "imaging/geometry.h"

namespace orvane::viewer {

namespace {

int RoundWithinReach(double value)
{
    return std::clamp(imaging::RoundToInt(value), -kNotesReach, kNotesReach);
}

int ScaleLength(int length, double factor)
{
    // Rounding must not make a thin line vanish: 1 at a factor of 0.25 gives 0 and is raised to 1,
    // while 0 stays 0.
    return length > 0 ? std::max(RoundWithinReach(length * factor), 1) : RoundWithinReach(length * factor);
}

} // namespace

Point NotesTransform::ToReference(Point view) const
{
    const Point turned{RoundWithinReach(view.x / zoom + offset_x),
                       RoundWithinReach(view.y / zoom + offset_y)};
    // At 90 and 270 degrees the turned picture has width and height swapped, and turning back
    // starts from that size.
    const Size turned_size = rotation % 180 == 0 ? reference : reference.Transposed();
    const Point point = imaging::RotatePoint(Rect::At(turned, {}), turned_size, -rotation);
    return {RoundWithinReach(point.x), RoundWithinReach(point.y)};
}

Point NotesTransform::ToView(Point point) const
{
    const Point turned = imaging::RotatePoint(Rect::At(point, {}), reference, rotation);
    return {RoundWithinReach((turned.x - offset_x) * zoom), RoundWithinReach((turned.y - offset_y) * zoom)};
}

Rect NotesTransform::ToView(const Rect& rect) const
{
    // Turning can swap the corners: at 180 degrees the top-left one ends up at the bottom right.
    return SpanRect(ToView(rect.TopLeft()), ToView(Point{rect.right, rect.bottom}));
}

int NotesTransform::LengthToReference(int length) const
{
    return ScaleLength(length, 1 / zoom);
}

int NotesTransform::LengthToView(int length) const
{
    return ScaleLength(length, zoom);
}

} // namespace orvane::viewer
