/*
 * Serves buffered reads from one window of up to 32768 bytes over the host's stream. The position
 * is the window's start plus the offset of the next byte, both counted from the origin. `Chunk`
 * and `Read` call `Refill` once the window is used up; `Take` and `Number` go through `Read`.
 */
#include "plugins/pixfold/source.h"

#include <array>

namespace orvane::pixfold {
namespace {

constexpr std::size_t kBufferSize = 32768;
constexpr std::uint64_t kMaxPosition = std::uint64_t{1} << 48;

} // namespace

void Source::Seek(std::uint64_t position)
{
    // The window's very end still counts as inside; the next read then refills from there.
    if (position >= buffer_start_ && position - buffer_start_ <= buffer_.size()) {
        next_ = position - buffer_start_;
        return;
    }
    buffer_.clear();
    buffer_start_ = std::min(position, kMaxPosition);
    next_ = 0;
}

std::uint64_t Source::Size() const
{
    return std::max<std::int64_t>(stream_->GetSize() - origin_, 0);
}

ByteSpan Source::Chunk()
{
    if (next_ == buffer_.size() && !Refill())
        return {};
    // Marks the whole window as consumed while the span still points into it, until a refill
    // overwrites it.
    return ByteSpan(buffer_).subspan(std::exchange(next_, buffer_.size()));
}

std::size_t Source::Read(std::span<std::uint8_t> target)
{
    std::size_t done = 0;
    while (done < target.size() && (next_ < buffer_.size() || Refill())) {
        const std::size_t count = std::min(target.size() - done, buffer_.size() - next_);
        std::copy_n(&buffer_[next_], count, &target[done]);
        next_ += count;
        done += count;
    }
    return done;
}

Bytes Source::Take(std::size_t count)
{
    Bytes bytes;
    while (bytes.size() < count) {
        const std::size_t have = bytes.size();
        // Asked for 100000 bytes, it grows to 32768, 65536, 98304 and then 100000, stopping early
        // at the stream's end.
        bytes.resize(std::min(count, have + kBufferSize));
        const std::size_t got = Read(std::span(bytes).subspan(have));
        if (have + got < bytes.size()) {
            bytes.resize(have + got);
            break;
        }
    }
    return bytes;
}

std::uint32_t Source::Number(std::size_t size, ByteOrder order)
{
    std::array<std::uint8_t, 4> bytes{};
    // A big-endian number goes to the back of the four bytes: 12 34 becomes 00 00 12 34. `size`
    // must not exceed 4.
    if (!ReadExactly(std::span(bytes).subspan(order == ByteOrder::Big ? bytes.size() - size : 0, size)))
        return 0;
    return ByteReader(bytes, order).U32();
}

bool Source::Refill()
{
    // Must precede the reset of `next_`, which is part of the position.
    buffer_start_ = Position();
    next_ = 0;
    buffer_.resize(kBufferSize);
    const std::int64_t position = origin_ + static_cast<std::int64_t>(buffer_start_);
    // Copies share the stream, so another may have moved it since.
    const bool in_place = stream_->Tell() == position || stream_->SeekTo(position);
    buffer_.resize(in_place ? stream_->Read(buffer_) : 0);
    return !buffer_.empty();
}

} // namespace orvane::pixfold
