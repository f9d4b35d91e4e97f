/*
 * Converts text between UTF-16, UTF-8, the 8-bit code page and little-endian bytes. Most
 * conversions meet at the code point: TakeCodePoint removes one from the front of a view, and
 * AppendCodePoint or ToAnsiByte writes it in the target form. The loops end because the view
 * shrinks on each pass. The UTF-8 reader leaves its view alone on failure, so its caller has to
 * step over the bad byte or give up.
 */
#include "platform/text/convert.h"

#include <algorithm>

namespace orvane::platform {
namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kFirstPairedCodePoint = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Bytes 0x80 to 0x9F of the code page. The five that it leaves out keep their own value, so that any bytes
// survive the way there and back.
constexpr char16_t kFirstSpecialByte = 0x80;
// The index is the byte less 0x80, in both directions: "€" at index 0 is byte 0x80. The assertion
// below guards that mapping against a lost or added entry.
constexpr std::u16string_view kSpecialBytes = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kSpecialBytes.size() == 32);

bool IsSurrogate(char32_t unit)
{
    // Clearing the low 11 bits leaves 0xD800 for the whole range 0xD800 to 0xDFFF. The next two
    // functions clear 10 bits and so tell its halves apart.
    return (unit & ~0x7FFu) == kFirstHighSurrogate;
}

bool IsHighSurrogate(char32_t unit)
{
    return (unit & ~0x3FFu) == kFirstHighSurrogate;
}

bool IsLowSurrogate(char32_t unit)
{
    return (unit & ~0x3FFu) == kFirstLowSurrogate;
}

bool IsSpecialByte(char32_t value)
{
    return value >= kFirstSpecialByte && value < kFirstSpecialByte + kSpecialBytes.size();
}

char ToAnsiByte(char32_t character)
{
    // Outside the special range, code points up to 0xFF equal their byte. U+0080 falls inside it
    // and is not in the table, so it becomes '?'.
    if (character <= 0xFF && !IsSpecialByte(character))
        return static_cast<char>(character);
    const auto special = std::find(kSpecialBytes.begin(), kSpecialBytes.end(), character);
    if (special == kSpecialBytes.end())
        return '?';
    return static_cast<char>(kFirstSpecialByte + (special - kSpecialBytes.begin()));
}

} // namespace

char32_t TakeCodePoint(std::u16string_view& text)
{
    const char32_t first = text.front();
    text.remove_prefix(1);
    // A high surrogate without a low one after it is returned alone, and the unit that follows
    // stays for the next call.
    if (!IsHighSurrogate(first) || text.empty() || !IsLowSurrogate(text.front()))
        return first;
    const char32_t second = text.front();
    text.remove_prefix(1);
    // Each half carries ten bits: 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10 | 0x200) = 0x1F600.
    return kFirstPairedCodePoint + ((first - kFirstHighSurrogate) << 10 | (second - kFirstLowSurrogate));
}

std::optional<char32_t> TakeCodePoint(std::string_view& utf8)
{
    const auto lead = static_cast<std::uint8_t>(utf8.front());
    if (lead < 0x80) {
        utf8.remove_prefix(1);
        return lead;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // A continuation byte (0x80 to 0xBF) cannot lead, and a sequence cut off by the end of the
    // text is invalid.
    if (lead < 0xC0 || lead >= 0xF8 || utf8.size() < length)
        return std::nullopt;

    // The mask keeps the payload of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For
    // 0xC3 0xA9 that is 3, and the loop makes it 3 << 6 | 0x29 = 0xE9.
    char32_t code_point = lead & (0x7F >> length);
    for (const char byte : utf8.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        code_point = code_point << 6 | (byte & 0x3F);
    }
    // Indexed by length. It rejects a code point written with more bytes than it needs, such as
    // 0xC0 0x80 for zero.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, kFirstPairedCodePoint};
    if (code_point < kSmallestOfLength[length] || code_point > kLastCodePoint || IsSurrogate(code_point))
        return std::nullopt;
    // The view moves only now, once the whole sequence has passed.
    utf8.remove_prefix(length);
    return code_point;
}

void AppendCodePoint(std::u16string& text, char32_t code_point)
{
    if (code_point < kFirstPairedCodePoint) {
        text += static_cast<char16_t>(code_point);
    } else if (code_point > kLastCodePoint) {
        text += kReplacementCharacter;
    } else {
        text += static_cast<char16_t>(kFirstHighSurrogate + ((code_point - kFirstPairedCodePoint) >> 10));
        // 0x10000 has no bits in the low ten, so they can be taken without subtracting it first.
        text += static_cast<char16_t>(kFirstLowSurrogate + (code_point & 0x3FF));
    }
}

void AppendCodePoint(std::string& utf8, char32_t code_point)
{
    if (code_point < 0x80) {
        utf8 += static_cast<char>(code_point);
        return;
    }
    if (IsSurrogate(code_point) || code_point > kLastCodePoint)
        code_point = kReplacementCharacter;
    int following = code_point < 0x800 ? 1 : code_point < kFirstPairedCodePoint ? 2 : 3;
    // The shift puts the length marker in the low byte, 0xC0, 0xE0 or 0xF0, and the cast drops the
    // rest. U+20AC has two following bytes and gives 0xE2, then 0x82 and 0xAC.
    utf8 += static_cast<char>(0xFF80 >> following | code_point >> (6 * following));
    while (following-- > 0)
        utf8 += static_cast<char>(0x80 | (code_point >> (6 * following) & 0x3F));
}

std::string ToUtf8(std::u16string_view text)
{
    std::string utf8;
    utf8.reserve(text.size());
    while (!text.empty())
        AppendCodePoint(utf8, TakeCodePoint(text));
    return utf8;
}

std::u16string FromUtf8(std::string_view text)
{
    std::u16string wide;
    wide.reserve(text.size());
    while (!text.empty()) {
        const auto code_point = TakeCodePoint(text);
        // Dropping a single byte lets decoding resume at the next possible lead: 0xE2 0x82 "x"
        // gives two replacement characters, then "x".
        if (!code_point)
            text.remove_prefix(1);
        AppendCodePoint(wide, code_point.value_or(kReplacementCharacter));
    }
    return wide;
}

std::optional<std::u16string> FromUtf8Strict(std::string_view text)
{
    // Checks first and decodes afterwards, because a U+FFFD in the result could also have stood in
    // the source. An empty text is valid.
    for (std::string_view rest = text; !rest.empty();) {
        if (!TakeCodePoint(rest))
            return std::nullopt;
    }
    return FromUtf8(text);
}

std::string ToAnsi(std::u16string_view text)
{
    std::string narrow;
    narrow.reserve(text.size());
    while (!text.empty())
        narrow += ToAnsiByte(TakeCodePoint(text));
    return narrow;
}

std::u16string FromAnsi(std::string_view text)
{
    std::u16string wide;
    wide.reserve(text.size());
    for (const std::uint8_t byte : AsBytes(text))
        wide += IsSpecialByte(byte) ? kSpecialBytes[byte - kFirstSpecialByte] : char16_t{byte};
    return wide;
}

std::vector<std::uint8_t> ToUtf16Bytes(std::u16string_view text)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(2 * text.size());
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

std::u16string FromUtf16Bytes(std::span<const std::uint8_t> bytes)
{
    std::u16string text;
    // The size test also leaves out an odd last byte.
    for (; bytes.size() >= 2 && (bytes[0] != 0 || bytes[1] != 0); bytes = bytes.subspan(2))
        text += static_cast<char16_t>(bytes[0] | bytes[1] << 8);
    return text;
}

std::u16string_view Truncate(std::u16string_view text, std::size_t length)
{
    // Cutting U+1F600 after its first unit would leave half a pair, so the cut moves back by one.
    // A length past the end needs no care, as substr stops there.
    if (length > 0 && length < text.size() && IsHighSurrogate(text[length - 1]) &&
        IsLowSurrogate(text[length]))
        --length;
    return text.substr(0, length);
}

} // namespace orvane::platform
