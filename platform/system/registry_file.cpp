/*
 * Turns a tree of registry keys and values into lines of text and back. On reading, a line that
 * starts with "[" selects a key, and the lines after it put values into that key until the next
 * such line. On writing, the tree is compared with the defaults and only what differs gets a line.
 * Both directions rely on the same quoting and number forms, so a change to a Format or Quote
 * function needs its match in the Parse or Take function.
 */
#include "platform/system/registry_file.h"

#include "platform/text/convert.h"
#include "platform/text/format.h"
#include "platform/text/numbers.h"
#include "platform/text/split.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace orvane::platform {
namespace {

// GetFullKeyName indexes this with the number of the RegRoot, so the order must follow that enum.
constexpr std::u16string_view kRootNames[] = {u"HKCR", u"HKCU", u"HKLM"};
// Four digits are enough because nothing above 0xDFFF is ever escaped.
constexpr std::size_t kEscapedUnitDigits = 4;

// Control characters would break up a format made of lines, and half a surrogate pair has no UTF-8
// form.
bool NeedsEscape(char32_t character)
{
    return character < u' ' || character == 0x7F || (character >= 0xD800 && character <= 0xDFFF);
}

std::u16string Quote(std::u16string_view text)
{
    std::u16string quoted = u"\"";
    while (!text.empty()) {
        const char32_t character = TakeCodePoint(text);
        if (NeedsEscape(character))
            quoted += Format(u"\\u%04X", character);
        else if (character == u'"' || character == u'\\')
            quoted += Format(u"\\%c", character);
        else
            AppendCodePoint(quoted, character);
    }
    return quoted + u'"';
}

/// Removes a text in quotes from the start of `rest`.
std::optional<std::u16string> TakeQuoted(std::u16string_view& rest)
{
    std::u16string text;
    // Drops the opening quote unseen, so callers must have checked that it is there.
    for (rest.remove_prefix(1); !rest.empty();) {
        if (rest.starts_with(u'"')) {
            rest.remove_prefix(1);
            return text;
        }
        // An escaped backslash before a "u" does not match here: the second character is then a
        // backslash, and the "u" is later read as a plain letter.
        if (rest.starts_with(u"\\u")) {
            const std::u16string_view digits = rest.substr(2, kEscapedUnitDigits);
            const auto unit = ParseInteger(digits, 16);
            if (!unit)
                return std::nullopt;
            text += static_cast<char16_t>(*unit);
            rest.remove_prefix(2 + digits.size());
            continue;
        }
        // Drops only the escaping backslash and lets the character itself be added below. Before
        // any other character a backslash stands for itself, so "C:\temp" may be written by hand
        // with one.
        if (rest.starts_with(u"\\\\") || rest.starts_with(u"\\\""))
            rest.remove_prefix(1);
        text += rest.front();
        rest.remove_prefix(1);
    }
    // The closing quote never came.
    return std::nullopt;
}

std::optional<std::u16string> ParseQuoted(std::u16string_view text)
{
    auto content = TakeQuoted(text);
    // Text left over after the closing quote, as in "a" b, spoils the whole.
    return text.empty() ? content : std::nullopt;
}

std::u16string QuoteUnlessPlain(std::u16string_view name)
{
    // Each of these would make the reader take the line for something else, such as a key, a
    // comment or an earlier end of the name. Backslashes are fine, so most key names stay bare. An
    // empty name must be written as "" to be seen at all.
    const auto is_special = [](char16_t c) {
        return NeedsEscape(c) || c == u'"' || c == u'=' || c == u'#' || c == u'[';
    };
    const bool is_plain =
        !name.empty() && Trim(name) == name && std::none_of(name.begin(), name.end(), is_special);
    return is_plain ? std::u16string(name) : Quote(name);
}

std::u16string FormatValue(const RegValue& value)
{
    // Small numbers are written in decimal and the rest in hexadecimal: 96 gives 96, and 65536
    // gives 0x00010000. The prefix tells ParseValue which base to use.
    if (const auto number = value.AsDword(); number && value.type == RegType::Dword)
        return Format(*number <= 0xFFFF ? u"%u" : u"0x%08X", *number);
    // Text is used only if it rebuilds exactly the same value. A string of another type, or with
    // data that the text doesn't show, falls through to bytes and loses nothing.
    if (value == RegValue::String(value.AsString()))
        return Quote(value.AsString());
    // Two bytes of type 7 come out as "bytes7: 41 00", while binary ones need no number.
    std::u16string text = value.type == RegType::Binary ? u"bytes:" : Format(u"bytes%u:", value.type);
    for (const std::uint8_t byte : value.data)
        text += Format(u" %02x", byte);
    return text;
}

/// What follows "bytes": the type unless it is binary, a colon, and the bytes.
std::optional<RegValue> ParseBytes(std::u16string_view text)
{
    const std::size_t colon = text.find(u':');
    if (colon == text.npos)
        return std::nullopt;
    const auto type =
        colon == 0 ? static_cast<std::int64_t>(RegType::Binary) : ParseInteger(text.substr(0, colon));
    if (!type)
        return std::nullopt;
    RegValue value{static_cast<RegType>(*type), {}};
    for (const std::u16string_view digits : Split(text.substr(colon + 1), u' ')) {
        const auto byte = ParseInteger(digits, 16);
        // A number too large for a byte, such as 1ff, is refused rather than cut short.
        if (!byte || !std::in_range<std::uint8_t>(*byte))
            return std::nullopt;
        value.data.push_back(static_cast<std::uint8_t>(*byte));
    }
    return value;
}

std::optional<RegValue> ParseValue(std::u16string_view text)
{
    constexpr std::u16string_view kBytes = u"bytes";
    if (text.starts_with(kBytes))
        return ParseBytes(text.substr(kBytes.size()));
    if (text.starts_with(u'"')) {
        const auto content = ParseQuoted(text);
        return content ? std::optional(RegValue::String(*content)) : std::nullopt;
    }
    const auto number = ParseInteger(text, StartsWithNoCase(text, u"0x") ? 16 : 10);
    // Takes everything from -2147483648 to 4294967295. Negative numbers wrap, so -1 is stored as
    // 0xFFFFFFFF.
    if (!number || !(std::in_range<std::uint32_t>(*number) || std::in_range<std::int32_t>(*number)))
        return std::nullopt;
    return RegValue::Dword(static_cast<std::uint32_t>(*number));
}

bool ParseValueLine(std::u16string_view line, RegValues& values)
{
    std::optional<std::u16string> name;
    // A quoted name may contain "=", so it is taken off before the sign is looked for.
    if (line.starts_with(u'"')) {
        name = TakeQuoted(line);
    } else {
        // Without an "=" the search gives npos. Capping it at the length leaves an empty rest,
        // which fails below.
        const std::size_t equals = std::min(line.find(u'='), line.size());
        name = Trim(line.substr(0, equals));
        line.remove_prefix(equals);
    }
    line = Trim(line);
    auto value = line.starts_with(u'=') ? ParseValue(Trim(line.substr(1))) : std::nullopt;
    if (name && value)
        values[*name] = std::move(*value);
    return name && value;
}

RegValues* ParseKeyLine(std::u16string_view line, RegTree& tree)
{
    if (!line.ends_with(u']'))
        return nullptr;
    line = line.substr(1, line.size() - 2);
    // A malformed quoted name becomes empty, which matches no root and so ends in null.
    const std::u16string name =
        line.starts_with(u'"') ? ParseQuoted(line).value_or(u"") : std::u16string(line);
    const std::u16string_view root_name = std::u16string_view(name).substr(0, name.find(u'\\'));
    for (const RegRoot root : {RegRoot::ClassesRoot, RegRoot::CurrentUser, RegRoot::LocalMachine}) {
        // The root is matched in any case but stored in the spelling of kRootNames, so "hklm"
        // becomes "HKLM".
        if (EqualsNoCase(root_name, GetFullKeyName(root, {})))
            return &AddKey(tree, GetFullKeyName(root, name.substr(root_name.size())));
    }
    return nullptr;
}

std::u16string FormatValues(const RegValues& values, const RegValues& defaults)
{
    std::u16string text;
    for (const auto& [name, value] : values) {
        const auto standard = defaults.find(name);
        // Only a value that the defaults lack or hold differently needs a line.
        if (standard == defaults.end() || standard->second != value)
            text += QuoteUnlessPlain(name) + u" = " + FormatValue(value) + u'\n';
    }
    return text;
}

bool HasSubkeys(const RegTree& tree, const std::u16string& name)
{
    // Searching with the backslash added skips neighbours that sort in between: "HKLM\A-b" comes
    // after "HKLM\A" but before "HKLM\A\x".
    const auto next = tree.lower_bound(name + u'\\');
    return next != tree.end() && StartsWithNoCase(next->first, name + u'\\');
}

} // namespace

std::u16string GetFullKeyName(RegRoot root, std::u16string_view path)
{
    std::u16string name(kRootNames[static_cast<std::size_t>(root)]);
    for (const std::u16string_view part : Split(path, u'\\'))
        name.append(u"\\").append(part);
    return name;
}

RegValues& AddKey(RegTree& tree, std::u16string_view full_name)
{
    // Stops at each backslash, so "HKLM\Software\X" first adds "HKLM" and "HKLM\Software". Keys
    // that exist keep their values.
    for (std::size_t end = full_name.find(u'\\'); end != full_name.npos; end = full_name.find(u'\\', end + 1))
        tree.try_emplace(std::u16string(full_name.substr(0, end)));
    return tree[std::u16string(full_name)];
}

bool IsVolatileKey(std::u16string_view full_name)
{
    // Compares the whole name, so keys beneath this one don't count.
    return EqualsNoCase(full_name, u"HKLM\\System\\GDI\\Rotation");
}

bool ParseRegistry(std::string_view text, RegTree& tree)
{
    bool is_sound = true;
    // Null before the first key line and after a bad one, so that values under a broken key are
    // reported and don't land in the key before it. The pointer stays good while keys are added,
    // since a map doesn't move its elements.
    RegValues* key = nullptr;
    for (const std::string_view utf8 : SplitContentLines(text)) {
        const auto line = FromUtf8Strict(Trim(utf8));
        // Looks at the raw bytes, so a key line with invalid UTF-8 still ends the previous key.
        if (Trim(utf8).starts_with('[')) {
            key = line ? ParseKeyLine(*line, tree) : nullptr;
            is_sound &= key != nullptr;
        } else {
            // The &= evaluates its right side even after a failure, which is why good lines below
            // a bad one are still read.
            is_sound &= line && key && ParseValueLine(*line, *key);
        }
    }
    return is_sound;
}

std::string FormatRegistry(const RegTree& tree, const RegTree& defaults)
{
    std::u16string text = u"# Orvane's settings. Edit them only while Orvane is not running.\n";
    const RegValues none;
    for (const auto& [name, values] : tree) {
        const auto standard = defaults.find(name);
        const bool is_standard = standard != defaults.end();
        const std::u16string lines = FormatValues(values, is_standard ? standard->second : none);
        // A key without lines can be left out if the defaults hold it or keys lie beneath it,
        // since reading a key adds those above. A new empty key with nothing below keeps its bare
        // header, its only trace in the file.
        const bool is_implied = lines.empty() && (is_standard || HasSubkeys(tree, name));
        if (!is_implied && !IsVolatileKey(name))
            text += u"\n[" + QuoteUnlessPlain(name) + u"]\n" + lines;
    }
    return ToUtf8(text);
}

} // namespace orvane::platform
