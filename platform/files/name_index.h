#pragma once

#include <optional>
#include <string>
#include <string_view>

// Finds names without regard to case, for the platform layer only. Large folders are indexed, or else copying
// n files into one would read it n times.
namespace orvane::platform {

/// The desktop's name of the folder's entry that matches; the first in byte order, where there are twins.
std::optional<std::string> FindNameNoCase(const std::string& folder, std::u16string_view name);

/// The same, or nothing at all when the folder is not there.
std::optional<std::optional<std::string>> FindNameInFolder(const std::string& folder,
                                                           std::u16string_view name);

/// Keeps the index of a folder good after we have given something in it that desktop path.
void NoteNameAdded(const std::string& path);

} // namespace orvane::platform
