/*
 * Keeps a picture's notes together with the selection, the drag and the transform that places them
 * in the view. AttachAndLoad resets all of these, so SetTransform has to follow before anything is
 * painted. Changes to the list must keep the selected index valid and set the modified flag.
 * Append measures the saved form against the capacity and leaves a mark that ReportIfFull later
 * turns into a message.
 */
#include "viewer/notes/notes_canvas.h"

#include "catalog/records/record_format.h"
#include "imaging/geometry.h"
#include "platform/graphics/device_context.h"
#include "platform/window/paint.h"
#include "skin/dialogs/message_box.h"
#include "viewer/export/string_ids.h"
#include "viewer/notes/string_ids.h"

namespace orvane::viewer {

CNotesCanvas::CNotesCanvas() : capacity_(catalog::kMaxRecordPart) {}

bool CNotesCanvas::AttachAndLoad(platform::WindowHandle window, std::span<const std::uint8_t> blob)
{
    window_ = window;
    drag_.reset();
    selection_.reset();
    modified_ = false;
    std::optional<Notes> notes = ReadNotesBlob(blob);
    notes_ = notes ? std::move(*notes) : Notes{};
    transform_ = {};
    // Moving the value out leaves the optional filled, so it still tells whether reading
    // succeeded. An empty blob just means no notes.
    return notes || blob.empty();
}

void CNotesCanvas::SetCapacity(std::size_t bytes)
{
    capacity_ = std::min(bytes, catalog::kMaxRecordPart);
}

void CNotesCanvas::SetTransform(Size picture, Point origin, Point offset, double zoom, int rotation)
{
    // Written this way round, the test also turns away a zoom that is not a number; the zoom is a
    // divisor below.
    if (picture.IsEmpty() || !(zoom > 0))
        return;
    // Until there is a note the size may still be that of a stand-in for the picture.
    if (notes_.reference.IsEmpty() || notes_.objects.empty())
        notes_.reference = picture;
    // Notes made at a width of 1000 on a picture now 2000 wide give a ratio of 2; at zoom 0.5 they
    // are drawn at 1. The offsets are divided by it to turn picture pixels into reference pixels.
    const double ratio = static_cast<double>(picture.width) / notes_.reference.width;
    transform_ = {.reference = notes_.reference,
                  .zoom = ratio * zoom,
                  .offset_x = (offset.x - origin.x / zoom) / ratio,
                  .offset_y = (offset.y - origin.y / zoom) / ratio,
                  .rotation = imaging::CheckRotation(rotation)};
}

void CNotesCanvas::PaintAll(platform::DeviceContext& dc) const
{
    // Draw changes the context's tools and the loop its drawing mode; this restores both for the
    // caller.
    const platform::SavedDC saved(dc);
    const CDrawObj* dragged = drag_ && !drag_->is_new ? GetSelection() : nullptr;
    for (const auto& note : notes_.objects) {
        // An existing note being dragged has its lines inverted, so that drawing it again at the
        // same place removes them.
        dc.SetROP2(note.get() == dragged ? platform::R2_NOT : platform::R2_COPYPEN);
        note->Draw(dc, transform_);
    }
    if (ShowsHandles())
        DrawHandles(dc, GetSelectionRect());
}

bool CNotesCanvas::ShowsHandles() const
{
    // Outside the Select tool, only a note that can be resized shows handles.
    return selection_ && !drag_ && (tool_ == NotesTool::Select || !GetSelection()->IsFixedSize());
}

void CNotesCanvas::DrawInto(Size picture, const Rect& crop, double zoom, int rotation)
{
    SetTransform(picture, {}, imaging::RotatePoint(crop, picture, rotation), zoom, rotation);
    for (const auto& note : notes_.objects)
        note->ApplyTransform(transform_);
    notes_.reference = crop.GetSize();
    // The notes now hold the transformed coordinates; keeping the transform would apply it to them
    // a second time when painting.
    transform_ = {};
}

std::optional<std::size_t> CNotesCanvas::Append(std::unique_ptr<CDrawObj> note)
{
    notes_.objects.push_back(std::move(note));
    // Added first, so that the measured size includes the header, the other notes and any
    // splitting of strokes; a note that does not fit is taken out again.
    const std::size_t size = SaveToBuffer().size();
    if (size > capacity_) {
        notes_.objects.pop_back();
        overflowed_ = true;
        return std::nullopt;
    }
    selection_ = notes_.objects.size() - 1;
    modified_ = true;
    return capacity_ - size;
}

void CNotesCanvas::RemoveSelection()
{
    if (!selection_)
        return;
    notes_.objects.erase(notes_.objects.begin() + static_cast<std::ptrdiff_t>(*selection_));
    selection_.reset();
    // The index is no longer valid after the erase, and a drag would refer to a note that is gone.
    drag_.reset();
    modified_ = true;
}

void CNotesCanvas::MoveObject(std::size_t from, std::size_t to)
{
    NoteList& objects = notes_.objects;
    if (from >= objects.size() || to >= objects.size() || from == to)
        return;
    // Swapping neighbours keeps the order of the rest: moving 0 to 2 in A B C D gives B C A D. The
    // second loop then has nothing left to do.
    for (; from < to; ++from)
        std::swap(objects[from], objects[from + 1]);
    for (; from > to; --from)
        std::swap(objects[from], objects[from - 1]);
    selection_ = to;
    modified_ = true;
}

void CNotesCanvas::ReportIfFull()
{
    // The flag is cleared before the box opens, so a call that arrives while it is showing does
    // not open another.
    if (std::exchange(overflowed_, false))
        skin::ShowMessageBoxById(IDS_APP_TITLE, IDS_NOTES_FULL, skin::MB_OK | skin::MB_ICONEXCLAMATION);
}

void CNotesCanvas::InvalidateSelection() const
{
    if (!selection_)
        return;
    // Lines reach beyond the note's rect, so the area grows by the pen width and one more
    // reference pixel before the handles are added.
    const int pen = transform_.LengthToView(GetSelection()->GetPenWidth() + 1);
    platform::InvalidateRect(window_, GetHandlesBounds(GetSelectionRect().Inflated(pen, pen)));
}

} // namespace orvane::viewer
