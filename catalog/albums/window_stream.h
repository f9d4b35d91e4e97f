#pragma once

#include "foundation/io/stream.h"

#include <memory>
#include <mutex>
#include <vector>

namespace orvane::catalog {

/// One open file that any number of threads read, each at positions of its own.
class CSharedStream {
public:
    explicit CSharedStream(foundation::StreamPtr stream)
        : stream_(std::move(stream)), size_(stream_->GetSize())
    {
    }

    std::int64_t GetSize() const { return size_; }
    std::size_t ReadAt(std::int64_t position, std::span<std::uint8_t> buffer);
    std::intptr_t Control(std::intptr_t request, std::intptr_t argument);
    ErrorCode GetLastError() const;

private:
    mutable std::mutex mutex_;
    foundation::StreamPtr stream_;
    std::int64_t size_;
};

/// Reads a stretch of a shared stream as if it were a file, and nothing outside it. It keeps that stream
/// open.
class CWindowStream : public foundation::CStream {
public:
    CWindowStream(std::shared_ptr<CSharedStream> parent, std::int64_t start, std::int64_t end);

    /// The whole of the parent.
    explicit CWindowStream(const std::shared_ptr<CSharedStream>& parent)
        : CWindowStream(parent, 0, parent->GetSize())
    {
    }

    /// A window has no handle of its own.
    foundation::StreamHandle GetHandle() const override { return 0; }

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    std::span<const std::uint8_t> ReadDirect(std::size_t wanted) override;

    /// A position before the start is refused; one behind the end reads nothing.
    std::int64_t Seek(std::int64_t offset, foundation::StreamOrigin origin) override;
    std::int64_t Tell() const override { return position_; }
    std::int64_t GetSize() const override { return size_; }
    std::intptr_t Control(std::intptr_t request, std::intptr_t argument) override;
    ErrorCode GetLastError() const override { return parent_->GetLastError(); }

private:
    std::shared_ptr<CSharedStream> parent_;
    std::int64_t start_;
    std::int64_t size_;
    std::int64_t position_ = 0;
    std::size_t pending_ = 0;          ///< Handed out by `ReadDirect`; they count at the next call.
    std::vector<std::uint8_t> direct_; ///< The parent's own buffer may be refilled by another thread.
};

} // namespace orvane::catalog
