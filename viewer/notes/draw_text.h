#pragma once

#include "platform/base/flags.h"
#include "platform/graphics/font.h"
#include "viewer/notes/draw_object.h"

#include <string>

namespace orvane::viewer {

enum class NoteTextStyle : std::uint32_t { Bold = 0x1, Italic = 0x2, Underline = 0x4, ClearType = 0x8 };

struct NoteFont {
    static constexpr int kDefaultHeight = 16;

    std::u16string face = u"Tahoma";
    /// Of a line when positive, of the em when negative; 0 stands for `kDefaultHeight`.
    int height = 0;
    Flags<NoteTextStyle> style{NoteTextStyle::Bold, NoteTextStyle::ClearType};
};

/// Words on a picture. The position is where the first line begins, and the point that the text is turned
/// about; the size is that of the text before it is turned.
class CDrawText final : public CDrawObj {
public:
    CDrawText();

    const std::u16string& GetText() const { return text_; }
    const NoteFont& GetFont() const { return font_; }
    /// Degrees counter-clockwise. Only quarter turns show.
    int GetRotation() const { return rotation_; }

    /// Also gives the note its size.
    void SetText(std::u16string text, NoteFont font, int rotation);

    Rect GetBounds() const override;
    void Draw(platform::DeviceContext& dc, const NotesTransform& transform) const override;
    void ApplyTransform(const NotesTransform& transform) override;
    bool ReadData(foundation::ByteReader& in) override;
    void WriteData(foundation::ByteWriter& out) const override;

private:
    int GetHeight() const { return font_.height != 0 ? font_.height : NoteFont::kDefaultHeight; }
    int GetRotationIn(const NotesTransform& transform) const;
    platform::Font CreateFont(int height) const;

    NoteFont font_;
    std::int32_t spare_ = 0;
    int rotation_ = 0;
    std::u16string text_;
};

} // namespace orvane::viewer
