#pragma once

#include "foundation/xml/xml_node.h"
#include "skin/style/element_type.h"

#include <string_view>

namespace orvane::skin {

inline SkinElementType GetElementType(const foundation::XmlNode& element)
{
    return static_cast<SkinElementType>(element.type);
}

/// The values of one element of the skin description. It belongs to the element's node and lives as long as
/// the skin stays loaded. A style embedded in another has no node, and so no name and no children.
class CSkinStyle : public foundation::CXmlObject {
public:
    CSkinStyle() = default;
    CSkinStyle(const CSkinStyle&) = delete;
    CSkinStyle& operator=(const CSkinStyle&) = delete;

    /// Takes the attribute values of a template or default, which is always of this style's own class.
    virtual void CopyFrom(const CSkinStyle& source) = 0;

    /// The name comes in lower case; the value lasts only for the call. True when the attribute is used up,
    /// so that a subclass need not look at it.
    virtual bool SetAttribute(std::string_view name, std::string_view value) = 0;

    SkinElementType GetType() const { return GetNode() ? GetElementType(*GetNode()) : SkinElementType::None; }
    std::string_view GetName() const { return GetNode() ? GetNode()->name : std::string_view(); }
    foundation::XmlSiblings GetChildElements() const
    {
        return foundation::XmlSiblings(GetNode() ? GetNode()->first_child : nullptr);
    }

    /// The style of the first child of that type and name (empty: without a name), or null. It is a short
    /// walk that compares hashes, cheap enough for every paint.
    template <typename Style = CSkinStyle>
    Style* FindChildStyle(std::string_view name, SkinElementType type) const
    {
        const auto* child = GetNode() ? foundation::FindXmlNode(GetNode()->first_child, name, type) : nullptr;
        return child ? dynamic_cast<Style*>(child->object) : nullptr;
    }
};

/// Null when the element has no style, or one of another class.
template <typename Style = CSkinStyle>
Style* GetElementStyle(const foundation::XmlNode& element)
{
    return dynamic_cast<Style*>(element.object);
}

} // namespace orvane::skin
