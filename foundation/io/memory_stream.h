#pragma once

#include "foundation/io/stream.h"

#include <optional>

namespace orvane::foundation {

/// A stream over a block that stays the caller's. It never grows.
class CMemoryStream : public CStream {
public:
    explicit CMemoryStream(std::span<std::uint8_t> block) : block_(block), writable_(block) {}

    /// Takes no writes.
    explicit CMemoryStream(std::span<const std::uint8_t> block) : block_(block) {}

    /// Settles the choice between the two for vectors and arrays: what may be written to can be.
    template <typename Bytes>
    requires requires(Bytes& bytes) { std::span<std::uint8_t>(bytes); }
    explicit CMemoryStream(Bytes& bytes) : CMemoryStream(std::span<std::uint8_t>(bytes)) {}

    StreamHandle GetHandle() const override;
    std::size_t Read(std::span<std::uint8_t> buffer) override;

    /// The data ends where the latest write ended, also one in the middle.
    std::size_t Write(std::span<const std::uint8_t> bytes) override;

    /// Stays inside the block. With `STREAM_SEEK_END` a positive offset counts back from the block's end.
    std::int64_t Seek(std::int64_t offset, StreamOrigin origin) override;
    std::int64_t Tell() const override;

    /// The end of the data once something was written, before that the size of the block.
    std::int64_t GetSize() const override;
    bool IsEOF() const override;

private:
    std::span<const std::uint8_t> block_;
    std::span<std::uint8_t> writable_;
    std::size_t position_ = 0;
    std::optional<std::size_t> data_end_;
};

/// Takes a span, vector or array of bytes, which must outlive the stream. Null for a null block.
template <typename Bytes>
StreamPtr CreateMemoryStream(Bytes&& block)
{
    return CheckNewStream(StreamPtr(new CMemoryStream(block)));
}

} // namespace orvane::foundation
