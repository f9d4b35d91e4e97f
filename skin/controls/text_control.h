#pragma once

#include "skin/control/control.h"
#include "skin/style/control_style.h"
#include "skin/style/resource_styles.h"

#include <string>

namespace orvane::skin {

/// The "text" element: a control that also takes the attributes of a "font".
class CTextStyle : public CControlStyle {
public:
    void CopyFrom(const CSkinStyle& source) override;
    bool SetAttribute(std::string_view name, std::string_view value) override;

    CFontStyle& GetFont() { return font_; }
    const CFontStyle& GetFont() const { return font_; }

    /// With the "fill" child, if there is one.
    void FillBackground(CCanvas& canvas, const Rect& rect, const Rect& clip) const;
    /// In `font`, or else in the style's own; while `state` is disabled, in the "color" child named
    /// "disabled".
    void DrawText(CCanvas& canvas, const Rect& rect, std::u16string_view text, ControlFlags state,
                  const CFontStyle* font = nullptr, platform::TextFormat extra = 0) const;

private:
    CFontStyle font_;
};

/// A label.
class CTextCtrl : public CControl {
public:
    explicit CTextCtrl(const Rect& rect = {}, int id = 0, std::u16string_view text = {});

    const std::u16string& GetText() const { return text_; }
    /// Repaints only when the text is a different one.
    void SetText(std::u16string_view text);

    /// The font set here, or else that of the style; null without either.
    CFontStyle* GetFont() const;
    /// The font stays the caller's. Null goes back to the style's.
    void SetFont(CFontStyle* font);

    void Paint(CCanvas& canvas, const Rect& clip) override;

private:
    CFontStyle* font_ = nullptr;
    std::u16string text_;
};

} // namespace orvane::skin
