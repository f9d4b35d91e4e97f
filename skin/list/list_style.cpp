/*
 * Answers which fill, font or colour a list uses for an element, from the children of its skin
 * element or else from the system. A query first swaps the element for its selected counterpart
 * according to the highlight, then looks up the child by type and name. Lookups are remembered,
 * absent children included, and nothing here resets them, so the children should be in place
 * before the first query. Attributes fill the geometry and the mode, which the list view reads
 * when it takes on the style.
 */
#include "skin/list/list_style.h"

#include "platform/text/case.h"
#include "platform/window/metrics.h"
#include "skin/controls/button.h"
#include "skin/paint/canvas.h"
#include "skin/style/attributes.h"
#include "skin/style/resource_styles.h"

namespace orvane::skin {

using namespace platform;

namespace {

struct ElementName {
    SkinElementType type;
    std::string_view name;
};

/// In the order of `ListElement`.
constexpr ElementName kElementNames[] = {
    {SkinElementType::Font, ""},          {SkinElementType::Font, "FocusedText"},
    {SkinElementType::Font, "Title"},     {SkinElementType::Font, "FocusedTitle"},
    {SkinElementType::Fill, ""},          {SkinElementType::Fill, "OutArea"},
    {SkinElementType::Fill, "Row"},       {SkinElementType::Fill, "Selected"},
    {SkinElementType::Fill, "Unfocused"}, {SkinElementType::Fill, "Stripped"},
    {SkinElementType::Color, "RowLine"},  {SkinElementType::Color, "StrippedLine"},
};

// The enumerator is the index and is not checked, so a new element needs its entry at the same
// place in the table.
const ElementName& NameOf(ListElement element)
{
    return kElementNames[static_cast<int>(element)];
}

// Row and Stripped share their selected forms, so a selected row looks the same on either stripe.
// Fonts change only for Focused: a title in a list without the focus stays Title.
ListElement Highlighted(ListElement element, ListHighlight highlight)
{
    const bool is_row = element == ListElement::Row || element == ListElement::Stripped;
    if (highlight == ListHighlight::Unfocused && is_row)
        return ListElement::Unfocused;
    if (highlight != ListHighlight::Focused)
        return element;
    if (element == ListElement::Text)
        return ListElement::FocusedText;
    if (element == ListElement::Title)
        return ListElement::FocusedTitle;
    return is_row ? ListElement::Selected : element;
}

// Takes each channel to four fifths. Multiplying first keeps the precision: 244 gives 976 / 5 =
// 195, while dividing first would give 192.
ColorRef Darkened(ColorRef color)
{
    return Rgb(RedOf(color) * 4 / 5, GreenOf(color) * 4 / 5, BlueOf(color) * 4 / 5);
}

Font MakeTitleFont()
{
    LogFont font = GetSystemFont().GetLogFont();
    font.weight = FW_BOLD;
    // A LOGFONT height may be negative, for the character height, or positive, for the cell
    // height. The step goes away from zero in both cases, so with a unit of 1 a height of -12
    // becomes -13 and the font grows.
    font.height += font.height < 0 ? -BorderUnits(1) : BorderUnits(1);
    return CreateFontIndirect(font);
}

} // namespace

// The source must be a CListStyle, as the cast is unchecked. The remembered lookups are not
// copied, because they point to the children of the other style.
void CListStyle::CopyFrom(const CSkinStyle& source)
{
    const auto& other = static_cast<const CListStyle&>(source);
    geometry_ = other.geometry_;
    mode_ = other.mode_;
}

// False means only that the name is unknown here. Negative lengths become 0, and any mode other
// than "icons" gives a list.
bool CListStyle::SetAttribute(std::string_view name, std::string_view value)
{
    const Keyword<PositionSpec*> rects[] = {
        {&geometry_.item, "itemRect"}, {&geometry_.image, "imageRect"}, {&geometry_.text, "textRect"}};
    const Keyword<int*> lengths[] = {{&geometry_.header_height, "headerHeight"},
                                     {&geometry_.margin.x, "marginX"},
                                     {&geometry_.margin.y, "marginY"}};

    if (const auto rect = LookupKeyword(name, rects))
        ParseRect(value, **rect, GetSkinScale());
    else if (const auto length = LookupKeyword(name, lengths))
        **length = std::max(ParseLength(value), 0);
    else if (EqualsNoCase(name, "mode"))
        mode_ = EqualsNoCase(value, "icons") ? ListMode::Icons : ListMode::List;
    else
        return false;
    return true;
}

CColorStyle* CListStyle::FindElement(ListElement element) const
{
    // An empty optional means not looked up yet, while one holding null means the skin has no such
    // child. This keeps a missing element from being searched for at every paint.
    std::optional<CColorStyle*>& cached = elements_[static_cast<std::size_t>(element)];
    if (!cached)
        cached = FindChildStyle<CColorStyle>(NameOf(element).name, NameOf(element).type);
    return *cached;
}

// Only the focused fonts fall back to their plain form. A missing Selected or Unfocused fill
// yields null, so that the caller can choose a substitute.
CColorStyle* CListStyle::GetElement(ListElement element, ListHighlight highlight) const
{
    element = Highlighted(element, highlight);
    if (CColorStyle* style = FindElement(element))
        return style;
    if (element == ListElement::FocusedText)
        return FindElement(ListElement::Text);
    return element == ListElement::FocusedTitle ? FindElement(ListElement::Title) : nullptr;
}

std::optional<ColorRef> CListStyle::GetColor(ListElement element, ListHighlight highlight) const
{
    if (const CColorStyle* style = GetElement(element, highlight))
        return style->GetColor();
    // A style with a skin node gets no system colour for an element the skin leaves out; the
    // caller sees nullopt and draws nothing or uses its own default.
    return GetNode() ? std::nullopt : GetDefaultColor(element, highlight);
}

// Receives the element as the caller named it, before the highlight is applied, so a selected row
// arrives as Row with a highlight and not as Selected. Elements without a default, such as the
// lines and stripes, give nullopt.
std::optional<ColorRef> CListStyle::GetDefaultColor(ListElement element, ListHighlight highlight) const
{
    if (element == ListElement::Text && mode_ == ListMode::List)
        return Rgb(0x5A, 0x5A, 0x5A);
    if (NameOf(element).type == SkinElementType::Font)
        return GetSysColor(highlight == ListHighlight::Focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    if (element == ListElement::Background)
        return GetSysColor(COLOR_WINDOW);
    if (element == ListElement::Row && highlight == ListHighlight::Focused)
        return GetSysColor(COLOR_HIGHLIGHT);
    if (element == ListElement::Row && highlight == ListHighlight::Unfocused)
        return Darkened(GetSysColor(COLOR_BTNFACE));
    return std::nullopt;
}

// The cast fails both for a missing child and for one that is no font. Title then gets a bold
// system font, made on first use and kept; a focused title gets it too, since element still reads
// Title.
Font CListStyle::GetFont(ListElement element, ListHighlight highlight) const
{
    if (const auto* font = dynamic_cast<const CFontStyle*>(GetElement(element, highlight)))
        return font->GetFont();
    if (element != ListElement::Title)
        return GetSystemFont();
    if (!default_title_font_)
        default_title_font_ = MakeTitleFont();
    return *default_title_font_;
}

Brush CListStyle::GetBrush(ListElement element, ListHighlight highlight) const
{
    return {GetColor(element, highlight)};
}

// System default colours do not count, so a style made by code has no fills in this sense and
// never shows stripes.
bool CListStyle::HasFill(ListElement element) const
{
    const auto* fill = dynamic_cast<const CFillStyle*>(GetElement(element));
    return fill && fill->IsDrawable();
}

CButtonStyle* CListStyle::GetCheckBoxStyle() const
{
    return FindChildStyle<CButtonStyle>("checkbox", SkinElementType::Button);
}

void CListStyle::FillElement(ListElement element, CCanvas& canvas, const Rect& rect, const Rect& clip,
                             ListHighlight highlight) const
{
    // A fill style gets the whole rect along with the clip, whereas a plain colour needs only
    // their intersection. With neither, nothing is painted.
    if (const auto* fill = dynamic_cast<const CFillStyle*>(GetElement(element, highlight)))
        fill->FillRect(canvas, rect, clip);
    else if (const std::optional<ColorRef> color = GetColor(element, highlight))
        canvas.FillAlpha(rect.Intersection(clip), *color);
}

void CListStyle::DrawLine(ListElement element, CCanvas& canvas, const Rect& rect) const
{
    if (const std::optional<ColorRef> color = GetColor(element))
        canvas.DrawFrame(rect, *color);
}

} // namespace orvane::skin
