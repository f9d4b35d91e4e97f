/*
 * Builds an XmlNode tree by recursive descent, with string views into the text instead of copies.
 * Free functions cut words, marks and attributes off the front of a view; XmlParser uses them and
 * keeps what is still unread in one view that all its methods advance. Each element goes through
 * begin, attributes, children and end, and the document's OnNode hears of each stage and may
 * supply the element's node itself. A refusal anywhere stops the whole run, and ParseXml then
 * empties the document.
 */
#include "foundation/io/stream.h"
#include "foundation/memory/mem_buffer.h"
#include "foundation/xml/xml_document.h"

#include <optional>

namespace orvane::foundation {
namespace {

constexpr bool IsSpace(char character)
{
    // Control characters count as space too. The cast keeps bytes from 0x80 up out where char is
    // signed; as negative numbers they would pass as space.
    return static_cast<unsigned char>(character) <= ' ';
}

template <typename Predicate>
std::string_view TakeWhile(std::string_view& text, Predicate predicate)
{
    const std::string_view taken(text.begin(), std::find_if_not(text.begin(), text.end(), predicate));
    text.remove_prefix(taken.size());
    return taken;
}

std::string_view TakeWord(std::string_view& text)
{
    return TakeWhile(text, [](char character) { return !IsSpace(character); });
}

void SkipSpace(std::string_view& text)
{
    TakeWhile(text, IsSpace);
}

/// Takes the character, and the space before it, if it comes next.
bool TakeMark(std::string_view& text, char mark)
{
    SkipSpace(text);
    if (!text.starts_with(mark))
        return false;
    text.remove_prefix(1);
    return true;
}

struct Attribute {
    std::string_view name;
    std::string_view value;
};

// On failure the tag may already be partly consumed, so a caller that still needs it must pass a
// copy. A value without its closing quote runs to the end of the tag.
std::optional<Attribute> TakeAttribute(std::string_view& tag)
{
    SkipSpace(tag);
    const auto name = TakeWhile(tag, [](char character) { return !IsSpace(character) && character != '='; });
    if (name.empty() || !TakeMark(tag, '=') || !TakeMark(tag, '"'))
        return std::nullopt;
    const auto value = TakeWhile(tag, [](char character) { return character != '"'; });
    TakeMark(tag, '"');
    return Attribute{name, value};
}

bool IsEndTagOf(std::string_view tag, std::string_view name)
{
    // The tag is a copy, so the caller's view stays whole. For "/b " the word is "/b", and "b" is
    // compared; the whole word must match, so "/bc" does not end "b".
    return tag.starts_with('/') && TakeWord(tag).substr(1) == name;
}

bool IsDeclaration(std::string_view tag)
{
    return tag.starts_with('?') && tag.ends_with('?');
}

} // namespace

/// One run over a text. Tags are handled without their angle brackets.
class XmlParser {
public:
    // The text ends at its first NUL. Without one, find gives npos and substr keeps everything.
    XmlParser(CXmlDocument& document, std::string_view text)
        : document_(document), rest_(text.substr(0, text.find('\0')))
    {
    }

    bool Parse()
    {
        while (const auto tag = TakeTag()) {
            // Later top-level elements become children of the first.
            if (document_.root_ || !IsDeclaration(*tag))
                ReadElement(document_.root_, *tag, 1);
        }
        return !refused_;
    }

private:
    /// The next tag that is not a comment.
    std::optional<std::string_view> TakeTag()
    {
        // Text between tags is dropped here. After a refusal no more tags come, which ends the
        // loops in Parse and in every open ReadChildren.
        while (!refused_ && TakeThrough("<")) {
            if (!rest_.starts_with("!--"))
                return TakeThrough(">");
            TakeThrough("-->");
        }
        return std::nullopt;
    }

    /// What stands before the delimiter. Without one, the text is at its end.
    std::optional<std::string_view> TakeThrough(std::string_view delimiter)
    {
        // Emptying the rest first means that a missing delimiter leaves nothing to read, so an
        // unclosed comment or tag ends the run.
        const std::string_view text = std::exchange(rest_, {});
        const std::size_t end = text.find(delimiter);
        if (end == std::string_view::npos)
            return std::nullopt;
        rest_ = text.substr(end + delimiter.size());
        return text.substr(0, end);
    }

    void ReadElement(XmlNode* parent, std::string_view tag, int depth)
    {
        SkipSpace(tag);
        std::string_view name = TakeWord(tag);
        // In "<br/>" the slash is part of the word "br/"; in "<br />" it stands alone and is found
        // by ReadAttributes.
        bool closes_itself = name.ends_with('/');
        if (closes_itself)
            name.remove_suffix(1);

        // The depth limit bounds the recursion between ReadElement and ReadChildren, and so the
        // stack that a deeply nested text can use.
        XmlNode* node = depth <= CXmlDocument::kMaxDepth ? BeginElement(parent, name) : nullptr;
        if (!node) {
            refused_ = true;
            return;
        }
        if (!closes_itself)
            closes_itself = ReadAttributes(*node, tag);
        if (!closes_itself)
            ReadChildren(*node, name, depth);
        // Also sent for an element that the text leaves open, and for the open ancestors of a
        // refused one.
        document_.OnNode(node, XML_END_ELEMENT, {}, {});
    }

    XmlNode* BeginElement(XmlNode* parent, std::string_view name)
    {
        // The value is the text after the tag, where the element's content begins. A null answer
        // asks for a plain node; only if that fails too is the element refused.
        XmlNode* node = document_.OnNode(parent, XML_BEGIN_ELEMENT, name, rest_);
        if (!node)
            node = document_.CreateNode(parent, name, kXmlPlainElement);
        // While OnNode runs for the first element, the root is still null.
        if (!document_.root_)
            document_.root_ = node;
        if (node && node->object)
            node->object->SetNode(node);
        return node;
    }

    /// Returns whether a lone slash follows the attributes.
    bool ReadAttributes(XmlNode& node, std::string_view tag)
    {
        bool had_attributes = false;
        // Only a successful read moves the tag on. For a tag ending in " /", the failed try takes
        // the slash as a name from the copy, and it is still there for the test below.
        for (std::string_view ahead = tag; const auto attribute = TakeAttribute(ahead); tag = ahead) {
            document_.OnNode(&node, XML_ATTRIBUTE, attribute->name, attribute->value);
            had_attributes = true;
        }
        if (had_attributes)
            document_.OnNode(&node, XML_END_ATTRIBUTES, {}, {});
        return TakeMark(tag, '/');
    }

    void ReadChildren(XmlNode& node, std::string_view name, int depth)
    {
        for (auto tag = TakeTag(); tag && !IsEndTagOf(*tag, name); tag = TakeTag())
            ReadElement(&node, *tag, depth + 1);
    }

    CXmlDocument& document_;
    std::string_view rest_;
    // Set once, by ReadElement, and never cleared: a parser serves a single run.
    bool refused_ = false;
};

bool ParseXml(CXmlDocument& document, std::string_view text)
{
    // The root must be null before the run, since BeginElement sets it only then.
    document.Clear();
    if (!XmlParser(document, text).Parse())
        document.Clear();
    // False also for a text without any element.
    return document.GetRoot() != nullptr;
}

bool LoadXml(CXmlDocument& document, CStream& stream)
{
    // Cleared before anything can fail, so that a failed read does not leave the old tree behind.
    document.Clear();
    const std::int64_t size = stream.GetSize();
    if (size <= 0)
        return false;

    const MemBuffer<std::uint8_t> buffer(static_cast<std::size_t>(size));
    const std::size_t length = stream.Read(buffer.Span());
    if (stream.GetLastError() != ErrorCode::Success)
        return false;
    // Read may deliver less than the size, so only its length is parsed. The buffer goes when this
    // function returns: a document must copy the names and values it keeps.
    return ParseXml(document, {reinterpret_cast<const char*>(buffer.data()), length});
}

} // namespace orvane::foundation
