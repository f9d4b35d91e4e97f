#pragma once

#include <optional>
#include <string>
#include <string_view>

// A desktop name is any bytes. Those that a device name cannot hold as they are (invalid UTF-8, the backslash
// and the two wildcards) stand in it as the lone surrogate U+DC00 plus the byte.
namespace orvane::platform {

std::u16string ToDeviceName(std::string_view desktop_name);

/// Nothing for what is not one name: empty, "." or "..", with a separator, a zero or a stray surrogate.
std::optional<std::string> ToDesktopName(std::u16string_view device_name);

/// The character to draw for one that may stand for a byte of a name.
char32_t ToDisplayCharacter(char32_t code_point);

} // namespace orvane::platform
