// Drawing, moving and resizing notes with the stylus.

#include "platform/window/keys.h"
#include "platform/window/messages.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/window.h"
#include "viewer/notes/draw_freehand.h"
#include "viewer/notes/notes_canvas.h"

namespace orvane::viewer {

using namespace platform;

bool CNotesCanvas::TrackPointer(WindowHandle window, Point point)
{
    // A capture already held by this same window is no obstacle.
    if (GetCapture() && GetCapture() != window)
        return false;
    // Nothing has been painted, so there is no telling where on the picture the point is.
    if (transform_.reference.IsEmpty())
        return true;

    // Set before anything else, because the repaints and the message loop below go by it.
    window_ = window;
    // Once before the press and once after it: the first clears the handles of the old selection,
    // the second shows those of the new.
    InvalidateSelection();
    OnPress(point);
    InvalidateSelection();
    UpdateWindow(window_);

    SetCapture(window_);
    PumpDrag();
    ReleaseCapture();

    // Has to come before EndDrag, which may remove the note and with it the knowledge of which
    // area to repaint.
    InvalidateSelection();
    EndDrag();
    UpdateWindow(window_);
    ReportIfFull();
    return true;
}

void CNotesCanvas::PumpDrag()
{
    Message message;
    // Losing the capture ends the drag as a release does, and so does a false answer from
    // GetMessage.
    while (GetCapture() == window_ && GetMessage(message)) {
        if (message.message == WM_MOUSEMOVE || message.message == WM_LBUTTONUP) {
            // The release counts as a last move, so the note ends exactly where the stylus was
            // lifted.
            OnMove(PointFrom(message.lparam));
            if (message.message == WM_LBUTTONUP)
                return;
        } else if (message.message == WM_KEYDOWN && message.wparam == VK_ESCAPE) {
            // Escape only stops the drag: what has been drawn or moved so far stays.
            return;
        } else {
            // Everything else is passed on, so that the window goes on painting during the drag.
            DispatchMessage(message);
        }
    }
}

void CNotesCanvas::OnPress(Point point)
{
    // The handles of the selected note come before the tool, so a note can be resized even while a
    // drawing tool is set.
    if (selection_ && !GetSelection()->IsFixedSize()) {
        if (const Edges edges = HitHandle(GetSelectionRect(), point); !edges.IsEmpty()) {
            // The handle was hit in the turned view, but the note's rect is upright. At 90 degrees
            // counter-clockwise the picture's right edge is on top, so the top handle drags the
            // right edge.
            drag_ = {.kind = Drag::Kind::Resize,
                     .edges = TurnEdgesBack(edges, transform_.rotation),
                     .last = point};
            return;
        }
    }
    // A press beside the handles always deselects. With None or NoCreation that is all it does.
    selection_.reset();
    if (tool_ == NotesTool::Select)
        SelectAt(point);
    else if (tool_ != NotesTool::None && tool_ != NotesTool::NoCreation)
        BeginNote(point);
}

void CNotesCanvas::SelectAt(Point point)
{
    // From the end of the list down, so that of overlapping notes the topmost is taken. The index
    // is unsigned, so it is compared before it is lowered: three notes are tried as 2, 1, 0.
    for (std::size_t index = notes_.objects.size(); index-- > 0;) {
        if (notes_.objects[index]->HitTest(point, transform_)) {
            selection_ = index;
            drag_ = {.kind = Drag::Kind::Move, .last = point};
            return;
        }
    }
}

void CNotesCanvas::BeginNote(Point point)
{
    const Point start = transform_.ToReference(point);
    // For a shape, the right and bottom edges follow the stylus while the starting corner stays.
    Drag drag{
        .kind = Drag::Kind::Resize, .edges = {Edge::Right, Edge::Bottom}, .is_new = true, .last = point};
    std::unique_ptr<CDrawObj> note;
    if (tool_ == NotesTool::Freehand) {
        // With its point twice, a tap leaves a dot.
        auto stroke = std::make_unique<CDrawFreehand>();
        stroke->AddPoint(start);
        stroke->AddPoint(start);
        note = std::move(stroke);
        drag.kind = Drag::Kind::Stroke;
    } else {
        note = std::make_unique<CDrawRect>(tool_ == NotesTool::Ellipse ? NoteType::Ellipse
                                                                       : NoteType::Rectangle);
        // Without any size as yet. If the stylus never gives it one, EndDrag removes the note.
        note->SetRect(Rect::At(start, {}));
    }
    note->GetColors().line = line_color_;
    note->GetColors().fill = fill_color_;
    // The pen is chosen in view pixels but stored in reference pixels: at a zoom of 0.5, a width
    // of 2 becomes 4.
    note->SetPenWidth(transform_.LengthToReference(pen_width_));

    // A note that does not fit starts no drag, so OnMove ignores the rest of the gesture.
    if (const std::optional<std::size_t> room = Append(std::move(note))) {
        drag.room = *room;
        drag_ = drag;
    }
}

void CNotesCanvas::OnMove(Point point)
{
    // There is no drag when the press hit nothing. An unmoved point is skipped too, so merely
    // selecting a note does not mark the notes as modified.
    if (!drag_ || point == drag_->last)
        return;
    CDrawObj& note = *GetSelection();
    if (drag_->kind == Drag::Kind::Stroke) {
        ExtendStroke(static_cast<CDrawFreehand&>(note), point);
    } else {
        // Both points are mapped before they are subtracted, so the steps add up without piling up
        // rounding errors. At a zoom of 4, four moves of one view pixel shift the note by one
        // reference pixel, where each step scaled alone would round to 0.
        const Point delta = transform_.ToReference(point) - transform_.ToReference(drag_->last);
        // Before and after the change, to cover both the place that the note leaves and the one it
        // takes.
        InvalidateSelection();
        note.SetRect(drag_->kind == Drag::Kind::Move ? note.GetRect().Offset(delta)
                                                     : DragEdges(note.GetRect(), drag_->edges, delta));
        InvalidateSelection();
    }
    drag_->last = point;
    modified_ = true;
}

void CNotesCanvas::ExtendStroke(CDrawFreehand& stroke, Point point)
{
    // Further points are dropped while the drag goes on. The user hears of it after the release,
    // from ReportIfFull.
    if (drag_->room < CDrawFreehand::kPointSize) {
        overflowed_ = true;
        return;
    }
    const std::size_t count = stroke.GetPoints().size();
    // The new point may take the place of the last, which changes the line from the one before that on.
    const Point anchor = transform_.ToView(stroke.GetPoints()[count - 2]);
    stroke.AddPoint(transform_.ToReference(point));
    // A point that replaced the last one leaves the count as it was and costs nothing.
    drag_->room -= (stroke.GetPoints().size() - count) * CDrawFreehand::kPointSize;

    // The pen's width around the points, with a little added in both scales against rounding.
    const int reach = transform_.LengthToView(stroke.GetPenWidth() + 1) + 1;
    InvalidateRect(window_, SpanRect(anchor, drag_->last).Inflated(reach, reach));
    InvalidateRect(window_, SpanRect(drag_->last, point).Inflated(reach, reach));
}

void CNotesCanvas::EndDrag()
{
    // Cleared first, so that a second call finds nothing to do. That happens when a command sets a
    // tool during the drag and TrackPointer then ends it again.
    const std::optional<Drag> drag = std::exchange(drag_, std::nullopt);
    if (!drag)
        return;
    if (drag->kind == Drag::Kind::Stroke)
        static_cast<CDrawFreehand*>(GetSelection())->Finish();
    else if (drag->kind == Drag::Kind::Resize && GetSelection()->GetSize().IsEmpty())
        RemoveSelection(); // It could be neither seen nor selected.
}

} // namespace orvane::viewer
