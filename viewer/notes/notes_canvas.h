#pragma once

#include "platform/window/types.h"
#include "viewer/notes/handles.h"
#include "viewer/notes/notes_blob.h"

#include <string>

namespace orvane::viewer {

class CDrawFreehand;

enum class NotesTool { Select = 0, None = 1, Freehand = 2, Rectangle = 4, Ellipse = 5, NoCreation = 6 };

/// The notes of one picture: it paints them, and lets the user draw and change them. While editing it asks
/// its window to repaint what has changed; the window's painting then calls `SetTransform` and `PaintAll`.
class CNotesCanvas {
public:
    CNotesCanvas();

    /// Replaces the notes by those of the blob, which may be empty. False, leaving none, when it is
    /// unreadable.
    bool AttachAndLoad(platform::WindowHandle window, std::span<const std::uint8_t> blob);
    /// No bytes when there are no notes.
    std::vector<std::uint8_t> SaveToBuffer() const { return WriteNotesBlob(notes_); }
    /// Since the notes were loaded.
    bool IsModified() const { return modified_; }

    /// The most bytes that can be stored for the picture. What would not fit cannot be drawn, and the user is
    /// told so: at once, rather than finding it gone later.
    void SetCapacity(std::size_t bytes);

    const NoteList& GetObjects() const { return notes_.objects; }
    CDrawObj* GetSelection() const { return selection_ ? notes_.objects[*selection_].get() : nullptr; }
    NotesTool GetTool() const { return tool_; }
    bool IsEditing() const { return editing_; }

    /// The picture, of that full size, is shown zoomed and turned with its top-left corner at `origin`. The
    /// view begins `offset` pixels of the full-size, turned picture further on.
    void SetTransform(Size picture, Point origin, Point offset, double zoom, int rotation);
    void PaintAll(platform::DeviceContext& dc) const;

    /// Moves the notes into the pixels of an export, where `PaintAll` then draws them: the crop of the
    /// full-size picture, zoomed and turned.
    void DrawInto(Size picture, const Rect& crop, double zoom, int rotation);

    /// Follows a press with the present tool, until its release. False when another window has the stylus.
    bool TrackPointer(platform::WindowHandle window, Point point);

    /// See notes_commands.h. False for any other id.
    bool OnCommand(int id);
    /// Changes a note's place in the drawing order, and selects it.
    void MoveObject(std::size_t from, std::size_t to);

private:
    /// What the stylus is doing to the selection.
    struct Drag {
        enum class Kind { Move, Resize, Stroke };

        Kind kind = Kind::Move;
        /// Of the upright picture.
        Edges edges;
        bool is_new = false;
        Point last;
        /// How many bytes a stroke may still take.
        std::size_t room = 0;
    };

    void OnPress(Point point);
    void BeginNote(Point point);
    void SelectAt(Point point);
    void PumpDrag();
    void OnMove(Point point);
    void ExtendStroke(CDrawFreehand& stroke, Point point);
    void EndDrag();

    bool RunCommand(int id);
    void SetTool(NotesTool tool);
    void AddTextNote();
    Point GetTextPlace() const;
    void SetSelectionColor(std::optional<ColorRef> NoteColors::*which, ColorRef color);
    void MoveSelectionBy(std::ptrdiff_t places);
    void DropEmptyText();

    /// On top, and selected. Answers the bytes that are left; nothing when the note does not fit.
    std::optional<std::size_t> Append(std::unique_ptr<CDrawObj> note);
    void RemoveSelection();
    void RemoveAll();
    void ReportIfFull();

    bool ShowsHandles() const;
    Rect GetSelectionRect() const { return transform_.ToView(GetSelection()->GetBounds()); }
    void InvalidateSelection() const;

    Notes notes_;
    NotesTransform transform_;
    platform::WindowHandle window_;
    std::size_t capacity_;

    NotesTool tool_ = NotesTool::Freehand;
    std::optional<std::size_t> selection_;
    std::optional<Drag> drag_;
    bool editing_ = false;
    bool modified_ = false;
    /// Something was refused for want of room, and the user has yet to hear of it.
    bool overflowed_ = false;

    // For new notes
    ColorRef line_color_ = Rgb(0, 0, 0);
    ColorRef fill_color_ = Rgb(255, 255, 255);
    /// In pixels of the view.
    int pen_width_ = 2;
};

} // namespace orvane::viewer
