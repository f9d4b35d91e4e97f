#include "foundation/xml/xml_document.h"

namespace orvane::foundation {
namespace {

void Append(XmlNode*& first, XmlNode* node)
{
    XmlNode** link = &first;
    while (*link)
        link = &(*link)->next_sibling;
    *link = node;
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
    if (parent)
        Append(type == kXmlAttribute ? parent->first_attribute : parent->first_child, node);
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
