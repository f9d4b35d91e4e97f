/*
 * Lets many readers share one open file. A window keeps its own position and turns it into an
 * absolute one; the shared stream then seeks and reads under one lock, so no other reader can move
 * the file in between. The window's position has no lock, so threads need a window each.
 */
#include "catalog/albums/window_stream.h"

#include "foundation/io/open_stream.h"
#include "foundation/io/seek_target.h"

#include <algorithm>

namespace orvane::catalog {

using namespace foundation;

std::size_t CSharedStream::ReadAt(std::int64_t position, std::span<std::uint8_t> buffer)
{
    const std::lock_guard lock(mutex_);
    return stream_->SeekTo(position) ? stream_->Read(buffer) : 0;
}

std::intptr_t CSharedStream::Control(std::intptr_t request, std::intptr_t argument)
{
    const std::lock_guard lock(mutex_);
    return stream_->Control(request, argument);
}

ErrorCode CSharedStream::GetLastError() const
{
    const std::lock_guard lock(mutex_);
    return stream_->GetLastError();
}

CWindowStream::CWindowStream(std::shared_ptr<CSharedStream> parent, std::int64_t start, std::int64_t end)
    : parent_(std::move(parent)), start_(start), size_(std::max<std::int64_t>(end - start, 0))
{
}

std::size_t CWindowStream::Read(std::span<std::uint8_t> buffer)
{
    position_ += static_cast<std::int64_t>(std::exchange(pending_, 0));
    if (position_ >= size_)
        return 0;
    // A window from 100 to 150, at position 40, cuts a request for 64 bytes to 10 and reads them
    // at 140.
    const std::size_t wanted = std::min(buffer.size(), static_cast<std::size_t>(size_ - position_));
    const std::size_t count = parent_->ReadAt(start_ + position_, buffer.first(wanted));
    position_ += static_cast<std::int64_t>(count);
    return count;
}

std::span<const std::uint8_t> CWindowStream::ReadDirect(std::size_t wanted)
{
    direct_.resize(wanted == 0 ? kDefaultStreamBlockSize : std::min(wanted, kDefaultStreamBlockSize));
    const std::size_t count = Read(direct_);
    // Steps back so that `Tell` still names the block's first byte; the next read or seek adds
    // `pending_` first.
    position_ -= static_cast<std::int64_t>(count);
    pending_ = count;
    return std::span(direct_).first(count);
}

std::int64_t CWindowStream::Seek(std::int64_t offset, StreamOrigin origin)
{
    // Counted before the target is worked out, so a refused seek still leaves the block consumed.
    position_ += static_cast<std::int64_t>(std::exchange(pending_, 0));
    const auto target = GetSeekTarget(*this, offset, origin);
    if (!target)
        return -1;
    position_ = *target;
    return position_;
}

std::intptr_t CWindowStream::Control(std::intptr_t request, std::intptr_t argument)
{
    return parent_->Control(request, argument);
}

} // namespace orvane::catalog
