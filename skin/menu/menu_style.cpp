/*
 * Reads and copies the attributes of a menu element and finds the child styles for its rows and
 * its header.
 */
#include "skin/menu/menu_style.h"

#include "platform/window/metrics.h"
#include "skin/controls/box_style.h"
#include "skin/style/attributes.h"

namespace orvane::skin {

using platform::BorderUnits;

namespace {
constexpr int kDefaultMarginUnits = 10;
}

CMenuStyle::Metrics::Metrics()
    : margin{BorderUnits(kDefaultMarginUnits), BorderUnits(kDefaultMarginUnits)}, border(BorderUnits())
{
}

void CMenuStyle::CopyFrom(const CSkinStyle& source)
{
    CControlStyle::CopyFrom(source);
    // The cast is unchecked, so the source must be a CMenuStyle as well.
    metrics_ = static_cast<const CMenuStyle&>(source).metrics_;
}

// A name known here answers true even if its value is unusable: margins without a pair of numbers
// keep their former value.
bool CMenuStyle::SetAttribute(std::string_view name, std::string_view value)
{
    if (name == "border") {
        metrics_.border = ParseLength(value);
    } else if (name == "opacity") {
        // Multiplying first keeps the integer division exact enough: 50 becomes 128.
        metrics_.opacity = ParseNumber(value) * 256 / 100;
    } else if (name == "margins") {
        if (const auto pair = ParseNumberPair(value))
            metrics_.margin = {pair->first * GetSkinScale(), pair->second * GetSkinScale()};
    } else if (name == "columns") {
        // The layout divides by the number of columns, so it must never be 0.
        metrics_.columns = std::max(ParseNumber(value), 1);
    } else if (name == "round") {
        metrics_.round = ParseNumber(value);
    } else if (name == "rowheight") {
        metrics_.row_height = ParseLength(value);
    } else {
        return CControlStyle::SetAttribute(name, value);
    }
    return true;
}

CBoxStyle* CMenuStyle::GetRowStyle() const
{
    return FindChildStyle<CBoxStyle>({}, SkinElementType::BoxCtrl);
}

CControlStyle* CMenuStyle::GetHeaderStyle() const
{
    // The first match wins, and case does not matter.
    for (const foundation::XmlNode& child : GetChildElements()) {
        if (foundation::EqualsNoCaseA(child.name, "header"))
            return GetElementStyle<CControlStyle>(child);
    }
    return nullptr;
}

} // namespace orvane::skin
