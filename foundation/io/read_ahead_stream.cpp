#include "foundation/io/read_ahead_stream.h"

#include "foundation/io/open_stream.h"
#include "foundation/io/seek_target.h"

namespace orvane::foundation {

CReadAheadStream::CReadAheadStream(CStream& inner, std::size_t block_size, std::size_t ring_size)
    : inner_(inner), block_size_(block_size ? block_size : kDefaultStreamBlockSize),
      ring_(MakeRing(ring_size)), position_(inner.Tell())
{
}

CReadAheadStream::CReadAheadStream(StreamPtr inner, std::size_t block_size, std::size_t ring_size)
    : CReadAheadStream(*inner, block_size, ring_size)
{
    owned_inner_ = std::move(inner);
}

StreamHandle CReadAheadStream::GetHandle() const
{
    return ring_ ? inner_.GetHandle() : 0;
}

void CReadAheadStream::SetBufferSize(std::size_t size)
{
    if (pending_ != 0)
        return;
    auto ring = MakeRing(size);
    if (ring && RestartAt(position_))
        ring_ = std::move(ring);
}

std::size_t CReadAheadStream::Read(std::span<std::uint8_t> buffer)
{
    std::size_t served = 0;
    while (served < buffer.size()) {
        const auto run = ReadDirect(buffer.size() - served);
        if (run.empty())
            break;
        std::copy(run.begin(), run.end(), buffer.data() + served);
        served += run.size();
    }
    ConsumePending();
    return served;
}

std::span<const std::uint8_t> CReadAheadStream::ReadDirect(std::size_t wanted)
{
    ConsumePending();
    if (buffered_ == 0)
        FillEmptyRing();
    pending_ = wanted == 0 ? buffered_ : std::min(wanted, buffered_);
    return ring_.Span().subspan(read_offset_, pending_);
}

std::int64_t CReadAheadStream::Seek(std::int64_t offset, StreamOrigin origin)
{
    ConsumePending();
    const auto target = GetSeekTarget(*this, offset, origin);
    if (!target)
        return -1;

    if (*target >= position_ && static_cast<std::size_t>(*target - position_) < buffered_)
        Advance(static_cast<std::size_t>(*target - position_));
    else if (!RestartAt(*target))
        return -1;
    return position_;
}

std::intptr_t CReadAheadStream::Control(std::intptr_t request, std::intptr_t argument)
{
    return inner_.Control(request, argument);
}

MemBuffer<std::uint8_t> CReadAheadStream::MakeRing(std::size_t size) const
{
    size = std::max(size, block_size_);
    if (size > PTRDIFF_MAX)
        return {};
    return MemBuffer<std::uint8_t>((size / block_size_ + 1) * block_size_);
}

bool CReadAheadStream::RestartAt(std::int64_t position)
{
    if (inner_.Seek(position, STREAM_SEEK_BEGIN) < 0)
        return false;
    read_offset_ = 0;
    buffered_ = 0;
    position_ = position;
    // A download of unknown length claims to be at its end all the time.
    inner_ended_ = inner_.GetSize() >= 0 && inner_.IsEOF();
    return true;
}

void CReadAheadStream::Advance(std::size_t count)
{
    read_offset_ = (read_offset_ + count) % ring_.size();
    buffered_ -= count;
    position_ += static_cast<std::int64_t>(count);
}

void CReadAheadStream::ConsumePending()
{
    if (pending_ != 0)
        Advance(std::exchange(pending_, 0));
}

// Only the last block is short, so each one starts at a multiple of the block size and none wraps around.
void CReadAheadStream::FillEmptyRing()
{
    if (inner_ended_ || !ring_)
        return;
    buffered_ = inner_.Read(ring_.Span().subspan(read_offset_, block_size_));
    inner_ended_ = buffered_ < block_size_;
}

} // namespace orvane::foundation
