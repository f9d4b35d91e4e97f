/*
 * Folds, compares, searches and trims text, for UTF-16 and for 8-bit strings. Both widths share
 * one set of templates, while the overloads of Fold decide how each width treats its letters.
 * ASCII is handled by plain arithmetic; UTF-16 units from 0x80 up go to the C library with one
 * shared locale. Folding works unit by unit, so a folded copy is as long as its source, and a
 * trimmed view still points into the caller's text.
 */
#include "platform/text/case.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

namespace orvane::platform {
namespace {

constexpr char16_t kFirstNonAscii = 0x80;

locale_t UnicodeLocale()
{
    // Made on the first call and shared by later ones, so a caller must not free it. Where the
    // system has no "C.UTF-8", the "C" locale takes its place.
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

char16_t Fold(char16_t character)
{
    if (character < kFirstNonAscii)
        return character >= u'A' && character <= u'Z' ? character + (u'a' - u'A') : character;
    return static_cast<char16_t>(towlower_l(character, UnicodeLocale()));
}

char16_t Fold(char character)
{
    // A plain char may be signed, so byte 0xE9 could arrive as -23. Taken as unsigned, it sorts
    // after ASCII and comes back unfolded.
    const auto byte = static_cast<unsigned char>(character);
    return byte < kFirstNonAscii ? Fold(char16_t{byte}) : byte;
}

template <typename View>
int Compare(View a, View b)
{
    const std::size_t shared = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < shared; ++i) {
        if (a[i] == b[i])
            continue;
        if (const int difference = Fold(a[i]) - Fold(b[i]))
            return difference;
    }
    // The shared part is equal here, so the longer text sorts last: "ab" against "abc" gives 0 - 1
    // = -1.
    return (a.size() > shared) - (b.size() > shared);
}

template <typename View>
std::size_t Find(View text, View wanted, std::size_t from)
{
    // `from` is tested first because the unsigned subtraction would wrap if it lay past the end.
    // An empty `wanted` matches at once, even at `from == text.size()`.
    for (; from <= text.size() && wanted.size() <= text.size() - from; ++from) {
        if (Compare(text.substr(from, wanted.size()), wanted) == 0)
            return from;
    }
    return View::npos;
}

template <typename View, typename Predicate>
View TrimWhile(View text, Predicate is_space)
{
    while (!text.empty() && is_space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_space(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

char16_t ToLower(char16_t character)
{
    return Fold(character);
}

char16_t ToUpper(char16_t character)
{
    if (character < kFirstNonAscii)
        return character >= u'a' && character <= u'z' ? character - (u'a' - u'A') : character;
    return static_cast<char16_t>(towupper_l(character, UnicodeLocale()));
}

std::u16string ToLower(std::u16string_view text)
{
    std::u16string lower(text);
    for (char16_t& character : lower)
        character = Fold(character);
    return lower;
}

std::u16string ToUpper(std::u16string_view text)
{
    std::u16string upper(text);
    for (char16_t& character : upper)
        character = ToUpper(character);
    return upper;
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& character : lower)
        character = static_cast<char>(Fold(character));
    return lower;
}

int CompareNoCase(std::u16string_view a, std::u16string_view b)
{
    return Compare(a, b);
}

int CompareNoCase(std::string_view a, std::string_view b)
{
    return Compare(a, b);
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b)
{
    return a.size() == b.size() && Compare(a, b) == 0;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && Compare(a, b) == 0;
}

bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix)
{
    // substr stops at the end of a short text, so a text shorter than the prefix fails the size
    // test in EqualsNoCase.
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::u16string_view text, std::u16string_view suffix)
{
    // The size test must come first, or the subtraction would wrap and substr would throw.
    return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

std::size_t FindNoCase(std::u16string_view text, std::u16string_view wanted, std::size_t from)
{
    return Find(text, wanted, from);
}

std::size_t FindNoCase(std::string_view text, std::string_view wanted, std::size_t from)
{
    return Find(text, wanted, from);
}

bool IsAlpha(char16_t character)
{
    if (character < kFirstNonAscii)
        return Fold(character) >= u'a' && Fold(character) <= u'z';
    return iswalpha_l(character, UnicodeLocale()) != 0;
}

bool IsSpace(char16_t character)
{
    if (character < kFirstNonAscii)
        return character == u' ' || (character >= u'\t' && character <= u'\r');
    return iswspace_l(character, UnicodeLocale()) != 0;
}

std::u16string_view Trim(std::u16string_view text)
{
    return TrimWhile(text, IsSpace);
}

std::string_view Trim(std::string_view text)
{
    // Bytes from 0x80 up are kept, since their meaning depends on the encoding. The unsigned
    // parameter keeps them from turning negative and passing the ASCII test.
    return TrimWhile(text, [](unsigned char byte) { return byte < kFirstNonAscii && IsSpace(byte); });
}

} // namespace orvane::platform
