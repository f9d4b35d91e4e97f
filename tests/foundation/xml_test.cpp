/*
 * Checks a lenient XML reader that reports events and builds a tree of nodes. The test document
 * writes the events down as text and decides which elements become nodes with an object, while the
 * reader keeps the others as plain elements. Further tests search the tree, share parts of it
 * between nodes, and load very long and very deep texts.
 */
#include "foundation/io/memory_stream.h"
#include "foundation/xml/xml_document.h"
#include "platform/text/convert.h"

#include <gtest/gtest.h>

#include <chrono>

namespace orvane::foundation {
namespace {

// A type of the test's own, next to the plain elements that the reader makes.
constexpr XmlType kBox = 0x8000;

/// Takes <box> elements, and writes down every event: `tag(name=value;.children)`.
class Document : public CXmlDocument {
public:
    XmlNode* OnNode(XmlNode* node, XmlEvent event, std::string_view name, std::string_view value) override
    {
        if (event == XML_BEGIN_ELEMENT) {
            events.append(name).append("(");
            // At this event the node is the parent. Returning null leaves it to the reader to add
            // a plain element.
            return name == "box" ? CreateBox(node) : nullptr;
        }
        if (event == XML_ATTRIBUTE && node->type == kXmlPlainElement)
            CreateNode(node, name, kXmlAttribute)->value = CopyString(value);
        // The end of the attributes is reported only for elements that have some: <b/> gives b(),
        // but <a x="1"/> gives a(x=1;.).
        if (event == XML_ATTRIBUTE)
            events.append(name).append("=").append(value).append(";");
        else
            events += event == XML_END_ATTRIBUTES ? "." : ")";
        if (name == "name")
            SetNodeName(*node, value);
        return nullptr;
    }

    std::string events;

private:
    XmlNode* CreateBox(XmlNode* parent)
    {
        XmlNode* node = CreateNode(parent, {}, kBox);
        // The document deletes the object along with the node, unless the node is marked as
        // shared.
        node->object = new CXmlObject;
        return node;
    }
};

TEST(Xml, ReportsElementsAndAttributesInOrder)
{
    // The reader forgives much. Elements still open at the end of the text are closed, entities
    // stay as written, and text between tags is skipped. A closing tag that does not match opens
    // an element, such as /b, and so does any instruction but ?xml. A value in single quotes ends
    // the list of attributes, so y and z are missing. Only a text without elements fails.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<a x="1"/><b/>)", "a(x=1;.)b()"},
        {"<?xml version=\"1.0\"?>\n< a x = \"1\"\ty=\"\" >text<b /><c></c ></a>", "a(x=1;y=;.b()c())"},
        {R"(<a><!-- <b> -- > --><c v="&amp;/"></c></a>)", "a(c(v=&amp;/;.))"},
        {R"(<a x="1" y='2' z="3"></a>)", "a(x=1;.)"},
        {"<a><ab></ab></a><c/>", "a(ab())c()"},
        {"<a/><?pi ?><b/>", "a()?pi(b())"},
        {"<a><b><c/>", "a(b(c()))"},
        {"<a></b></a>", "a(/b(/a()))"},
        {R"(<a><b/><c x="1")", "a(b())"},
        {R"(<a x="1><b/></a>)", "a(x=1;.b())"},
        {"<a><!-- <b/>", "a()"},
        {"no elements", ""},
    };
    for (const auto& [text, events] : cases) {
        Document document;
        CMemoryStream stream(platform::AsBytes(text));
        EXPECT_EQ(LoadXml(document, stream), !events.empty()) << text;
        EXPECT_EQ(document.events, events) << text;
    }
}

TEST(Xml, FindsSiblingsByNameAndType)
{
    Document document;
    ASSERT_TRUE(ParseXml(document, R"(<root><box name="Ok"/><box/><Ok/></root><box name="0Q"/>)"));
    std::vector<XmlNode*> nodes;
    for (XmlNode& child : ChildrenOf(*document.GetRoot()))
        nodes.push_back(&child);
    // The last box stands after </root>, but it too becomes a child of the root.
    ASSERT_EQ(nodes.size(), 4U);
    EXPECT_EQ(nodes[0]->object->GetNode(), nodes[0]);

    // The search begins with the given node itself. With a type it ignores case, and an empty name
    // finds a node that has none.
    EXPECT_EQ(FindXmlNode(nodes[0], "OK", kBox), nodes[0]);
    EXPECT_EQ(FindXmlNode(nodes[0], "", kBox), nodes[1]);
    EXPECT_EQ(FindXmlNode(nodes[0], "ok", kXmlPlainElement), nodes[2]);
    // Without a type the case must match, so OK does not find the nodes called Ok, and an empty
    // name finds nothing.
    EXPECT_EQ(FindXmlNode(nodes[0], "0Q"), nodes[3]);
    EXPECT_EQ(FindXmlNode(nodes[0], "OK"), nullptr);
    // A hash that multiplies by 33 gives 49 * 33 + 48 = 1665 for "10" and 48 * 33 + 81 = 1665 for
    // "0Q", so it could not tell the two apart.
    EXPECT_EQ(FindXmlNode(nodes[0], "10", kBox), nullptr);
    EXPECT_EQ(FindXmlNode(nodes[0], ""), nullptr);
}

// The sanitizer reports an object that is deleted twice, or never.
TEST(Xml, DeletesEachObjectOnceDespiteSharedNodes)
{
    Document document;
    ASSERT_TRUE(ParseXml(document, "<root><box><box/></box><box/></root>"));
    const XmlNode* model = document.GetRoot()->first_child;
    XmlNode* clone = document.CreateNode(model->next_sibling, {}, kBox);
    // The clone borrows the model's object and children, so clearing the tree must pass over both.
    clone->shared = true;
    clone->object = model->object;
    clone->first_child = model->first_child;
    // This box follows the clone and has an object of its own, which must be deleted although its
    // neighbour is skipped.
    document.OnNode(model->next_sibling, XML_BEGIN_ELEMENT, "box", {});

    // Parsing clears the old tree first, even when the new text fails. The destructor then finds
    // nothing left to delete.
    EXPECT_FALSE(ParseXml(document, ""));
    EXPECT_EQ(document.GetRoot(), nullptr);
}

// Each node is appended at once: walking the earlier siblings would take billions of steps here.
TEST(Xml, ReadsAFlatTextOfManyElementsAndAttributesInLinearTime)
{
    constexpr int kCount = 100'000;
    std::string elements = "<root>";
    std::string attributes = "<root";
    for (int i = 0; i < kCount; ++i) {
        elements += "<box/>";
        attributes += " a=\"" + std::to_string(i) + "\"";
    }
    attributes += "/>";

    for (const std::string* text : {&elements, &attributes}) {
        Document document;
        const auto started = std::chrono::steady_clock::now();
        ASSERT_TRUE(ParseXml(document, *text));
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));

        const XmlNode& root = *document.GetRoot();
        const XmlNode* last = text == &elements ? root.first_child : root.first_attribute;
        int count = 1;
        for (; last->next_sibling; last = last->next_sibling)
            ++count;
        EXPECT_EQ(count, kCount);
        // Attributes with the same name are all kept, so the last value is 99999.
        EXPECT_EQ(last->value, text == &attributes ? std::to_string(kCount - 1) : "");
    }
}

TEST(Xml, RefusesNestingThatIsTooDeep)
{
    // The limit itself is still allowed. The depth of 200000 must be refused without using up the
    // stack, and the tree built so far must be cleared as well.
    for (const int depth : {CXmlDocument::kMaxDepth, CXmlDocument::kMaxDepth + 1, 200000}) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "<box>";
        Document document;
        EXPECT_EQ(ParseXml(document, text), depth == CXmlDocument::kMaxDepth) << depth;
    }
}

} // namespace
} // namespace orvane::foundation
