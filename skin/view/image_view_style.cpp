/*
 * Copies an image view's style and reads its own three attributes from text, leaving every other
 * name to the base class.
 */
#include "skin/view/image_view_style.h"

#include "skin/style/attributes.h"

namespace orvane::skin {

void CImageViewStyle::CopyFrom(const CSkinStyle& source)
{
    CControlStyle::CopyFrom(source);
    // The cast is unchecked, so the source must itself be a CImageViewStyle.
    const auto& other = static_cast<const CImageViewStyle&>(source);
    tracker_ = other.tracker_;
    tracker_color_ = other.tracker_color_;
    opacity_ = other.opacity_;
}

bool CImageViewStyle::SetAttribute(std::string_view name, std::string_view value)
{
    // An opacity is written in percent and kept in 256ths: 50 becomes 50 * 256 / 100 = 128.
    if (name == "tracker")
        ParseRect(value, tracker_, GetSkinScale());
    else if (name == "trackercol")
        tracker_color_ = ParseColor(value);
    else if (name == "opacity")
        opacity_ = ParseNumber(value) * 256 / 100;
    else
        return CControlStyle::SetAttribute(name, value);
    return true;
}

} // namespace orvane::skin
