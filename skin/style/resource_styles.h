#pragma once

#include "platform/graphics/text.h"
#include "skin/style/skin_style.h"

#include <optional>
#include <string>

// The styles of the elements that controls paint with.

namespace orvane::skin {

class CCanvas;
class CImageStyle;

/// The "color" element, and the base of all that have a colour.
class CColorStyle : public CSkinStyle {
public:
    void CopyFrom(const CSkinStyle& source) override;
    bool SetAttribute(std::string_view name, std::string_view value) override;

    /// The colour to paint with: after the skin's colour mask.
    std::optional<ColorRef> GetColor() const { return effective_color_; }
    void SetColor(std::optional<ColorRef> color) { color_ = effective_color_ = color; }
    /// 0 to 255.
    std::optional<int> GetOpacity() const { return opacity_; }

    /// Mixes the mask into the colour, as strongly as the opacity says.
    virtual void ApplyColorMask(ColorRef mask);

private:
    std::optional<ColorRef> color_;
    std::optional<ColorRef> effective_color_;
    std::optional<int> opacity_;
};

/// The "pen" element.
class CPenStyle : public CColorStyle {
public:
    platform::Pen GetPen() const { return {GetColor()}; }

    /// A frame of one pixel; a line for a rect without height.
    void DrawBorder(CCanvas& canvas, const Rect& rect) const;
    void DrawBorder(platform::DeviceContext& dc, const Rect& rect) const;
};

/// The "fill" element: a colour, a gradient, or an "image" child.
class CFillStyle : public CColorStyle {
public:
    void CopyFrom(const CSkinStyle& source) override;
    bool SetAttribute(std::string_view name, std::string_view value) override;
    void ApplyColorMask(ColorRef mask) override;

    CImageStyle* GetImageStyle() const;
    bool IsDrawable() const { return GetColor() || GetImageStyle(); }
    /// The null brush for a fill without a colour.
    platform::Brush GetBrush() const { return {GetColor()}; }

    /// False when the fill has nothing to draw.
    bool FillRect(CCanvas& canvas, const Rect& rect, std::optional<Rect> clip = {}) const;

private:
    std::optional<ColorRef> gradient_;
    int gradient_type_ = 0;
};

/// Beside the `DT_` bits: shrink the font until the text fits, and then cut off its start.
inline constexpr platform::TextFormat kTextShrinkToFit = 0x10000000;

/// The "font" element: a font with its colour and the layout of its text.
class CFontStyle : public CColorStyle {
public:
    void CopyFrom(const CSkinStyle& source) override;
    bool SetAttribute(std::string_view name, std::string_view value) override;

    platform::Font GetFont() const;
    /// Without a size, or with a negative one, a control may choose it.
    bool HasAutomaticSize() const { return size_.value_or(-1) < 0; }
    platform::Font MakeFont(int size) const;
    platform::TextFormat GetTextStyle() const { return text_style_; }
    void SetTextStyle(platform::TextFormat style) { text_style_ = style; }

    /// Selects the font and, when there is one, the colour. Answers the font before.
    platform::Font Select(platform::DeviceContext& dc) const;

    /// Draws with the text style plus `extra`, in `color` when that is given, and leaves the context as it
    /// was. Answers the text's height, and 0 for an empty text. With `DT_CALCRECT` it only measures.
    int DrawStyledText(platform::DeviceContext& dc, std::u16string_view text, Rect& rect,
                       platform::TextFormat extra = 0, std::optional<ColorRef> color = {}) const;
    int DrawStyledText(platform::DeviceContext& dc, std::u16string_view text, const Rect& rect,
                       platform::TextFormat extra = 0, std::optional<ColorRef> color = {}) const;

private:
    int GetSize() const;
    bool ShrinkToFit(platform::DeviceContext& dc, std::u16string_view text, const Rect& rect,
                     platform::TextFormat format) const;

    std::optional<ColorRef> shadow_;
    std::u16string face_;
    std::optional<int> size_;
    int weight_ = platform::FW_NORMAL;
    std::uint8_t quality_ = 0;
    platform::TextFormat text_style_ = 0;
    mutable std::optional<platform::Font> font_;
};

/// The "effect" element.
class CEffectStyle : public CSkinStyle {
public:
    void CopyFrom(const CSkinStyle& source) override;
    bool SetAttribute(std::string_view name, std::string_view value) override;

    int GetEffectType() const { return effect_type_; }
    int GetDelay() const { return delay_; }

private:
    int effect_type_ = 0;
    int delay_ = 30;
};

} // namespace orvane::skin
