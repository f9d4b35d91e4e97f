#pragma once

#include "foundation/io/stream.h"
#include "platform/files/file_info.h"

#include <string_view>

// Every function that opens a stream returns null when it cannot.
namespace orvane::foundation {

enum class StreamAccess {
    ReadOnly,  ///< An existing file, which others may read too.
    ReadWrite, ///< Created when missing. An existing file keeps its contents.
    Rewrite,   ///< Created when missing, and emptied otherwise.
};

inline constexpr std::size_t kDefaultStreamBlockSize = 32768;
inline constexpr std::uint32_t kHttpTimeoutMs = 30000;

/// Opens a file, or the download of a web address. `match` is how an existing file is found.
StreamPtr OpenStream(std::u16string_view path_or_address, StreamAccess access = StreamAccess::ReadOnly,
                     platform::NameMatch match = platform::NameMatch::AnyCase);

/// Opens for reading behind a read-ahead buffer, as decoders want it. A block size of 0 gives the bare
/// stream.
StreamPtr OpenBufferedStream(std::u16string_view path_or_address,
                             std::size_t block_size = kDefaultStreamBlockSize, std::size_t ring_size = 0,
                             platform::NameMatch match = platform::NameMatch::AnyCase);
StreamPtr OpenBufferedFileStream(std::u16string_view path, std::size_t block_size = kDefaultStreamBlockSize,
                                 std::size_t ring_size = 0);

StreamPtr CreateHttpStream(std::u16string_view address, std::uint32_t timeout_ms = kHttpTimeoutMs);

/// Copies from the source's position to its end. A failed read, a download cut short and a short write all
/// fail.
bool CopyStream(CStream& source, CStream& target);

/// Leaves a file with exactly the copied bytes, or none.
bool CopyStreamToFile(CStream& source, std::u16string_view path);

} // namespace orvane::foundation
