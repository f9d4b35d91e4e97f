/*
 * Reads the attributes of colour, pen, fill and effect elements, and paints borders and fills from
 * them. A fill looks at its own names first and passes the rest to the colour base, whose false
 * means that the name is unknown. Painting reads the masked colour through `GetColor`. `SetColor`
 * overwrites that colour too, so a mask has to be applied after the attributes are in.
 */
#include "skin/style/resource_styles.h"

#include "platform/graphics/drawing.h"
#include "skin/paint/canvas.h"
#include "skin/style/attributes.h"
#include "skin/style/image_style.h"

namespace orvane::skin {

void CColorStyle::CopyFrom(const CSkinStyle& source)
{
    const auto& other = static_cast<const CColorStyle&>(source);
    color_ = other.color_;
    effective_color_ = other.effective_color_;
    opacity_ = other.opacity_;
}

bool CColorStyle::SetAttribute(std::string_view name, std::string_view value)
{
    // Opacity comes in percent and is kept as 0 to 255, rounded down: "50" gives 50 * 255 / 100 =
    // 127, and "150" is clamped to 100 and gives 255.
    if (name == "color")
        SetColor(ParseColor(value));
    else if (name == "opacity")
        opacity_ = std::clamp(ParseNumber(value), 0, 100) * 255 / 100;
    else
        return false;
    return true;
}

void CColorStyle::ApplyColorMask(ColorRef mask)
{
    // An opacity that was not given compares as less than 0, so such a colour stays unmasked. The
    // mix starts from `color_`, not from the last result, so a second mask replaces the first. A
    // missing colour counts as black and gets a value here.
    if (opacity_ > 0)
        effective_color_ = MixColors(mask, color_.value_or(Rgb(0, 0, 0)), *opacity_);
}

void CPenStyle::DrawBorder(CCanvas& canvas, const Rect& rect) const
{
    if (const auto color = GetColor())
        canvas.DrawFrame(rect, *color);
}

void CPenStyle::DrawBorder(platform::DeviceContext& dc, const Rect& rect) const
{
    const platform::SavedDC saved(dc);
    dc.SelectPen(GetPen());
    dc.SelectBrush(platform::kNullBrush);
    if (rect.Height() == 0)
        platform::DrawLine(dc, rect.TopLeft(), {rect.right, rect.top});
    else
        platform::Rectangle(dc, rect);
}

void CFillStyle::CopyFrom(const CSkinStyle& source)
{
    CColorStyle::CopyFrom(source);
    const auto& other = static_cast<const CFillStyle&>(source);
    gradient_ = other.gradient_;
    gradient_type_ = other.gradient_type_;
}

bool CFillStyle::SetAttribute(std::string_view name, std::string_view value)
{
    if (name == "gradient")
        gradient_ = ParseColor(value);
    else if (name == "gradienttype")
        gradient_type_ = ParseNumber(value);
    else
        return CColorStyle::SetAttribute(name, value);
    return true;
}

void CFillStyle::ApplyColorMask(ColorRef mask)
{
    CColorStyle::ApplyColorMask(mask);
    if (gradient_ && GetOpacity() > 0)
        gradient_ = MixColors(mask, *gradient_, *GetOpacity());
}

CImageStyle* CFillStyle::GetImageStyle() const
{
    return FindChildStyle<CImageStyle>({}, SkinElementType::Image);
}

bool CFillStyle::FillRect(CCanvas& canvas, const Rect& rect, std::optional<Rect> clip) const
{
    // An image child decides alone: when none of its images load, the answer is false even if the
    // fill has a colour.
    if (CImageStyle* image = GetImageStyle()) {
        if (!image->LoadImages().Any())
            return false;
        const ClipScope within(canvas, clip.value_or(rect));
        image->DrawDefault(canvas, rect);
        return true;
    }

    const auto color = GetColor();
    if (!color)
        return false;
    const ClipScope within(canvas, clip.value_or(rect));
    // The flat fill also steps in when the canvas refuses the gradient.
    if (!gradient_ || !canvas.FillGradient(rect, *color, *gradient_, gradient_type_))
        canvas.FillAlpha(rect, *color, GetOpacity().value_or(0));
    return true;
}

void CEffectStyle::CopyFrom(const CSkinStyle& source)
{
    const auto& other = static_cast<const CEffectStyle&>(source);
    effect_type_ = other.effect_type_;
    delay_ = other.delay_;
}

bool CEffectStyle::SetAttribute(std::string_view name, std::string_view value)
{
    if (name == "type")
        effect_type_ = ParseNumber(value);
    else if (name == "delay")
        delay_ = ParseNumber(value);
    else
        return false;
    return true;
}

} // namespace orvane::skin
