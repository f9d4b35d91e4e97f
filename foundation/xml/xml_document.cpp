#include "foundation/xml/xml_document.h"

namespace orvane::foundation {
namespace {

void Append(XmlNode*& first, XmlNode*& last, XmlNode* node)
{
    (last ? last->next_sibling : first) = node;
    last = node;
}

} // namespace

CXmlDocument::~CXmlDocument()
{
    Clear();
}

XmlNode* CXmlDocument::CreateNode(XmlNode* parent, std::string_view name, XmlType type)
{
    auto* node = pool_.New<XmlNode>();
    if (!node)
        return nullptr;
    node->type = type;
    node->parent = parent;
    SetNodeName(*node, name);
    if (parent && type == kXmlAttribute)
        Append(parent->first_attribute, parent->last_attribute, node);
    else if (parent)
        Append(parent->first_child, parent->last_child, node);
    return node;
}

void CXmlDocument::SetNodeName(XmlNode& node, std::string_view name)
{
    node.name = CopyString(name);
    node.name_hash = HashStringNoCaseA(node.name);
}

std::string_view CXmlDocument::CopyString(std::string_view text)
{
    const char* copy = text.empty() ? nullptr : pool_.StrDup(text);
    return copy ? std::string_view(copy, text.size()) : std::string_view("");
}

void CXmlDocument::Clear()
{
    FreeXmlSubtree(std::exchange(root_, nullptr));
    pool_.Reset();
}

} // namespace orvane::foundation
