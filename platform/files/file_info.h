#pragma once

#include "platform/base/flags.h"
#include "platform/system/file_time.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvane::platform {

/// The program's limit on a path, terminator included. The file calls themselves take longer ones.
constexpr std::size_t kMaxPath = 260;

enum class FileAttribute : std::uint32_t {
    ReadOnly = 0x1,
    Hidden = 0x2,
    System = 0x4,
    Directory = 0x10,
    Archive = 0x20,
    InRom = 0x40,
    Normal = 0x80,
    Temporary = 0x100, ///< With `Directory`: a storage card.
    Link = 0x400, ///< The rest describes what it points to. No recursive walk may enter a folder with this.
    Compressed = 0x800,
    RomModule = 0x2000,
};
using FileAttributes = Flags<FileAttribute>;

/// How the last name of a path is found; the folders above it match in any case, an exact match first.
enum class NameMatch {
    /// An exact match first, else one in another case: for a name that someone wrote (a command line, a
    /// setting, a skin), perhaps on a handheld.
    AnyCase,
    /// Only as written, or as the file system itself matches: for a name that the program listed, stored or
    /// is to make, whose twin in another case is another file. A listed file that has gone is gone, though
    /// its twin stays. The program's own hidden names still match in any case.
    Exact,
};

/// What the device knows of a file or folder. Times are in UTC.
struct FindData {
    FileAttributes attributes;
    FileTime creation_time; ///< The desktop cannot set one, so this is the time of the last write.
    FileTime last_access_time;
    FileTime last_write_time;
    std::uint64_t size = 0;
    std::u16string name;

    bool IsDirectory() const { return attributes.Has(FileAttribute::Directory); }
    bool IsLink() const { return attributes.Has(FileAttribute::Link); }
};

} // namespace orvane::platform
