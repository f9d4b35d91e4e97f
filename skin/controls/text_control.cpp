#include "skin/controls/text_control.h"

#include "skin/paint/canvas.h"

namespace orvane::skin {

void CTextStyle::CopyFrom(const CSkinStyle& source)
{
    CControlStyle::CopyFrom(source);
    font_.CopyFrom(static_cast<const CTextStyle&>(source).font_);
}

bool CTextStyle::SetAttribute(std::string_view name, std::string_view value)
{
    return CControlStyle::SetAttribute(name, value) || font_.SetAttribute(name, value);
}

void CTextStyle::FillBackground(CCanvas& canvas, const Rect& rect, const Rect& clip) const
{
    if (const CFillStyle* fill = GetFillStyle())
        fill->FillRect(canvas, rect, clip);
}

void CTextStyle::DrawText(CCanvas& canvas, const Rect& rect, std::u16string_view text, ControlFlags state,
                          const CFontStyle* font, platform::TextFormat extra) const
{
    const CColorStyle* const disabled = state.Has(CTRLF_DISABLED) ? GetColorStyle("disabled") : nullptr;
    (font ? *font : font_)
        .DrawStyledText(canvas.GetDC(), text, rect, extra | platform::DT_NOPREFIX,
                        disabled ? disabled->GetColor() : std::nullopt);
}

CTextCtrl::CTextCtrl(const Rect& rect, int id, std::u16string_view text) : CControl(rect, id), text_(text) {}

void CTextCtrl::SetText(std::u16string_view text)
{
    if (text == text_)
        return;
    text_ = text;
    Invalidate();
}

CFontStyle* CTextCtrl::GetFont() const
{
    auto* const style = GetStyleAs<CTextStyle>();
    return font_ || !style ? font_ : &style->GetFont();
}

void CTextCtrl::SetFont(CFontStyle* font)
{
    if (std::exchange(font_, font) != font)
        Invalidate();
}

void CTextCtrl::Paint(CCanvas& canvas, const Rect& clip)
{
    if (const auto* style = GetStyleAs<CTextStyle>()) {
        style->FillBackground(canvas, rect_, clip);
        style->DrawText(canvas, rect_, text_, flags_, font_);
    }
    PaintChildren(canvas, clip);
}

} // namespace orvane::skin
