#include "sharing/social/facebook/html_text.h"

#include "platform/text/case.h"

#include <algorithm>
#include <array>
#include <optional>

namespace orvane::sharing {
namespace {

struct HtmlEntity {
    std::u16string_view name;
    char16_t character;
};

// Sorted by the names' code units. A non-breaking space is a plain one, as the pages use it between words.
// The trade mark sign is its own character: 153, its number in the Windows code page, is a control character
// in UTF-16 text, which would show nothing where a page says "Acme&trade;".
constexpr HtmlEntity kEntities[] = {
    {u"AElig", 198},  {u"Aacute", 193}, {u"Acirc", 194},  {u"Agrave", 192}, {u"Aring", 197},
    {u"Atilde", 195}, {u"Auml", 196},   {u"Ccedil", 199}, {u"ETH", 208},    {u"Eacute", 201},
    {u"Ecirc", 202},  {u"Egrave", 200}, {u"Euml", 203},   {u"Iacute", 205}, {u"Icirc", 206},
    {u"Igrave", 204}, {u"Iuml", 207},   {u"Nbsp", 32},    {u"Ntilde", 209}, {u"Oacute", 211},
    {u"Ocirc", 212},  {u"Ograve", 210}, {u"Oslash", 216}, {u"Otilde", 213}, {u"Ouml", 214},
    {u"THORN", 222},  {u"Uacute", 218}, {u"Ucirc", 219},  {u"Ugrave", 217}, {u"Uuml", 220},
    {u"Yacute", 221}, {u"aacute", 225}, {u"acirc", 226},  {u"acute", 180},  {u"aelig", 230},
    {u"agrave", 224}, {u"amp", 38},     {u"aring", 229},  {u"atilde", 227}, {u"auml", 228},
    {u"brvbar", 166}, {u"ccedil", 231}, {u"cedil", 184},  {u"cent", 162},   {u"copy", 169},
    {u"curren", 164}, {u"deg", 176},    {u"divide", 247}, {u"eacute", 233}, {u"ecirc", 234},
    {u"egrave", 232}, {u"eth", 240},    {u"euml", 235},   {u"frac12", 189}, {u"frac14", 188},
    {u"frac34", 190}, {u"gt", 62},      {u"hibar", 175},  {u"iacute", 237}, {u"icirc", 238},
    {u"iexcl", 161},  {u"igrave", 236}, {u"iquest", 191}, {u"iuml", 239},   {u"laquo", 171},
    {u"lt", 60},      {u"micro", 181},  {u"middot", 183}, {u"nbsp", 32},    {u"not", 172},
    {u"ntilde", 241}, {u"oacute", 243}, {u"ocirc", 244},  {u"ograve", 242}, {u"ordf", 170},
    {u"ordm", 186},   {u"oslash", 248}, {u"otilde", 245}, {u"ouml", 246},   {u"para", 182},
    {u"plusmn", 177}, {u"pound", 163},  {u"quot", 34},    {u"raquo", 187},  {u"reg", 174},
    {u"sect", 167},   {u"shy", 173},    {u"sup1", 185},   {u"sup2", 178},   {u"sup3", 179},
    {u"szlig", 223},  {u"thorn", 254},  {u"times", 215},  {u"trade", 8482}, {u"uacute", 250},
    {u"ucirc", 251},  {u"ugrave", 249}, {u"uml", 168},    {u"uuml", 252},   {u"yacute", 253},
    {u"yen", 165},    {u"yuml", 255},
};

constexpr std::size_t kLongestEntityName = 6;
constexpr int kHighestNumericEntity = 254;

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

/// The value of the href attribute, between double quotes; empty when the tag has none.
std::u16string_view FindHref(std::u16string_view tag)
{
    for (std::size_t equals = tag.find(u'='); equals != tag.npos; equals = tag.find(u'=', equals + 1)) {
        std::size_t end = equals;
        while (end > 0 && IsBlank(tag[end - 1]))
            --end;
        if (end < 4 || !platform::EqualsNoCase(tag.substr(end - 4, 4), u"href"))
            continue;
        const std::size_t open = tag.find(u'"', equals);
        const std::size_t close = open == tag.npos ? tag.npos : tag.find(u'"', open + 1);
        return close == tag.npos ? std::u16string_view() : tag.substr(open + 1, close - open - 1);
    }
    return {};
}

/// Whatever a tag leaves in the text.
void AppendTag(std::u16string& text, std::u16string_view tag, HtmlFlags flags)
{
    while (!tag.empty() && IsBlank(tag.front()))
        tag.remove_prefix(1);
    while (!tag.empty() && (IsBlank(tag.back()) || tag.back() == u'/'))
        tag.remove_suffix(1);
    if (tag.size() > 1 && platform::ToLower(tag[0]) == u'a' && IsBlank(tag[1])) {
        text += u'[';
        text += FindHref(tag);
        text += u']';
    } else if (!flags.Has(HtmlFlag::FoldLines) &&
               (platform::StartsWithNoCase(tag, u"br") || platform::StartsWithNoCase(tag, u"/p"))) {
        text += u'\n';
    }
}

/// The character of "&name;" at the start of the source, with the length it takes.
std::optional<std::pair<char16_t, std::size_t>> ReadEntity(std::u16string_view source)
{
    const std::size_t end = source.substr(0, kLongestEntityName + 2).find(u';');
    if (end == source.npos || end < 2)
        return std::nullopt;
    const std::u16string_view name = source.substr(1, end - 1);
    char16_t character = 0;
    if (name[0] == u'#') {
        int number = 0;
        for (const char16_t digit : name.substr(1)) {
            if (digit < u'0' || digit > u'9' || number > kHighestNumericEntity)
                return std::nullopt;
            number = number * 10 + (digit - u'0');
        }
        if (name.size() == 1 || number == 0 || number > kHighestNumericEntity)
            return std::nullopt;
        character = static_cast<char16_t>(number);
    } else {
        character = LookupHtmlEntity(name);
    }
    if (character == 0)
        return std::nullopt;
    return std::pair(character, end + 1);
}

} // namespace

char16_t LookupHtmlEntity(std::u16string_view name)
{
    const auto* const row = std::lower_bound(
        std::begin(kEntities), std::end(kEntities), name,
        [](const HtmlEntity& entity, std::u16string_view wanted) { return entity.name < wanted; });
    return row != std::end(kEntities) && row->name == name ? row->character : 0;
}

std::u16string HtmlToText(std::u16string_view source, HtmlFlags flags)
{
    std::u16string text;
    text.reserve(source.size());
    while (!source.empty()) {
        const char16_t c = source.front();
        if (c == u'<' && flags.Has(HtmlFlag::Tags)) {
            if (const std::size_t close = source.find(u'>'); close != source.npos) {
                AppendTag(text, source.substr(1, close - 1), flags);
                source.remove_prefix(close + 1);
                continue;
            }
        }
        if (c == u'&' && flags.Has(HtmlFlag::Entities)) {
            if (const auto entity = ReadEntity(source)) {
                text += entity->first;
                source.remove_prefix(entity->second);
                continue;
            }
        }
        source.remove_prefix(1);
        if ((c == u'\r' || c == u'\n') && flags.Has(HtmlFlag::FoldLines)) {
            if (!text.empty() && text.back() >= u'!')
                text += u' ';
            continue;
        }
        text += c;
    }
    return text;
}

} // namespace orvane::sharing
