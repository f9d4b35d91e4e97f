/*
 * Lists the vCards of one folder and exchanges the photo in a card, leaving the other properties
 * byte for byte as they were. SplitProperties carries both tasks: it notes the raw range of each
 * property beside its unfolded name and value. ReplaceVCardPhoto copies the ranges, while
 * GetVCardName reads the values. Both look at the first card of a text only.
 */
#include "platform/system/contacts.h"

#include "platform/files/desktop.h"
#include "platform/system/registry.h"
#include "platform/text/case.h"
#include "platform/text/convert.h"

#include <sys/stat.h>

#include <algorithm>

namespace orvane::platform {

namespace {

/// Lines are folded at this many bytes, as the format asks.
constexpr std::size_t kLineLength = 75;

/// One property, which may span several lines of the file.
struct Property {
    // An offset into the raw text, folds included. The end of one property is the begin of the
    // next, so the ranges together cover the whole text.
    std::size_t begin = 0;
    /// Behind its line break.
    std::size_t end = 0;
    // "item1.TEL;TYPE=CELL:5" has the name "tel"; the parameters are dropped here and survive only
    // in the raw range.
    std::string name;
    /// Unfolded.
    std::string value;
};

std::string Unfold(std::string_view text)
{
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool breaks =
            text[at] == '\n' || (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n');
        const std::size_t next = at + (text[at] == '\r' ? 2 : 1);
        if (breaks && next < text.size() && (text[next] == ' ' || text[next] == '\t')) {
            // Lands on the blank, which the loop then steps over. The line break and exactly one
            // blank vanish; further blanks belong to the value.
            at = next;
            continue;
        }
        plain += text[at];
    }
    return plain;
}

/// The properties of the file in order, each with its name in lower case and without its group.
std::vector<Property> SplitProperties(std::string_view text)
{
    std::vector<Property> properties;
    std::size_t at = 0;
    while (at < text.size()) {
        Property property{.begin = at};
        std::size_t end = text.find('\n', at);
        // A line that starts with a blank continues the property. In "A:1\n 2\nB:3" the first one
        // ends at 7, behind the second line break, and its value is "12".
        while (end != text.npos && end + 1 < text.size() && (text[end + 1] == ' ' || text[end + 1] == '\t'))
            end = text.find('\n', end + 1);
        property.end = end == text.npos ? text.size() : end + 1;
        std::string line = Unfold(text.substr(at, property.end - at));
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        // A line without a colon, even an empty one, still becomes a property, with an empty
        // value. That way it is copied along when the card is rebuilt.
        const std::size_t colon = line.find(':');
        std::string_view head = std::string_view(line).substr(0, colon);
        head = head.substr(0, head.find(';'));
        if (const std::size_t dot = head.find('.'); dot != head.npos)
            head.remove_prefix(dot + 1);
        property.name = ToLower(Trim(head));
        property.value = colon == line.npos ? std::string() : line.substr(colon + 1);
        at = property.end;
        properties.push_back(std::move(property));
    }
    return properties;
}

std::string EncodeBase64(std::span<const std::uint8_t> bytes)
{
    static constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        // Missing bytes count as 0, and '=' takes the place of the digits that hold none of the
        // input. The single byte 0x4D makes the group 0x4D0000 and the text "TQ==".
        for (std::size_t index = 0; index < 3; ++index)
            group = group << 8 | (index < count ? bytes[at + index] : 0);
        for (std::size_t index = 0; index < 4; ++index)
            text += index <= count ? kDigits[(group >> (18 - 6 * index)) & 0x3F] : '=';
    }
    return text;
}

std::string Fold(std::string_view line, std::string_view line_break)
{
    std::string folded(line.substr(0, kLineLength));
    // Later lines take one byte less, as the leading blank counts towards the length. A line of
    // 160 bytes is split into 75, 74 and 11.
    for (std::size_t at = kLineLength; at < line.size(); at += kLineLength - 1) {
        folded += line_break;
        folded += ' ';
        folded += line.substr(at, kLineLength - 1);
    }
    return folded + std::string(line_break);
}

std::string MakePhoto(std::string_view version, std::span<const std::uint8_t> jpeg)
{
    const std::string data = EncodeBase64(jpeg);
    // The syntax of an embedded picture differs between the versions. One that starts with neither
    // 4 nor 2 gets the form of 3.0.
    if (version.starts_with("4"))
        return "PHOTO:data:image/jpeg;base64," + data;
    if (version.starts_with("2"))
        return "PHOTO;ENCODING=BASE64;TYPE=JPEG:" + data;
    return "PHOTO;ENCODING=b;TYPE=JPEG:" + data;
}

std::string UnescapeText(std::string_view value)
{
    std::string text;
    for (std::size_t at = 0; at < value.size(); ++at) {
        // A backslash at the very end has nothing to escape and is kept.
        if (value[at] != '\\' || at + 1 == value.size()) {
            text += value[at];
            continue;
        }
        const char escaped = value[++at];
        text += escaped == 'n' || escaped == 'N' ? '\n' : escaped;
    }
    return text;
}

/// "Family;Given;Middle;Prefix;Suffix" as it is spoken.
std::string JoinStructuredName(std::string_view value)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Runs one step past the last character, so that the final part is stored too, even without a
    // semicolon behind it.
    for (std::size_t at = 0; at <= value.size(); ++at) {
        if (at == value.size() || (value[at] == ';' && (at == 0 || value[at - 1] != '\\'))) {
            parts.push_back(UnescapeText(value.substr(start, at - start)));
            start = at + 1;
        }
    }
    // Fills up missing parts and drops surplus ones, so the five indexes below are valid.
    // "Doe;Jane;;Dr." comes out as "Dr. Jane Doe".
    parts.resize(5);
    std::string name;
    for (const std::size_t index : {3, 1, 2, 0, 4}) {
        if (parts[index].empty())
            continue;
        name += name.empty() ? "" : " ";
        name += parts[index];
    }
    return name;
}

ErrorCode ReplaceKeepingMode(const std::string& path, std::string_view content)
{
    struct stat old {};
    if (stat(path.c_str(), &old) != 0)
        return ErrorFromErrno(errno);
    // The mask leaves the permission bits and drops the file type that st_mode also carries.
    return ReplaceDesktopFile(path, content, old.st_mode & 07777);
}

std::optional<std::string> GetContactsFolder()
{
    const auto folder = RegistryGetString(RegRoot::LocalMachine, kDesktopKey, kContactsValue);
    if (!folder || folder->empty())
        return std::nullopt;
    return MakeAbsolute(ToUtf8(*folder));
}

bool IsCardName(std::string_view name)
{
    const std::string lower = ToLower(name);
    return !name.starts_with('.') && (lower.ends_with(".vcf") || lower.ends_with(".vcard"));
}

} // namespace

std::optional<std::string> ReplaceVCardPhoto(std::string_view text, std::span<const std::uint8_t> jpeg)
{
    const std::vector<Property> properties = SplitProperties(text);
    const auto begin = std::ranges::find_if(properties, [](const Property& property) {
        return property.name == "begin" && EqualsNoCase(Trim(property.value), "VCARD");
    });
    // Starts at the BEGIN that was found, so a stray END before it does not count. If there was
    // none, this search is empty, and the check below catches both cases.
    const auto end = std::find_if(begin, properties.end(), [](const Property& property) {
        return property.name == "end" && EqualsNoCase(Trim(property.value), "VCARD");
    });
    if (begin == properties.end() || end == properties.end())
        return std::nullopt;

    // Holds for a card that states no version.
    std::string version = "3.0";
    for (auto property = begin; property != end; ++property) {
        if (property->name == "version")
            version = Trim(property->value);
    }
    const std::string_view line_break = text.substr(0, end->end).find("\r\n") != text.npos ? "\r\n" : "\n";

    std::string card(text.substr(0, begin->end));
    // Drops every photo the card has, so that exactly one remains. The new one goes right before
    // END.
    for (auto property = begin + 1; property != end; ++property) {
        if (property->name != "photo")
            card += text.substr(property->begin, property->end - property->begin);
    }
    // A vCard 2.1 encoded value ends with an empty line.
    card += Fold(MakePhoto(version, jpeg), line_break);
    if (version.starts_with("2"))
        card += line_break;
    // From END onwards the text is copied unchanged, with any further cards in it.
    card += text.substr(end->begin);
    return card;
}

std::u16string GetVCardName(std::string_view text)
{
    std::string structured;
    for (const Property& property : SplitProperties(text)) {
        // A filled FN wins at once, wherever it stands. N is only remembered, since an FN may
        // still follow.
        if (property.name == "fn" && !Trim(property.value).empty())
            return FromUtf8(Trim(UnescapeText(property.value)));
        if (property.name == "n" && structured.empty())
            structured = JoinStructuredName(property.value);
        // Keeps the names of a second card out of the result.
        if (property.name == "end")
            break;
    }
    return FromUtf8(Trim(structured));
}

std::vector<Contact> ListContacts()
{
    std::vector<Contact> contacts;
    const std::optional<std::string> folder = GetContactsFolder();
    if (!folder)
        return contacts;
    for (const std::string& name : ListDesktopFolder(*folder)) {
        if (!IsCardName(name))
            continue;
        const std::string path = JoinDesktopPath(*folder, name);
        const Result<std::string> text = ReadDesktopFile(path);
        // The rebuilt card is thrown away; the call only tests for a BEGIN and an END, so that
        // cards which SetContactPhoto would reject are not offered.
        if (!text || !ReplaceVCardPhoto(*text, {}))
            continue;
        std::u16string shown = GetVCardName(*text);
        contacts.push_back(
            {shown.empty() ? FromUtf8(name.substr(0, name.rfind('.'))) : std::move(shown), path});
    }
    // Stable, so cards with equal names keep the order in which the folder listed them.
    std::ranges::stable_sort(
        contacts, [](const Contact& a, const Contact& b) { return CompareNoCase(a.name, b.name) < 0; });
    return contacts;
}

ErrorCode SetContactPhoto(const Contact& contact, std::span<const std::uint8_t> jpeg)
{
    // Read afresh rather than kept from the listing, so changes made to the card since then are
    // not overwritten with old text.
    const Result<std::string> text = ReadDesktopFile(contact.file);
    if (!text)
        return text.error();
    const std::optional<std::string> card = ReplaceVCardPhoto(*text, jpeg);
    if (!card)
        return ErrorCode::InvalidData;
    return ReplaceKeepingMode(contact.file, *card);
}

} // namespace orvane::platform
