#pragma once

#include "platform/base/result.h"
#include "platform/files/file_info.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace orvane::platform {

enum class FileAccess { Read = 1, Write = 2, ReadWrite = 3 };

/// What other handles in this program may do with the file meanwhile.
enum class FileShare { None = 0, Read = 1, Write = 2, ReadWrite = 3 };

enum class FileCreation {
    CreateNew,    ///< `FileExists` when there is one.
    CreateAlways, ///< Empties one that is there.
    OpenExisting,
    OpenAlways,
    TruncateExisting,
};

enum class SeekOrigin { Begin = 0, Current = 1, End = 2 };

/// An open file, used by one thread at a time. Destroying it closes it; whoever wrote calls `Close` to learn
/// whether the data arrived.
class File {
public:
    /// Not open: every call fails with `InvalidHandle`.
    File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    bool IsOpen() const { return open_ != nullptr; }

    /// Fills the buffer, except at the end of the file.
    Result<std::size_t> Read(std::span<std::uint8_t> buffer);

    /// Succeeds only when every byte was written.
    ErrorCode Write(std::span<const std::uint8_t> bytes);

    /// The new position.
    Result<std::uint64_t> Seek(std::int64_t offset, SeekOrigin origin = SeekOrigin::Begin);
    Result<std::uint64_t> Tell() const;
    Result<std::uint64_t> GetSize() const;
    Result<FindData> GetInformation() const;

    /// Cuts or extends the file to the current position.
    ErrorCode SetEndOfFile();

    /// A zero time is left as it is.
    ErrorCode SetTimes(FileTime last_access, FileTime last_write);

    /// Returns once the data is on the disk, and for a file that this handle created, its name too.
    ErrorCode Flush();

    /// Leaves out the name, for a file that is going to be renamed.
    ErrorCode FlushData();

    ErrorCode Close();

    struct Open;
    explicit File(std::unique_ptr<Open> open);

private:
    friend ErrorCode NameFile(File& file, std::u16string_view path);

    std::unique_ptr<Open> open_;
};

/// Opens or creates a regular file. A read-only file cannot be opened for writing. `match` is for opening a
/// file that exists; the name of a file that is made is taken as written.
Result<File> CreateFile(std::u16string_view path, FileAccess access, FileShare share, FileCreation creation,
                        NameMatch match = NameMatch::AnyCase);

inline Result<File> OpenFileForReading(std::u16string_view path, NameMatch match = NameMatch::AnyCase)
{
    return CreateFile(path, FileAccess::Read, FileShare::Read, FileCreation::OpenExisting, match);
}

Result<std::vector<std::uint8_t>> ReadFileBytes(std::u16string_view path);

} // namespace orvane::platform
