#pragma once

#include "foundation/io/stream.h"
#include "foundation/net/http_connection.h"

namespace orvane::foundation {

/// The body of a download.
class CHttpStream : public CStream, public CHttpConnection {
public:
    /// Sends the request, unless the address is empty. When that fails the stream is not open.
    CHttpStream(std::u16string_view address, platform::Milliseconds timeout);

    StreamHandle GetHandle() const override;
    std::size_t Read(std::span<std::uint8_t> buffer) override;

    /// Reads up to the target, asking the server again if it lies behind. `STREAM_SEEK_RESTART` only asks
    /// again, and returns 1 or 0. Without a download, every seek returns 0.
    std::int64_t Seek(std::int64_t offset, StreamOrigin origin) override;
    std::int64_t Tell() const override;
    std::int64_t GetSize() const override { return GetContentLength(); }
    ErrorCode GetLastError() const override { return error_; }

private:
    bool Restart();
    bool SkipTo(std::int64_t position);

    ErrorCode error_ = ErrorCode::Success;
};

} // namespace orvane::foundation
