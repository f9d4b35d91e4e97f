#pragma once

#include "foundation/containers/mem_pool.h"
#include "foundation/xml/xml_node.h"

namespace orvane::foundation {

class CStream;

enum XmlEvent {
    XML_BEGIN_ELEMENT = 1,  ///< The parent (null at the top), the tag's name, the text after the tag.
    XML_ATTRIBUTE = 2,      ///< The element, the attribute's name and its value.
    XML_END_ATTRIBUTES = 3, ///< The element, if it had attributes.
    XML_END_ELEMENT = 4,    ///< The element, after its content.
};

/// A tree read from a small subset of XML: elements, attributes in double quotes and comments. Entities are
/// not decoded, and text between tags is ignored. A subclass makes its own objects while the text is read.
class CXmlDocument {
public:
    /// A text with deeper nesting is refused.
    static constexpr int kMaxDepth = 256;

    CXmlDocument() = default;
    virtual ~CXmlDocument();

    /// For `XML_BEGIN_ELEMENT`, returns the node made for the element, or null to have a plain one made. The
    /// texts last only for the call: `CopyString` keeps one.
    virtual XmlNode* OnNode(XmlNode* node, XmlEvent event, std::string_view name, std::string_view value) = 0;

    /// Appends a node to the parent's children, or for `kXmlAttribute` to its attributes. Null without
    /// memory.
    virtual XmlNode* CreateNode(XmlNode* parent, std::string_view name, XmlType type);

    /// Copies and hashes the name.
    void SetNodeName(XmlNode& node, std::string_view name);

    /// A copy that lasts as long as the tree.
    std::string_view CopyString(std::string_view text);

    /// Deletes the attached objects and forgets the tree. A subclass whose objects refer to it calls this in
    /// its own destructor.
    void Clear();

    XmlNode* GetRoot() const { return root_; }
    CMemPool& GetPool() { return pool_; }

private:
    friend class XmlParser;

    XmlNode* root_ = nullptr;
    CMemPool pool_;
};

/// Replaces the document's tree with that of the text, and says whether it has a root. What stands before a
/// syntax error is kept; a text that is nested too deeply leaves the document empty.
bool ParseXml(CXmlDocument& document, std::string_view text);

/// `ParseXml` of a whole stream, which must know its size.
bool LoadXml(CXmlDocument& document, CStream& stream);

} // namespace orvane::foundation
