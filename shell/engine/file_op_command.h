#pragma once

#include "platform/base/flags.h"

#include <cstdint>

namespace orvane::shell {

/// Any other value runs like a copy.
enum class FileOpCommand {
    FILEOP_COPY = 30001,
    FILEOP_MOVE = 30002,
    FILEOP_DELETE = 30006,
    FILEOP_ENCRYPT = 30009,
    FILEOP_DECRYPT = 30010,
    FILEOP_DUPLICATE = 30013, ///< A copy beside its source, as "Copy of ...".
    FILEOP_EXTRACT = 30021,
    FILEOP_SEND_IRDA = 30025,
    FILEOP_SEND_BLUETOOTH = 30026,
    FILEOP_RESTORE = 30030, ///< From the recycle bin.
};
using enum FileOpCommand;

enum class FileOpFlag : std::uint32_t {
    NoNotify = 0x2,
    OverwriteWithoutAsking = 0x4,
    NotifyPairs = 0x8, ///< Also report each copied or moved file with both its paths.
    OneBar = 0x10000,
    TwoBars = 0x20000,
    NoTargetLine = 0x40000,
    CountFiles = 0x80000, ///< The progress counts files instead of bytes.
    DeleteEachSource = 0x100000,
    DeleteSourcesLast = 0x200000,
    NoBuffer = 0x400000,
    NoProgress = 0x800000,
};
using FileOpFlags = Flags<FileOpFlag>;

} // namespace orvane::shell
