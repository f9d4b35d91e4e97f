#include "foundation/xml/xml_node.h"

#include <utility>

namespace orvane::foundation {

XmlNode* FindXmlNode(XmlNode* first, std::string_view name, XmlType type, std::uint32_t name_hash)
{
    if (type == 0 && name.empty())
        return nullptr;
    if (name_hash == 0 || name.empty())
        name_hash = HashStringNoCaseA(name);

    for (XmlNode& node : XmlSiblings(first)) {
        if (node.name_hash != name_hash)
            continue;
        if (type == 0 ? node.name == name : node.type == type && EqualsNoCaseA(node.name, name))
            return &node;
    }
    return nullptr;
}

void FreeXmlSubtree(XmlNode* first)
{
    for (XmlNode& node : XmlSiblings(first)) {
        if (node.shared)
            continue;
        FreeXmlSubtree(node.first_child);
        delete std::exchange(node.object, nullptr);
    }
}

} // namespace orvane::foundation
