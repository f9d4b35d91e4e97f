/*
 * Holds a font's attributes, builds the platform font from them at first use and draws text with
 * it. SetAttribute and CopyFrom drop the cached font, and GetFont makes it anew. DrawStyledText
 * selects font and colour, may shrink the font or cut the text's start until it fits, then draws
 * the shadow and the text. Select has to come before the fitting, which measures with whatever
 * font the context holds.
 */
#include "platform/text/convert.h"
#include "platform/window/metrics.h"
#include "skin/style/attributes.h"
#include "skin/style/resource_styles.h"

namespace orvane::skin {

using namespace platform;

namespace {

constexpr int kDefaultSizeUnits = -10;
constexpr int kSmallestShrunkUnits = 9;
/// Glyphs are cached, so a description must not be able to ask for huge ones.
constexpr int kLargestSize = 512;

constexpr std::u16string_view kEllipsis = u"...";
constexpr std::size_t kCutStep = 5;

// GDI honours DT_BOTTOM and DT_VCENTER only for a single line, so those words bring DT_SINGLELINE
// along. The shrink flag is taken out again before the format reaches DrawText.
constexpr Keyword<TextFormat> kTextStyleWords[] = {
    {DT_RIGHT, "right"},
    {DT_BOTTOM | DT_SINGLELINE, "bottom"},
    {DT_VCENTER | DT_SINGLELINE, "centerv"},
    {DT_CENTER, "centerh"},
    {DT_CENTER | DT_VCENTER | DT_SINGLELINE, "center"},
    {DT_WORDBREAK, "wordbreak"},
    {DT_END_ELLIPSIS | DT_SINGLELINE, "..."},
    {kTextShrinkToFit, "full"},
};

TextFormat ParseTextStyle(std::string_view words)
{
    TextFormat format = 0;
    for (const std::string_view word : SplitList(words))
        format |= LookupKeyword(word, kTextStyleWords).value_or(0);
    return format;
}

bool FitsWidth(DeviceContext& dc, std::u16string_view text, const Rect& rect, TextFormat format)
{
    Rect needed = rect;
    // DT_CALCRECT measures without drawing, and does so on a copy of the rect. The ellipsis flag
    // comes off so that the whole text is measured, not a shortened one.
    DrawText(dc, text, needed, (format & ~DT_END_ELLIPSIS) | DT_CALCRECT);
    return needed.Width() <= rect.Width();
}

/// "..." and as much of the text's end as fits after it; empty when none does.
std::u16string CutStart(DeviceContext& dc, std::u16string_view text, const Rect& rect, TextFormat format)
{
    // With steps of five, a text of 12 is tried with its last 7 and then its last 2 characters. A
    // text of five or fewer is not cut and gives the empty result.
    while (text.size() > kCutStep) {
        text.remove_prefix(Truncate(text, kCutStep).size());
        std::u16string cut = std::u16string(kEllipsis).append(text);
        if (FitsWidth(dc, cut, rect, format))
            return cut;
    }
    return {};
}

} // namespace

void CFontStyle::CopyFrom(const CSkinStyle& source)
{
    CColorStyle::CopyFrom(source);
    const auto& other = static_cast<const CFontStyle&>(source);
    shadow_ = other.shadow_;
    face_ = other.face_;
    size_ = other.size_;
    weight_ = other.weight_;
    quality_ = other.quality_;
    text_style_ = other.text_style_;
    font_.reset();
}

bool CFontStyle::SetAttribute(std::string_view name, std::string_view value)
{
    // The cached font was made from the old values. An attribute that goes on to the base class
    // drops it too, at the cost of a rebuild.
    font_.reset();
    if (name == "fontname")
        face_ = FromAnsi(value);
    else if (name == "size")
        size_ = std::clamp(ParseLength(value), -kLargestSize, kLargestSize);
    else if (name == "weight")
        weight_ = ParseNumber(value);
    else if (name == "quality")
        quality_ = static_cast<std::uint8_t>(ParseNumber(value));
    else if (name == "textstyle")
        text_style_ = ParseTextStyle(value);
    else if (name == "shadow")
        shadow_ = ParseColor(value);
    else
        return CColorStyle::SetAttribute(name, value);
    return true;
}

int CFontStyle::GetSize() const
{
    // The default is in border units and does not pass through the skin scale, unlike a size read
    // by SetAttribute.
    return size_.value_or(BorderUnits(kDefaultSizeUnits));
}

Font CFontStyle::MakeFont(int size) const
{
    // The sign is turned: a positive size becomes a negative height, by which GDI means the
    // character height, while a negative size asks for a cell height.
    return CreateFontIndirect({.height = -size, .weight = weight_, .quality = quality_, .face_name = face_});
}

Font CFontStyle::GetFont() const
{
    if (!font_)
        font_ = MakeFont(GetSize());
    return *font_;
}

Font CFontStyle::Select(DeviceContext& dc) const
{
    if (const auto color = GetColor())
        dc.SetTextColor(*color);
    return dc.SelectFont(GetFont());
}

/// Leaves the last font that it tried in the context.
bool CFontStyle::ShrinkToFit(DeviceContext& dc, std::u16string_view text, const Rect& rect,
                             TextFormat format) const
{
    // With border units of one pixel, a size of 12 is tried at 12, 11, 10 and 9 before giving up.
    // The smaller fonts are made for this call and do not replace the cached one.
    for (int size = GetSize(); !FitsWidth(dc, text, rect, format);) {
        if (size <= BorderUnits(kSmallestShrunkUnits))
            return false;
        size -= BorderUnits();
        dc.SelectFont(MakeFont(size));
    }
    return true;
}

int CFontStyle::DrawStyledText(DeviceContext& dc, std::u16string_view text, Rect& rect, TextFormat extra,
                               std::optional<ColorRef> color) const
{
    const SavedDC saved(dc);
    Select(dc);

    const bool shrink = ((text_style_ | extra) & kTextShrinkToFit) != 0;
    TextFormat format = (text_style_ | extra) & ~kTextShrinkToFit;
    std::u16string cut;
    if (shrink && !ShrinkToFit(dc, text, rect, format)) {
        // What is left begins with the dots, so it is set at the left edge.
        format &= ~(DT_CENTER | DT_RIGHT);
        cut = CutStart(dc, text, rect, format);
        // The view now points into `cut`, which is declared outside this block to outlive the
        // drawing below.
        text = cut;
    }
    if (text.empty())
        return 0;

    // Read before the shadow changes the context's colour. It is the style's own colour if Select
    // set one, otherwise the caller's.
    const ColorRef text_color = color.value_or(dc.GetState().text_color);
    // The shadow lies one pixel up and left and goes first, so that the text covers it. Measuring
    // skips it.
    if (shadow_ && !(format & DT_CALCRECT)) {
        dc.SetTextColor(*shadow_);
        DrawText(dc, text, rect.Offset({-1, -1}), format);
    }
    dc.SetTextColor(text_color);
    return DrawText(dc, text, rect, format);
}

int CFontStyle::DrawStyledText(DeviceContext& dc, std::u16string_view text, const Rect& rect,
                               TextFormat extra, std::optional<ColorRef> color) const
{
    // DrawText may write to the rect when it measures, so the caller's stays untouched.
    Rect copy = rect;
    return DrawStyledText(dc, text, copy, extra, color);
}

} // namespace orvane::skin
