/*
 * Implements what the note types share, and the rectangle and ellipse notes. SetRect is where
 * measures are held within the reach of the notes, while ReadPenWidth refuses a width outside it.
 * HitTest relies on each type's GetBounds, taken to view coordinates.
 */
#include "viewer/notes/draw_object.h"

#include "foundation/io/byte_writer.h"
#include "platform/graphics/drawing.h"

namespace orvane::viewer {

void CDrawObj::SetRect(const Rect& rect)
{
    const auto hold = [](int value) { return std::clamp(value, -kNotesReach, kNotesReach); };
    position_ = {hold(rect.left), hold(rect.top)};
    // Held apart from the position, so the far edge may still lie beyond the reach.
    size_ = {hold(rect.Width()), hold(rect.Height())};
}

bool CDrawObj::HitTest(Point view_point, const NotesTransform& transform) const
{
    const Rect bounds = transform.ToView(GetBounds());
    // The left and top border lines do not count as hits.
    return bounds.Contains(view_point) && view_point.x != bounds.left && view_point.y != bounds.top;
}

bool CDrawObj::ReadPenWidth(foundation::ByteReader& in)
{
    pen_width_ = in.I32();
    return in.Ok() && pen_width_ >= 0 && IsWithinReach(pen_width_);
}

Rect CDrawRect::GetBounds() const
{
    const int overhang = pen_width_ / 2 - 1;
    return GetRect().Inflated(overhang, overhang);
}

void CDrawRect::Draw(platform::DeviceContext& dc, const NotesTransform& transform) const
{
    dc.SelectBrush({colors_.fill});
    // Without a line colour the outline takes the fill's colour and merges with it.
    dc.SelectPen(colors_.line ? platform::Pen{colors_.line, transform.LengthToView(pen_width_)}
                              : platform::Pen{colors_.fill});
    if (GetType() == NoteType::Rectangle)
        platform::Rectangle(dc, transform.ToView(GetRect()));
    else
        platform::Ellipse(dc, transform.ToView(GetRect()));
}

void CDrawRect::ApplyTransform(const NotesTransform& transform)
{
    pen_width_ = transform.LengthToView(pen_width_);
    SetRect(transform.ToView(GetRect()));
}

void CDrawRect::WriteData(foundation::ByteWriter& out) const
{
    out.I32(pen_width_);
}

} // namespace orvane::viewer
