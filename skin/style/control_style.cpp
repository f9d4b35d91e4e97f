/*
 * Turns a control's attributes into position values, flags and a background opacity. SetAttribute
 * passes position names on to SetPosition, which files the values under one of four orientations
 * in positions_. GetPosition merges those sets only when asked, so one orientation's attributes
 * may be read before or after another's. Style words change, in place, the flags that the
 * constructor or CopyFrom put there.
 */
#include "skin/style/control_style.h"

#include "skin/style/attributes.h"
#include "skin/style/image_style.h"
#include "skin/style/resource_styles.h"

namespace orvane::skin {

namespace {

/// An attribute that sets some of a position's four values. A suffix on its name picks the orientation.
struct PositionAttribute {
    std::string_view stem;
    std::size_t first;
    std::size_t count;
};

// One stem may begin another, so a stem counts only when a known suffix follows: "posxl" fails on
// "pos", which leaves "xl", and matches "posx", which leaves "l" for landscape.
constexpr PositionAttribute kPositionAttributes[] = {
    {"rect", PositionSpec::kX, 4},       {"pos", PositionSpec::kX, 2},
    {"posx", PositionSpec::kX, 1},       {"posy", PositionSpec::kY, 1},
    {"size", PositionSpec::kWidth, 2},   {"sizex", PositionSpec::kWidth, 1},
    {"sizey", PositionSpec::kHeight, 1},
};

constexpr Keyword<Orientation> kOrientationSuffixes[] = {
    {Orientation::Portrait, ""},
    {Orientation::Landscape, "l"},
    {Orientation::Wide, "w"},
    {Orientation::Square, "s"},
};

constexpr Keyword<ControlFlags> kFlagWords[] = {
    {CTRLF_TOUCH_H | CTRLF_TOUCH_V, "touch"},
    {CTRLF_TOUCH_H, "touchh"},
    {CTRLF_TOUCH_V, "touchv"},
    {CTRLF_CHECK, "check"},
};

} // namespace

void CControlStyle::CopyFrom(const CSkinStyle& source)
{
    const auto& other = static_cast<const CControlStyle&>(source);
    positions_ = other.positions_;
    background_opacity_ = other.background_opacity_;
    flags_ = other.flags_;
}

bool CControlStyle::SetAttribute(std::string_view name, std::string_view value)
{
    if (name == "style") {
        SetStyleWords(value);
        return false;
    }
    if (name == "bkgopacity") {
        // Percent to 256ths, rounded toward zero: 50 gives 128 and 33 gives 84. The limit on
        // parsed numbers keeps the product within an int.
        background_opacity_ = ParseNumber(value) * 256 / 100;
        return true;
    }
    // Descriptions may have it, but nothing draws a shadow.
    if (name == "shadowrect")
        return true;
    return SetPosition(name, value);
}

bool CControlStyle::SetPosition(std::string_view name, std::string_view value)
{
    for (const auto& [stem, first, count] : kPositionAttributes) {
        if (!name.starts_with(stem))
            continue;
        const auto orientation = LookupKeyword(name.substr(stem.size()), kOrientationSuffixes);
        if (!orientation)
            continue;

        PositionSpec& position = positions_[static_cast<std::size_t>(*orientation)];
        // "size" hands over just the values at 2 and 3. Too few items make the answer false here,
        // whereas a short "rect" still counts as read, with the whole parent as its position.
        if (count < position.values.size())
            return ParsePositionList(value, GetSkinScale(), std::span(position.values).subspan(first, count));
        ParseRect(value, position, GetSkinScale());
        return true;
    }
    return false;
}

void CControlStyle::SetStyleWords(std::string_view words)
{
    // Words apply from left to right on top of the flags already there; an unknown word adds none.
    for (const std::string_view word : SplitList(words)) {
        if (foundation::EqualsNoCaseA(word, "hide"))
            flags_.Clear(CTRLF_VISIBLE);
        else
            flags_.Set(LookupKeyword(word, kFlagWords).value_or(ControlFlags()));
    }
}

PositionSpec CControlStyle::GetPosition(Orientation orientation) const
{
    PositionSpec position;
    // The recursion runs from wide to landscape to portrait and ends there, so all four values are
    // set before an orientation's own are laid over them.
    if (orientation == Orientation::Portrait)
        position.values.fill(PositionValue());
    else
        position =
            GetPosition(orientation == Orientation::Wide ? Orientation::Landscape : Orientation::Portrait);

    const PositionSpec& own = positions_[static_cast<std::size_t>(orientation)];
    // With "rect" 0,0,100,20 and "posyl" 50, landscape gives 0,50,100,20. A list unset by "x" lets
    // the fallback show through.
    for (std::size_t i = 0; i < own.values.size(); ++i) {
        if (own.values[i])
            position.values[i] = own.values[i];
    }
    return position;
}

CFontStyle* CControlStyle::GetFontStyle(std::string_view name) const
{
    return FindChildStyle<CFontStyle>(name, SkinElementType::Font);
}

CFillStyle* CControlStyle::GetFillStyle(std::string_view name) const
{
    return FindChildStyle<CFillStyle>(name, SkinElementType::Fill);
}

CPenStyle* CControlStyle::GetPenStyle(std::string_view name) const
{
    return FindChildStyle<CPenStyle>(name, SkinElementType::Pen);
}

CColorStyle* CControlStyle::GetColorStyle(std::string_view name) const
{
    return FindChildStyle<CColorStyle>(name, SkinElementType::Color);
}

CImageStyle* CControlStyle::GetImageStyle(std::string_view name) const
{
    return FindChildStyle<CImageStyle>(name, SkinElementType::Image);
}

} // namespace orvane::skin
