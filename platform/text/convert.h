#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::platform {

constexpr char16_t kReplacementCharacter = u'\uFFFD';

/// A lone surrogate becomes the replacement character.
std::string ToUtf8(std::u16string_view text);

/// Each byte that is not part of a valid sequence becomes the replacement character.
std::u16string FromUtf8(std::string_view text);

/// Nothing unless the whole text is valid.
std::optional<std::u16string> FromUtf8Strict(std::string_view text);

/// The device's 8-bit code page (1252). A character that it lacks becomes '?'.
std::string ToAnsi(std::u16string_view text);
std::u16string FromAnsi(std::string_view text);

/// Little-endian code units, as our files and the registry hold text; no terminator is added.
std::vector<std::uint8_t> ToUtf16Bytes(std::u16string_view text);

/// Ends at the first zero unit, or with the bytes.
std::u16string FromUtf16Bytes(std::span<const std::uint8_t> bytes);

/// Removes the first character from a text that is not empty. A lone surrogate comes back as it is.
char32_t TakeCodePoint(std::u16string_view& text);

/// Removes the first character from a text that is not empty; leaves an invalid sequence where it is.
std::optional<char32_t> TakeCodePoint(std::string_view& utf8);

void AppendCodePoint(std::u16string& text, char32_t code_point);
void AppendCodePoint(std::string& utf8, char32_t code_point);

/// At most `length` code units, without splitting a surrogate pair.
std::u16string_view Truncate(std::u16string_view text, std::size_t length);

inline std::span<const std::uint8_t> AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace orvane::platform
