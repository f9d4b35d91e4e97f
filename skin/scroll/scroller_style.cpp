/*
 * Holds the measures, colours and fills of the bars, read from the skin, and draws the thumb.
 * `SetAttribute` and `CopyFrom` go through the base class first and then handle the members added
 * here. The letter bar's colours, fills and preview parts are not stored but looked up through
 * `GetElement` on each call, by the name and type of a child element. A part that the skin leaves
 * out comes back empty or null, and callers have to expect that.
 */
#include "skin/scroll/scroller_style.h"

#include "platform/text/case.h"
#include "platform/window/metrics.h"
#include "skin/paint/canvas.h"
#include "skin/style/attributes.h"
#include "skin/style/resource_styles.h"

namespace orvane::skin {

using foundation::XmlNode;
using platform::BorderUnits;

namespace {

// Indexed by the value of `LetterBarElement`, so the order here must match that enumeration.
constexpr std::string_view kElementNames[] = {"LetterBkgnd", "ValLetter", "InvLetter", "SelLetter",
                                              "Selection",   "Scroller",  "SizeMark",  "LetterPreview"};

template <typename Style>
Style* FirstStyleWithin(const XmlNode* element)
{
    // A null element simply has no children, which lets callers pass on a failed lookup untested.
    // Children that yield no such style are skipped.
    for (const XmlNode& child : foundation::XmlSiblings(element ? element->first_child : nullptr)) {
        if (auto* style = GetElementStyle<Style>(child))
            return style;
    }
    return nullptr;
}

} // namespace

// The thumb starts 20 units into a bar of 25 and is 4 thick, which leaves one unit free at the
// outer edge.
CScrollerStyle::CScrollerStyle()
    : scroller_size_(BorderUnits(25)), tracker_size_(BorderUnits(4)), tracker_pos_(BorderUnits(20))
{
}

void CScrollerStyle::CopyFrom(const CSkinStyle& source)
{
    CControlStyle::CopyFrom(source);
    // The cast is unchecked: the source must be a style of this class or one derived from it.
    const auto& other = static_cast<const CScrollerStyle&>(source);
    scroller_size_ = other.scroller_size_;
    tracker_size_ = other.tracker_size_;
    tracker_pos_ = other.tracker_pos_;
}

bool CScrollerStyle::SetAttribute(std::string_view name, std::string_view value)
{
    // A name that the base class accepts never reaches the table below.
    if (CControlStyle::SetAttribute(name, value))
        return true;
    static constexpr Keyword<int CScrollerStyle::*> kLengths[] = {
        {&CScrollerStyle::tracker_pos_, "trackerPos"},
        {&CScrollerStyle::tracker_size_, "trackerSize"},
        {&CScrollerStyle::scroller_size_, "scrollerSize"},
    };
    const auto length = LookupKeyword(name, kLengths);
    // The inner star unwraps the optional, and `->*` applies the member pointer found in it.
    // Negative lengths become 0.
    if (length)
        this->** length = std::max(ParseLength(value), 0);
    return length.has_value();
}

void CScrollerStyle::DrawThumb(CCanvas& canvas, const Rect& thumb, Axis axis) const
{
    const CFillStyle* fill = GetFillStyle("Scroller");
    if (!fill || !fill->GetColor())
        return;
    // The first and the last line are shorter, which rounds the ends.
    const int inset = BorderUnits(1);
    const bool vertical = axis == Axis::Vertical;
    // The thickness comes from the style; across the bar, the thumb's rect only says where to
    // start.
    const Rect bar = Rect::At(thumb.TopLeft(), vertical ? Size{tracker_size_, thumb.Height()}
                                                        : Size{thumb.Width(), tracker_size_});
    const Rect core = vertical ? bar.Inflated(-inset, 0) : bar.Inflated(0, -inset);
    const Size cap = vertical ? Size{core.Width(), 1} : Size{1, core.Height()};
    canvas.FillAlpha(Rect::At(core.TopLeft(), cap), *fill->GetColor());
    canvas.FillAlpha(Rect::At({core.right - cap.width, core.bottom - cap.height}, cap), *fill->GetColor());
    // Leaves out the two lines drawn above, so that no pixel is blended twice. A thumb 4 wide and
    // 100 high, with an inset of 1, gets 98 full lines between two lines of 2 pixels.
    fill->FillRect(canvas, vertical ? bar.Inflated(0, -1) : bar.Inflated(-1, 0));
}

// Has to run before the attributes are read, because it would overwrite a `scrollerSize` taken
// from the skin.
void CLetterBarStyle::InitDefaults(Axis axis)
{
    tracker_size_ = BorderUnits(4);
    scroller_size_ = BorderUnits(axis == Axis::Vertical ? 20 : 10);
    letters_area_ = PositionSpec::FromPixels(0, 0, 0, 0);
}

void CLetterBarStyle::CopyFrom(const CSkinStyle& source)
{
    CScrollerStyle::CopyFrom(source);
    const auto& other = static_cast<const CLetterBarStyle&>(source);
    preview_size_ = other.preview_size_;
    letters_area_ = other.letters_area_;
}

bool CLetterBarStyle::SetAttribute(std::string_view name, std::string_view value)
{
    if (CScrollerStyle::SetAttribute(name, value))
        return true;
    if (platform::EqualsNoCase(name, "previewSize")) {
        const std::optional<NumberPair> size = ParseNumberPair(value);
        // A pair of 40 and 50 at a skin scale of 2 gives 80 by 100. A value that does not parse
        // selects the default size, and the attribute still counts as handled.
        preview_size_ =
            size ? Size{size->first * GetSkinScale(), size->second * GetSkinScale()} : kDefaultPreviewSize;
        return true;
    }
    if (platform::EqualsNoCase(name, "lettersArea")) {
        ParseRect(value, letters_area_, GetSkinScale());
        return true;
    }
    return false;
}

const XmlNode* CLetterBarStyle::GetElement(LetterBarElement element, SkinElementType type) const
{
    for (const XmlNode& child : GetChildElements()) {
        // A child of the right name whose object has another type is passed over, so a colour and
        // a fill may share a name. One without an object is accepted, so its style may turn out
        // null.
        if (platform::EqualsNoCase(child.name, kElementNames[static_cast<int>(element)]) &&
            (GetElementType(child) == type || !child.object))
            return &child;
    }
    return nullptr;
}

std::optional<ColorRef> CLetterBarStyle::GetColor(LetterBarElement element) const
{
    // With a node the skin alone decides, and a missing colour stays missing. The fixed colours
    // below serve only a style that has no node.
    if (GetNode()) {
        const XmlNode* node = GetElement(element, SkinElementType::Color);
        const CColorStyle* color = node ? GetElementStyle<CColorStyle>(*node) : nullptr;
        return color ? color->GetColor() : std::nullopt;
    }
    switch (element) {
    case LetterBarElement::ValLetter:
        return Rgb(0xFF, 0xFF, 0xFF);
    case LetterBarElement::InvLetter:
        return Rgb(0xB4, 0xB4, 0xB4);
    case LetterBarElement::SelLetter:
        return platform::GetSysColor(platform::COLOR_MENUTEXT);
    default:
        return std::nullopt;
    }
}

CFillStyle* CLetterBarStyle::GetFill(LetterBarElement element) const
{
    const XmlNode* node = GetElement(element, SkinElementType::Fill);
    return node ? GetElementStyle<CFillStyle>(*node) : nullptr;
}

CFillStyle* CLetterBarStyle::GetPreviewFill() const
{
    // The fill is a child of the preview element, not the element itself; the first one found is
    // used.
    return FirstStyleWithin<CFillStyle>(
        GetElement(LetterBarElement::LetterPreview, SkinElementType::Control));
}

CFontStyle* CLetterBarStyle::GetPreviewFont() const
{
    // Found in the same way as the fill, so the two may stand in either order within the preview
    // element.
    return FirstStyleWithin<CFontStyle>(
        GetElement(LetterBarElement::LetterPreview, SkinElementType::Control));
}

} // namespace orvane::skin
