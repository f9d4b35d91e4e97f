#pragma once

#include "foundation/io/open_stream.h"
#include "platform/files/file.h"

namespace orvane::foundation {

class CFileStream : public CStream {
public:
    /// When this fails, the stream is not open and `GetLastError` says why. `match` is how an existing file
    /// is found.
    CFileStream(std::u16string_view path, StreamAccess access,
                platform::NameMatch match = platform::NameMatch::AnyCase);

    /// Over a file that stays the caller's, such as that of a `PendingFile`.
    explicit CFileStream(platform::File& file) : file_(file) {}

    StreamHandle GetHandle() const override;
    std::size_t Read(std::span<std::uint8_t> buffer) override;
    std::size_t Write(std::span<const std::uint8_t> bytes) override;
    std::int64_t Seek(std::int64_t offset, StreamOrigin origin) override;
    std::int64_t Tell() const override;
    std::int64_t GetSize() const override;
    ErrorCode GetLastError() const override { return error_; }

    /// A writer closes the file through this, to learn whether the data arrived.
    platform::File& GetFile() { return file_; }

private:
    platform::File owned_file_;
    platform::File& file_;
    ErrorCode error_ = ErrorCode::Success;
};

} // namespace orvane::foundation
