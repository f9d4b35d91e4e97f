#pragma once

#include "foundation/io/stream.h"
#include "platform/files/file_info.h"

#include <string>
#include <string_view>

namespace orvane::catalog {

enum class ReadAhead : bool { No, Yes };

/// Opens a file for reading. A web address is first downloaded to a temporary copy, once in a run. Null when
/// either fails.
foundation::StreamPtr OpenPathStream(std::u16string_view path_or_address, ReadAhead read_ahead,
                                     platform::NameMatch match = platform::NameMatch::AnyCase);

struct TempCopy {
    std::u16string path; ///< Empty for anything but a web address.
    bool downloaded = false;
};

/// Where the download of an address goes: a file of its own in "\Temp", named after the address's last part.
TempCopy MakeTempCopyPath(std::u16string_view address);

/// Deletes the downloaded copies. The program calls it as it ends.
void DeleteTempCopies();

} // namespace orvane::catalog
