#pragma once

#include "platform/files/file.h"

#include <sys/stat.h>

// The sharing modes of the files that this program has open, for the platform layer only.
namespace orvane::platform {

struct FileUse;

/// Stands for one handle as long as it is kept. Null when the handles that are open already do not allow it.
std::shared_ptr<FileUse> ClaimFile(const struct stat& file, FileAccess access, FileShare share);

bool IsFileOpen(const struct stat& file);

} // namespace orvane::platform
