#pragma once

#include "platform/files/file.h"

// Files that are given their name only once they are whole, for the platform layer only.
namespace orvane::platform {

/// A new file without a name in the folder where `target` is to be, open for reading and writing.
/// `NotSupported` where that folder's file system keeps no such files, `PathNotFound` where it is missing.
/// Nothing is left of it if it is closed before it has a name.
Result<File> CreateUnnamedFile(std::u16string_view target);

/// Gives a file made by `CreateUnnamedFile` a name in that folder, never in place of another: `AlreadyExists`
/// when the name is taken. The file stays open, and after a failure it is still without a name.
ErrorCode NameFile(File& file, std::u16string_view path);

} // namespace orvane::platform
