#pragma once

#include "platform/files/file.h"

#include <string>

namespace orvane::platform {

enum class IfExists { Fail, Replace };

/// Whether a new file must be on the disk before the call returns. One that replaces another always is.
enum class Durability { Cached, Flushed };

/// A file that takes its name only once it is whole. Until then it has no name, or, where the file system
/// cannot keep a file without one, it is a hidden file beside the target. Either is gone if this is destroyed
/// first.
class PendingFile {
public:
    static Result<PendingFile> Create(std::u16string_view target);

    PendingFile(PendingFile&& other) noexcept;
    PendingFile& operator=(PendingFile&& other) noexcept;
    ~PendingFile();

    /// Open for reading and writing. It stays with this object, which closes it.
    File& GetFile() { return file_; }

    /// Closes the file and gives it the target's name in one step. After a failure the target is as it was,
    /// unless all that failed was flushing the folder after a replacement: then it is the new file, whole.
    ErrorCode Commit(IfExists if_exists = IfExists::Replace, Durability durability = Durability::Flushed);

private:
    PendingFile(File file, std::u16string path, std::u16string target);
    ErrorCode TakeHiddenName();
    /// Once the new file has its name, the rest must work too, or it goes.
    ErrorCode KeepName(ErrorCode error, Durability durability);
    void Discard();

    File file_;
    std::u16string path_; ///< The hidden name; empty while the file has none.
    std::u16string target_;
};

/// Creates or replaces a file, whole or not at all.
ErrorCode WriteFileBytes(std::u16string_view path, std::span<const std::uint8_t> bytes,
                         Durability durability = Durability::Flushed);

/// Copies the data, the times and the read-only attribute, whole or not at all, and flushes the copy. The
/// source is a file that the program knows, taken as written.
ErrorCode CopyFile(std::u16string_view from, std::u16string_view to, IfExists if_exists);

} // namespace orvane::platform
