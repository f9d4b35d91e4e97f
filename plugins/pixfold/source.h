#pragma once

#include "foundation/io/byte_reader.h"
#include "plugins/pixfold/host.h"

namespace orvane::pixfold {

using foundation::ByteOrder;
using foundation::ByteReader;

/// A buffered place in one picture file, which begins where the stream stood when the source was made. Copies
/// move independently over the same stream.
class Source {
public:
    explicit Source(CStream& stream) : stream_(&stream), origin_(stream.Tell()) {}

    std::uint64_t Position() const { return buffer_start_ + next_; }
    void Seek(std::uint64_t position);
    void Skip(std::uint64_t count) { Seek(Position() + count); }

    /// The bytes from the file's beginning to the stream's end; 0 when the stream cannot tell.
    std::uint64_t Size() const;

    /// The next byte, or -1 at the end.
    int Get() { return next_ < buffer_.size() || Refill() ? buffer_[next_++] : -1; }

    /// Consumes whatever is at hand, which is nothing only at the end. Valid until the next call.
    ByteSpan Chunk();

    std::size_t Read(std::span<std::uint8_t> target);
    bool ReadExactly(std::span<std::uint8_t> target) { return Read(target) == target.size(); }

    /// The next `count` bytes, or fewer at the end. Memory grows only with what is really there.
    Bytes Take(std::size_t count);

    /// The next number of 1 to 4 bytes; 0 at the end.
    std::uint32_t Number(std::size_t size, ByteOrder order);

private:
    bool Refill();

    CStream* stream_;
    std::int64_t origin_;
    Bytes buffer_;
    std::uint64_t buffer_start_ = 0;
    std::size_t next_ = 0;
};

} // namespace orvane::pixfold
