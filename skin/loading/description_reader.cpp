// The half of CSkin that turns the events of the XML reader into styles.

#include "platform/text/case.h"
#include "skin/loading/skin.h"
#include "skin/style/attributes.h"
#include "skin/style/resource_styles.h"

#include <unordered_map>
#include <unordered_set>

namespace orvane::skin {

using namespace foundation;

namespace {

constexpr int kMaxClonesPerElement = 50;

/// The elements that the screens of a description may hold together, each counted as often as templates
/// repeat it, and how deeply they may nest. An element that takes after a template shares the template's
/// children, but each of them becomes a control of its own, so a few templates of templates would ask for
/// millions. The default skin makes fewer than a thousand, eight deep.
constexpr std::uint64_t kMaxUnfoldedElements = 50'000;
constexpr int kMaxUnfoldedDepth = CXmlDocument::kMaxDepth;

struct Extent {
    std::uint64_t elements = 0;
    int depth = 0;

    bool IsTooLarge() const { return elements > kMaxUnfoldedElements || depth > kMaxUnfoldedDepth; }
};

/// Measures every list of siblings once, however many elements share it. It stops below the bounds.
class UnfoldedMeasure {
public:
    Extent MeasureList(XmlNode* first, int depth)
    {
        if (!first)
            return {};
        if (const auto known = known_.find(first); known != known_.end())
            return known->second;
        if (depth > kMaxUnfoldedDepth)
            return {.depth = depth};

        Extent extent;
        for (const XmlNode& element : XmlSiblings(first)) {
            const Extent below = MeasureList(element.first_child, depth + 1);
            extent.elements = std::min(extent.elements + 1 + below.elements, kMaxUnfoldedElements + 1);
            extent.depth = std::max(extent.depth, below.depth + 1);
            if (extent.IsTooLarge())
                break;
        }
        known_.emplace(first, extent);
        return extent;
    }

private:
    std::unordered_map<const XmlNode*, Extent> known_;
};

bool IsWithin(const XmlNode* node, const XmlNode* ancestor)
{
    while (node && node != ancestor)
        node = node->parent;
    return node != nullptr;
}

/// Equal for a type and name that `FindXmlNode` takes for one: names compare without regard to case.
std::string KeyOf(XmlType type, std::string_view name)
{
    std::string key = std::to_string(type) + ':';
    for (const char character : name)
        key += character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
    return key;
}

} // namespace

bool CSkin::AcceptSize()
{
    if (!UnfoldedMeasure().MeasureList(GetRoot(), 1).IsTooLarge())
        return true;
    Clear();
    return false;
}

XmlNode* CSkin::OnNode(XmlNode* node, XmlEvent event, std::string_view name, std::string_view value)
{
    if (event == XML_BEGIN_ELEMENT)
        return BeginElement(node, name);
    if (event == XML_ATTRIBUTE)
        SetAttribute(*node, name, value);
    else if (event == XML_END_ELEMENT)
        EndElement(*node);
    return nullptr;
}

// While an element is open, its `user` is its record; or its template, when it is `marked`.
XmlNode* CSkin::BeginElement(XmlNode* parent, std::string_view tag)
{
    ElementRecord* record = FindElement(tag);
    XmlNode* element = record ? CreateNode(parent, {}, static_cast<XmlType>(record->type)) : nullptr;
    if (!element)
        return nullptr;

    if (auto style = CreateStyle(record->type)) {
        if (record->default_style)
            style->CopyFrom(*record->default_style);
        element->user = record;
        element->object = style.release();
    } else if (record->type == SkinElementType::Macros) {
        macros_ = element;
    } else if (record->type == SkinElementType::Defaults) {
        defaults_ = element;
    } else if (record->type == SkinElementType::Application) {
        SetSkinScale(GetVgaScale());
    }
    return element;
}

void CSkin::SetAttribute(XmlNode& element, std::string_view name, std::string_view value)
{
    const std::string lower_name = platform::ToLower(name);
    if (GetElementType(element) == SkinElementType::Application) {
        SetApplicationAttribute(lower_name, value);
    } else if (element.type == kXmlPlainElement) {
        if (XmlNode* attribute = CreateNode(&element, name, kXmlAttribute))
            attribute->value = CopyString(value);
    } else if (lower_name == "name") {
        NameElement(element, value);
    } else if (CSkinStyle* style = GetElementStyle(element)) {
        style->SetAttribute(lower_name, value);
    }
}

void CSkin::SetApplicationAttribute(std::string_view name, std::string_view value)
{
    if (name == "vga")
        SetSkinScale(ParseNumber(value) != 0 ? 1 : GetVgaScale());
    else if (name == "colormask")
        color_mask_ = ParseColor(value);
}

void CSkin::NameElement(XmlNode& element, std::string_view name)
{
    const std::size_t dot = name.find('.');
    if (macros_ && name.starts_with('#') && dot != std::string_view::npos) {
        if (XmlNode* source = FindTemplate(element, name.substr(1, dot - 1))) {
            element.user = source;
            element.marked = true;
            if (element.object && source->object)
                GetElementStyle(element)->CopyFrom(*GetElementStyle(*source));
        }
        name.remove_prefix(dot + 1);
    }
    SetNodeName(element, name);
}

XmlNode* CSkin::FindTemplate(const XmlNode& element, std::string_view name)
{
    XmlNode* found = macros_ ? FindEarlierChild(*macros_, element, name) : nullptr;
    if (!found && element.parent)
        found = FindEarlierChild(*element.parent, element, name);
    // An element that took after itself, or after one that it is part of, would contain itself.
    return IsWithin(&element, found) ? nullptr : found;
}

// Walking the siblings for every element would make a long list of them cost billions of steps, so each
// list is indexed as far as it has been read. The element whose name is being read, always the last of its
// list, is left out: its name may change, and as the last it could be found only when no other is.
XmlNode* CSkin::FindEarlierChild(XmlNode& parent, const XmlNode& element, std::string_view name)
{
    SiblingIndex& index = sibling_indexes_[&parent];
    XmlNode* next = index.read ? index.read->next_sibling : parent.first_child;
    for (; next && next != &element; next = next->next_sibling) {
        index.first.try_emplace(KeyOf(next->type, next->name), next);
        index.read = next;
    }
    const auto found = index.first.find(KeyOf(element.type, name));
    return found == index.first.end() ? nullptr : found->second;
}

void CSkin::EndElement(XmlNode& element)
{
    if (element.marked) {
        ExpandMacro(*static_cast<XmlNode*>(element.user), element);
    } else if (auto* record = static_cast<ElementRecord*>(element.user)) {
        if (record->default_style)
            ExpandMacro(*record->default_style->GetNode(), element);
        else if (defaults_ && element.parent == defaults_)
            MakeDefault(element, *record);
    }
    element.user = nullptr;
    element.marked = false;

    if (&element == defaults_)
        defaults_ = nullptr;
    if (&element == GetRoot()) {
        sibling_indexes_.clear();
        if (color_mask_)
            ApplyColorMask(&element);
    }
}

void CSkin::MakeDefault(XmlNode& element, ElementRecord& record)
{
    if (element.name.empty())
        record.default_style = GetElementStyle(element);
    else
        RegisterElement(record.type, element.name, GetElementStyle(element));
}

void CSkin::ExpandMacro(const XmlNode& source, XmlNode& element)
{
    // All are chosen before any is added, or the first of two without a name would shut out the second.
    // A set, for an element and a template that have thousands of children.
    std::unordered_set<std::string> own;
    for (const XmlNode& child : ChildrenOf(element))
        own.insert(KeyOf(child.type, child.name));
    std::vector<const XmlNode*> missing;
    for (const XmlNode& child : ChildrenOf(source)) {
        if (std::ssize(missing) == kMaxClonesPerElement)
            break;
        if (!own.contains(KeyOf(child.type, child.name)))
            missing.push_back(&child);
    }
    for (const XmlNode* child : missing) {
        XmlNode* clone = CreateNode(&element, child->name, child->type);
        if (!clone)
            return;
        clone->shared = true;
        clone->first_child = child->first_child;
        clone->object = child->object;
    }
}

void CSkin::ApplyColorMask(XmlNode* first)
{
    for (XmlNode& element : XmlSiblings(first)) {
        // A shared style is masked once, where it belongs.
        if (element.shared)
            continue;
        auto* style = GetElementStyle<CColorStyle>(element);
        if (style && GetElementType(element) != SkinElementType::Pen)
            style->ApplyColorMask(*color_mask_);
        ApplyColorMask(element.first_child);
    }
}

} // namespace orvane::skin
