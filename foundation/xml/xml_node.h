#pragma once

#include "foundation/text/string_hash.h"

namespace orvane::foundation {

struct XmlNode;

/// What kind of element a node is. The document's subclass gives out the codes; 0 is "no type".
using XmlType = std::uint32_t;

inline constexpr XmlType kXmlPlainElement = 0xFFFFE; ///< An element that the subclass did not take.
inline constexpr XmlType kXmlAttribute = 0xFFFFD;

/// The base of what a document's subclass attaches to nodes.
class CXmlObject {
public:
    virtual ~CXmlObject() = default;

    XmlNode* GetNode() const { return node_; }
    void SetNode(XmlNode* node) { node_ = node; }

private:
    XmlNode* node_ = nullptr;
};

/// An element or attribute. It lives in its document's pool, as do its name and value, which have
/// terminators.
struct XmlNode {
    XmlType type = 0;
    bool marked = false;   ///< For the subclass, while the element is being read.
    bool shared = false;   ///< The children and the object belong to another node.
    std::string_view name; ///< Empty: none.
    std::uint32_t name_hash = 0;
    std::string_view value; ///< Of an attribute node.
    void* user = nullptr;   ///< For the subclass.
    XmlNode* parent = nullptr;
    XmlNode* first_child = nullptr;
    XmlNode* next_sibling = nullptr;
    XmlNode* first_attribute = nullptr;
    /// The ends of the two lists, so that a node is appended at once however many came before it. Lists grow
    /// only through `CXmlDocument::CreateNode`.
    XmlNode* last_child = nullptr;
    XmlNode* last_attribute = nullptr;
    CXmlObject* object = nullptr; ///< Made with `new`; the document deletes it unless the node is shared.
};

/// A node and the siblings after it, for a range-based `for`.
class XmlSiblings {
public:
    explicit XmlSiblings(XmlNode* first) : node_(first) {}

    XmlSiblings begin() const { return *this; }
    XmlSiblings end() const { return XmlSiblings(nullptr); }
    XmlNode& operator*() const { return *node_; }
    void operator++() { node_ = node_->next_sibling; }
    friend bool operator==(const XmlSiblings&, const XmlSiblings&) = default;

private:
    XmlNode* node_;
};

inline XmlSiblings ChildrenOf(const XmlNode& node)
{
    return XmlSiblings(node.first_child);
}

/// The first match among a node and the siblings after it, or null. With a type, the name is compared without
/// regard to case, and an empty one finds a node without a name. Without a type, the name must match exactly.
/// A caller that has the name's `HashStringNoCaseA` may pass it.
XmlNode* FindXmlNode(XmlNode* first, std::string_view name, XmlType type = 0, std::uint32_t name_hash = 0);

/// The same for a subclass's own enum of types.
template <typename Type>
requires std::is_enum_v<Type> XmlNode* FindXmlNode(XmlNode* first, std::string_view name, Type type,
                                                   std::uint32_t name_hash = 0)
{
    return FindXmlNode(first, name, static_cast<XmlType>(type), name_hash);
}

/// Deletes the objects of a node, of the siblings after it and of all their descendants, except shared ones.
void FreeXmlSubtree(XmlNode* first);

} // namespace orvane::foundation
