/*
 * Measures, draws and stores text notes that can be turned in quarter turns. SetText measures the
 * text unturned and keeps that size; GetBounds and Draw apply the turn afterwards, about the
 * position and through the same helpers, so that both agree. ApplyTransform scales the stored size
 * instead of measuring again.
 */
#include "viewer/notes/draw_text.h"

#include "foundation/io/byte_writer.h"
#include "imaging/geometry.h"
#include "platform/graphics/drawing.h"
#include "platform/graphics/text.h"
#include "skin/view/view_geometry.h"

namespace orvane::viewer {

using namespace platform;

namespace {

constexpr std::size_t kFaceUnits = 32;
constexpr int kFullTurn = 360;
/// Of the line's height.
constexpr int kUnderlineShare = 16;

/// A rect of the unturned text, which begins at 0, 0, where it lies once the text is turned and placed.
Rect PlaceRect(const Rect& rect, Point origin, int rotation)
{
    // Two opposite corners are enough, because a quarter turn keeps the rect upright. They may
    // change roles in the turn, so the rect is spanned anew between them.
    return SpanRect(skin::RotateOffset(rect.TopLeft(), rotation),
                    skin::RotateOffset({rect.right, rect.bottom}, rotation))
        .Offset(origin);
}

Rect GetUnderline(Font font, std::u16string_view line)
{
    const TextMetrics metrics = font.GetMetrics();
    const int thickness = std::max(metrics.height / kUnderlineShare, 1);
    return Rect::At({0, metrics.ascent + thickness}, {GetTextExtent(font, line).width, thickness});
}

} // namespace

CDrawText::CDrawText() : CDrawObj(NoteType::Text, Rgb(0xE0, 0xE0, 0xE0))
{
    // Draw skips a text without a line colour, so a new note needs one to be seen.
    colors_.line = Rgb(255, 255, 255);
}

void CDrawText::SetText(std::u16string text, NoteFont font, int rotation)
{
    text_ = std::move(text);
    font_ = std::move(font);
    rotation_ = rotation;

    DeviceContext measuring;
    measuring.SelectFont(CreateFont(GetHeight()));
    Rect extent;
    // With DT_CALCRECT nothing is drawn and only `extent` is filled; DT_NOPREFIX makes an
    // ampersand count as a character.
    DrawText(measuring, text_, extent, DT_CALCRECT | DT_NOPREFIX);
    SetRect(Rect::At(position_, extent.GetSize()));
}

Font CDrawText::CreateFont(int height) const
{
    return CreateFontIndirect({.height = height,
                               .weight = font_.style.Has(NoteTextStyle::Bold) ? FW_BOLD : FW_NORMAL,
                               .italic = font_.style.Has(NoteTextStyle::Italic),
                               .face_name = font_.face});
}

int CDrawText::GetRotationIn(const NotesTransform& transform) const
{
    // Taking the remainder first keeps the sum small for whatever angle a blob holds, and adding a
    // full turn lifts negative ones: -90 becomes 270.
    return imaging::CheckRotation(rotation_ % kFullTurn + kFullTurn + transform.rotation);
}

Rect CDrawText::GetBounds() const
{
    return PlaceRect(Rect::OfSize(size_), position_, GetRotationIn({}));
}

void CDrawText::Draw(DeviceContext& dc, const NotesTransform& transform) const
{
    const int height = transform.LengthToView(GetHeight());
    // A height of 0 would ask the system for a font of its default size, so a text scaled down to
    // nothing is left out.
    if (!colors_.line || height == 0)
        return;
    const Font font = CreateFont(height);
    dc.SelectFont(font);
    dc.SetTextColor(*colors_.line);

    const int rotation = GetRotationIn(transform);
    // The step to the next line turns with the text: for one that reads upwards, the next line
    // lies to the right.
    const Point line_step = skin::RotateOffset({0, font.GetMetrics().height}, rotation);
    Point origin = transform.ToView(position_);
    for (const std::u16string_view line : BreakLines(font, text_, kNotesReach)) {
        DrawTurnedText(dc, line, origin, rotation);
        if (font_.style.Has(NoteTextStyle::Underline))
            FillRect(dc, PlaceRect(GetUnderline(font, line), origin, rotation), {colors_.line});
        origin = origin + line_step;
    }
}

void CDrawText::ApplyTransform(const NotesTransform& transform)
{
    const int height = transform.LengthToView(GetHeight());
    // Since 0 stands for the default height, a text scaled to nothing is stored as 1; otherwise it
    // would jump back to 16.
    font_.height = height != 0 ? height : 1;
    rotation_ = GetRotationIn(transform);
    position_ = transform.ToView(position_);
    size_ = {transform.LengthToView(size_.width), transform.LengthToView(size_.height)};
}

bool CDrawText::ReadData(foundation::ByteReader& in)
{
    font_.face = in.Utf16(kFaceUnits);
    // A face that fills all 32 units has no terminator; find then gives npos, and the minimum
    // keeps the whole name.
    font_.face.resize(std::min(font_.face.find(u'\0'), font_.face.size()));
    font_.height = in.I32();
    font_.style = Flags<NoteTextStyle>::FromBits(in.U32());
    // Not used for drawing, but kept so that WriteData puts back the same value.
    spare_ = in.I32();
    rotation_ = in.I32();
    text_ = in.Utf16(in.U32());
    return in.Ok() && IsWithinReach(font_.height);
}

void CDrawText::WriteData(foundation::ByteWriter& out) const
{
    std::u16string face = font_.face;
    // Pads with zeros or cuts, as ReadData expects a field of fixed length.
    face.resize(kFaceUnits);
    out.Utf16(face);
    out.I32(font_.height);
    out.U32(font_.style.ToBits());
    out.I32(spare_);
    out.I32(rotation_);
    out.U32(static_cast<std::uint32_t>(text_.size()));
    out.Utf16(text_);
}

} // namespace orvane::viewer
