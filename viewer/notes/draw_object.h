#pragma once

#include "platform/base/color.h"
#include "viewer/notes/notes_transform.h"

#include <memory>
#include <optional>
#include <vector>

namespace orvane::foundation {
class ByteReader;
class ByteWriter;
} // namespace orvane::foundation
namespace orvane::platform {
class DeviceContext;
}

namespace orvane::viewer {

enum class NoteType : std::uint8_t { Freehand = 2, Text = 3, Rectangle = 4, Ellipse = 5 };

struct NoteColors {
    /// Also that of a text.
    std::optional<ColorRef> line;
    /// Without one a shape is hollow.
    std::optional<ColorRef> fill;
    /// Stored, but never drawn.
    ColorRef spare = 0;
};

/// One note on a picture. All its measures are in reference pixels.
class CDrawObj {
public:
    virtual ~CDrawObj() = default;

    NoteType GetType() const { return type_; }
    NoteColors& GetColors() { return colors_; }
    const NoteColors& GetColors() const { return colors_; }
    int GetPenWidth() const { return pen_width_; }
    void SetPenWidth(int width) { pen_width_ = width; }

    Point GetPosition() const { return position_; }
    Size GetSize() const { return size_; }
    Rect GetRect() const { return Rect::At(position_, size_); }
    void SetRect(const Rect& rect);

    /// All that the note covers.
    virtual Rect GetBounds() const = 0;
    /// Such a note can be moved, but not resized.
    virtual bool IsFixedSize() const { return true; }
    bool HitTest(Point view_point, const NotesTransform& transform) const;

    /// Changes the context's tools.
    virtual void Draw(platform::DeviceContext& dc, const NotesTransform& transform) const = 0;
    /// Moves the note into the view coordinates of the transform.
    virtual void ApplyTransform(const NotesTransform& transform) = 0;

    /// The part of the note's record that only its type has. Reading fails on a count or a measure that
    /// cannot be right.
    virtual bool ReadData(foundation::ByteReader& in) = 0;
    virtual void WriteData(foundation::ByteWriter& out) const = 0;

protected:
    CDrawObj(NoteType type, ColorRef spare_color) : colors_{.spare = spare_color}, type_(type) {}

    bool ReadPenWidth(foundation::ByteReader& in);

    NoteColors colors_;
    Point position_;
    Size size_;
    int pen_width_ = 0;

private:
    NoteType type_;
};

/// In drawing order: the last is on top.
using NoteList = std::vector<std::unique_ptr<CDrawObj>>;

/// A rectangle, or the ellipse inside one.
class CDrawRect final : public CDrawObj {
public:
    explicit CDrawRect(NoteType type) : CDrawObj(type, 0) {}

    Rect GetBounds() const override;
    bool IsFixedSize() const override { return false; }
    void Draw(platform::DeviceContext& dc, const NotesTransform& transform) const override;
    void ApplyTransform(const NotesTransform& transform) override;
    bool ReadData(foundation::ByteReader& in) override { return ReadPenWidth(in); }
    void WriteData(foundation::ByteWriter& out) const override;
};

} // namespace orvane::viewer
