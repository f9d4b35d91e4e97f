#pragma once

#include "platform/base/error_code.h"

#include <functional>
#include <string>
#include <string_view>

namespace orvane::shell {

std::u16string WithTrailingBackslash(std::u16string_view folder);

/// The path up to its last backslash; the root's path when that leaves nothing.
std::u16string_view GetParentPath(std::u16string_view path);

/// By the text alone, in any case. A folder does not contain itself.
bool ContainsPath(std::u16string_view folder, std::u16string_view path);

/// The storage card that the path lies on; empty for the main store.
std::u16string_view GetVolumePath(std::u16string_view path);

/// Creates what is missing of a folder's path, from the top, and tells of each new folder.
ErrorCode CreateMissingFolders(std::u16string_view folder,
                               const std::function<void(std::u16string_view)>& on_created = {});

/// Runs what deletes or replaces a file although that is read-only, which it is again after a failure.
ErrorCode OverrideReadOnly(std::u16string_view path, const std::function<ErrorCode()>& remove);

} // namespace orvane::shell
