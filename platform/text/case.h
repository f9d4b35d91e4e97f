#pragma once

#include <string>
#include <string_view>

namespace orvane::platform {

// UTF-16 text folds for every script, whatever the user's locale; 8-bit text folds its ASCII letters only.

char16_t ToLower(char16_t character);
char16_t ToUpper(char16_t character);
std::u16string ToLower(std::u16string_view text);
std::u16string ToUpper(std::u16string_view text);
std::string ToLower(std::string_view text);

/// Negative, zero or positive, by the code units of the texts in lower case.
int CompareNoCase(std::u16string_view a, std::u16string_view b);
int CompareNoCase(std::string_view a, std::string_view b);

bool EqualsNoCase(std::u16string_view a, std::u16string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::u16string_view text, std::u16string_view suffix);

/// The position of the first occurrence at or after `from`, or `npos`.
std::size_t FindNoCase(std::u16string_view text, std::u16string_view wanted, std::size_t from = 0);
std::size_t FindNoCase(std::string_view text, std::string_view wanted, std::size_t from = 0);

bool IsAlpha(char16_t character);
bool IsSpace(char16_t character);
constexpr bool IsDigit(char16_t character)
{
    return character >= u'0' && character <= u'9';
}

/// Without the white space at both ends.
std::u16string_view Trim(std::u16string_view text);
std::string_view Trim(std::string_view text);

/// Orders the keys of a map without regard to case.
struct LessNoCase {
    using is_transparent = void;
    bool operator()(std::u16string_view a, std::u16string_view b) const { return CompareNoCase(a, b) < 0; }
};

} // namespace orvane::platform
