/*
 * Parses the input with a document that makes some nodes itself and leaves the others to the
 * parser, so that both ways of building an element run.
 */
#include "foundation/xml/xml_document.h"
#include "platform/text/convert.h"

using namespace orvane::foundation;

namespace {

/// Keeps every attribute, and attaches an object to the elements with short names.
class Document : public CXmlDocument {
    XmlNode* OnNode(XmlNode* node, XmlEvent event, std::string_view name, std::string_view value) override
    {
        // The value is a view into the input, so the node gets a copy.
        if (event == XML_ATTRIBUTE)
            CreateNode(node, name, kXmlAttribute)->value = CopyString(value);
        // Null for a longer name makes the parser create a plain element.
        if (event != XML_BEGIN_ELEMENT || name.size() > 4)
            return nullptr;
        XmlNode* element = CreateNode(node, name, 1);
        element->object = new CXmlObject;
        return element;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Document document;
    ParseXml(document, orvane::platform::AsText({data, size}));
    return 0;
}
