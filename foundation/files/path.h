#pragma once

#include <string>

namespace orvane::foundation {

/// Whether the text begins with "http://" or "https://", in any case.
bool IsWebAddress(std::u16string_view text);

/// What follows the last backslash of a path, or the last slash of a web address. Empty without one.
std::u16string_view GetFileNamePart(std::u16string_view path_or_address);

/// Joins with a backslash, or with a slash to a web address. A name that begins with the separator stands
/// alone.
std::u16string JoinPath(std::u16string_view folder, std::u16string_view name);

} // namespace orvane::foundation
