// The commands of the drawing pane.

#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "viewer/notes/draw_text.h"
#include "viewer/notes/notes_canvas.h"
#include "viewer/notes/notes_commands.h"
#include "viewer/notes/text_note_dialog.h"

namespace orvane::viewer {

namespace {

// In pixels of the view, since GetTextPlace compares it with the picture's rect there.
constexpr Point kTextPlace{100, 100};
constexpr int kFullTurn = 360;

} // namespace

bool CNotesCanvas::OnCommand(int id)
{
    // An unknown id leaves here before anything is repainted. A known one asks for a repaint even
    // when it found nothing to change.
    if (!RunCommand(id))
        return false;
    platform::InvalidateRect(window_);
    ReportIfFull();
    return true;
}

bool CNotesCanvas::RunCommand(int id)
{
    // At least as far as any note can travel, so MoveSelectionBy clamps it to an end. Of five
    // notes, the one at 2 gets 2 + 5 = 7, held to 4, or 2 - 5 = -3, held to 0.
    const std::ptrdiff_t all_the_way = std::ssize(notes_.objects);
    switch (id) {
    case CMD_NOTES_BEGIN_EDITING:
        editing_ = true;
        SetTool(NotesTool::Freehand);
        break;
    case CMD_NOTES_END_EDITING:
        editing_ = false;
        // Comes before the selection is dropped: SetTool ends a running drag, and EndDrag works on
        // the selected note.
        SetTool(NotesTool::Select);
        selection_.reset();
        break;
    case CMD_NOTES_SELECT:
        SetTool(NotesTool::Select);
        break;
    case CMD_NOTES_NO_CREATION:
        SetTool(NotesTool::NoCreation);
        break;
    case CMD_NOTES_FREEHAND:
        SetTool(NotesTool::Freehand);
        break;
    case CMD_NOTES_RECTANGLE:
        SetTool(NotesTool::Rectangle);
        break;
    case CMD_NOTES_ELLIPSE:
        SetTool(NotesTool::Ellipse);
        break;
    case CMD_NOTES_TEXT:
        AddTextNote();
        break;
    case CMD_NOTES_TEXT_CHANGED:
        DropEmptyText();
        break;
    case CMD_NOTES_FILL_COLOR:
        SetSelectionColor(&NoteColors::fill, fill_color_);
        break;
    case CMD_NOTES_LINE_COLOR:
        SetSelectionColor(&NoteColors::line, line_color_);
        break;
    case CMD_NOTES_REMOVE:
        RemoveSelection();
        break;
    case CMD_NOTES_REMOVE_ALL:
        RemoveAll();
        break;
    case CMD_NOTES_TO_TOP:
        MoveSelectionBy(all_the_way);
        break;
    case CMD_NOTES_TO_BOTTOM:
        MoveSelectionBy(-all_the_way);
        break;
    case CMD_NOTES_RAISE:
        MoveSelectionBy(1);
        break;
    case CMD_NOTES_LOWER:
        MoveSelectionBy(-1);
        break;
    default:
        // A redraw has nothing to do here. Answering true is enough to make OnCommand repaint.
        return id == CMD_NOTES_REDRAW;
    }
    return true;
}

void CNotesCanvas::SetTool(NotesTool tool)
{
    // The drag belongs to the old tool: its stroke is finished, or its note removed if it is still
    // empty, before the tool changes.
    EndDrag();
    tool_ = tool;
}

void CNotesCanvas::AddTextNote()
{
    SetTool(NotesTool::Select);
    std::u16string text = AskForNoteText();
    // With an empty reference there is no picture yet to map the view's place onto.
    if (text.empty() || transform_.reference.IsEmpty())
        return;
    auto note = std::make_unique<CDrawText>();
    note->SetRect(Rect::At(transform_.ToReference(GetTextPlace()), {}));
    // Against the view's turn, so that it stands upright as it is typed.
    note->SetText(std::move(text),
                  {.height = transform_.LengthToReference(platform::BorderUnits(NoteFont::kDefaultHeight))},
                  (kFullTurn - transform_.rotation) % kFullTurn);
    Append(std::move(note));
}

// A note beside the picture would be missing from every copy.
Point CNotesCanvas::GetTextPlace() const
{
    // The picture's rect as seen in the view. One from 300 to 700 has a margin of 50, and 100 lies
    // before it, so the text goes to 300 + 50 = 350. In one from 50 to 850, 100 is kept. Where the
    // picture begins left of or above the view, the margin counts from the view's edge.
    const Rect picture = transform_.ToView(Rect::OfSize(transform_.reference));
    const auto keep_inside = [](int place, int low, int high) {
        const int margin = (high - low) / 8;
        return place >= low && place < high - margin ? place : std::max(low, 0) + std::min(margin, place);
    };
    return {keep_inside(kTextPlace.x, picture.left, picture.right),
            keep_inside(kTextPlace.y, picture.top, picture.bottom)};
}

void CNotesCanvas::DropEmptyText()
{
    // The cast gives null both without a selection and for a note of another type, so either is
    // left alone.
    if (const auto* note = dynamic_cast<const CDrawText*>(GetSelection()); note && note->GetText().empty())
        RemoveSelection();
}

void CNotesCanvas::RemoveAll()
{
    // The selection is an index into the list and the drag acts on the selection, so neither may
    // outlive the notes. The drag is dropped without EndDrag, as its note goes anyway.
    drag_.reset();
    selection_.reset();
    notes_.objects.clear();
    modified_ = true;
}

void CNotesCanvas::SetSelectionColor(std::optional<ColorRef> NoteColors::*which, ColorRef color)
{
    if (!selection_)
        return;
    // The pointer to member picks the line or the fill, so both colour commands share this code.
    GetSelection()->GetColors().*which = color;
    modified_ = true;
}

void CNotesCanvas::MoveSelectionBy(std::ptrdiff_t places)
{
    if (!selection_)
        return;
    // Signed, because a move down from the bottom goes below zero before it is clamped.
    const std::ptrdiff_t wanted = static_cast<std::ptrdiff_t>(*selection_) + places;
    // A selection means that there is at least one note, so the upper bound is never below the
    // lower, which std::clamp requires.
    MoveObject(*selection_, std::clamp<std::ptrdiff_t>(wanted, 0, std::ssize(notes_.objects) - 1));
}

} // namespace orvane::viewer
