#pragma once

#include <string>
#include <string_view>

namespace orvane::catalog {

inline constexpr std::u16string_view kAlbumExtension = u"tab";

/// What follows the last backslash; all of a bare name, and of the root.
std::u16string_view GetLastPathPart(std::u16string_view path);

/// The root keeps its backslash.
std::u16string_view WithoutTrailingBackslash(std::u16string_view path);

/// What follows the last dot of the last part; empty without one.
std::u16string_view GetNameExtension(std::u16string_view name);

/// Whether the name has that extension, in any case.
bool HasExtension(std::u16string_view name, std::u16string_view extension);

/// Reduces a name that somebody else chose to one visible file name, which can lead out of no folder.
std::u16string MakeSafeFileName(std::u16string_view name);

} // namespace orvane::catalog
