#pragma once

#include "platform/base/result.h"
#include "platform/files/file_info.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::platform {

/// The storage cards that are there now. Each is a folder of that name in the root.
std::vector<FindData> FindFlashCards();

struct DiskSpace {
    std::uint64_t available = 0;
    std::uint64_t total = 0;
};

Result<DiskSpace> GetDiskFreeSpaceEx(std::u16string_view path);

/// The shell's folder ids.
enum class SpecialFolder {
    Programs = 2,
    Personal = 5,
    Favorites = 6,
    Startup = 7,
    StartMenu = 11,
    Network = 18,
    ApplicationData = 26,
    Windows = 36,
    ProgramFiles = 38,
    MyPictures = 39,
};

enum class CreateIfMissing { No, Yes };

/// Nothing for a folder that the device lacks.
std::optional<std::u16string> SHGetSpecialFolderPath(SpecialFolder folder,
                                                     CreateIfMissing create = CreateIfMissing::No);

/// With its trailing backslash.
inline std::u16string GetTempPath()
{
    return u"\\Temp\\";
}

} // namespace orvane::platform
