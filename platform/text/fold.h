#pragma once

namespace orvane::platform {

/// The character in upper case and without its accents: "é" gives "E". Letters that are not made of another
/// with a mark, such as "Ø", stay themselves.
char16_t FoldToBaseLetter(char16_t character);

} // namespace orvane::platform
