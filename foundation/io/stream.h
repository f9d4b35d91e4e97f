#pragma once

#include "platform/base/error_code.h"
#include "platform/base/ownership.h"

#include <cstdint>
#include <span>

namespace orvane::foundation {

enum StreamOrigin {
    STREAM_SEEK_BEGIN = 0,
    STREAM_SEEK_CURRENT = 1,
    STREAM_SEEK_END = 2,
    STREAM_SEEK_RESTART = 3, ///< Asks the server again; only the HTTP stream knows it.
};

/// Stands for the file, block or request behind a stream. 0 and -1 mean that it is not open.
using StreamHandle = std::intptr_t;

/// The one byte-stream interface. A stream belongs to one thread at a time.
///
/// Format modules link none of our libraries, so everything here is virtual or inline.
class CStream {
public:
    CStream() = default;
    CStream(const CStream&) = delete;
    CStream& operator=(const CStream&) = delete;
    virtual ~CStream() = default;

    virtual StreamHandle GetHandle() const = 0;

    /// Resizes the read-ahead buffer of a stream that has one.
    virtual void SetBufferSize(std::size_t /*size*/) {}

    /// Returns the count, which is short only at the end of the data or after a failure: `GetLastError` tells
    /// them apart.
    virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;

    /// Reads without copying: at most `wanted` bytes (0: whatever is at hand) of the stream's own buffer.
    /// They stay valid until the next call, and only then count as consumed. Empty at the end of the data,
    /// and always for a stream without such a buffer.
    virtual std::span<const std::uint8_t> ReadDirect(std::size_t /*wanted*/) { return {}; }

    /// Returns the count written.
    virtual std::size_t Write(std::span<const std::uint8_t> /*bytes*/) { return 0; }

    /// Returns the new position, or -1.
    virtual std::int64_t Seek(std::int64_t offset, StreamOrigin origin) = 0;
    virtual std::int64_t Tell() const = 0;

    /// -1 when unknown.
    virtual std::int64_t GetSize() const = 0;
    virtual bool IsEOF() const { return Tell() >= GetSize(); }

    /// Reserved for requests that only one kind of stream understands.
    virtual std::intptr_t Control(std::intptr_t /*request*/, std::intptr_t /*argument*/) { return 0; }

    /// Why the last read or write that failed did so; `Success` while none has.
    virtual ErrorCode GetLastError() const { return ErrorCode::Success; }

    /// Destroys a stream that was made with `new`.
    virtual void Release() { delete this; }

    bool IsOpen() const { return GetHandle() != 0 && GetHandle() != -1; }
    bool ReadExactly(std::span<std::uint8_t> buffer) { return Read(buffer) == buffer.size(); }
    bool WriteAll(std::span<const std::uint8_t> bytes) { return Write(bytes) == bytes.size(); }
    bool SeekTo(std::int64_t position) { return Seek(position, STREAM_SEEK_BEGIN) == position; }
};

using StreamPtr = ReleasePtr<CStream>;

/// Passes a new stream on if it is open, and releases it otherwise.
inline StreamPtr CheckNewStream(StreamPtr stream)
{
    return stream && stream->IsOpen() ? std::move(stream) : nullptr;
}

} // namespace orvane::foundation
