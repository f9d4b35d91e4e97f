#include "foundation/io/memory_stream.h"

#include <algorithm>

namespace orvane::foundation {

StreamHandle CMemoryStream::GetHandle() const
{
    return reinterpret_cast<StreamHandle>(block_.data());
}

std::size_t CMemoryStream::Read(std::span<std::uint8_t> buffer)
{
    const std::size_t count = std::min(buffer.size(), block_.size() - position_);
    std::copy_n(block_.data() + position_, count, buffer.data());
    position_ += count;
    return count;
}

std::size_t CMemoryStream::Write(std::span<const std::uint8_t> bytes)
{
    if (writable_.empty())
        return 0;
    const std::size_t count = std::min(bytes.size(), writable_.size() - position_);
    std::copy_n(bytes.data(), count, writable_.data() + position_);
    position_ += count;
    data_end_ = position_;
    return count;
}

std::int64_t CMemoryStream::Seek(std::int64_t offset, StreamOrigin origin)
{
    const std::int64_t capacity = std::ssize(block_);
    offset = std::clamp(offset, -capacity, capacity);

    std::int64_t target = 0;
    if (origin == STREAM_SEEK_BEGIN)
        target = offset;
    else if (origin == STREAM_SEEK_CURRENT)
        target = Tell() + offset;
    else if (origin == STREAM_SEEK_END)
        target = capacity - offset;
    position_ = static_cast<std::size_t>(std::clamp<std::int64_t>(target, 0, capacity));
    return Tell();
}

std::int64_t CMemoryStream::Tell() const
{
    return static_cast<std::int64_t>(position_);
}

std::int64_t CMemoryStream::GetSize() const
{
    return static_cast<std::int64_t>(data_end_.value_or(block_.size()));
}

bool CMemoryStream::IsEOF() const
{
    return position_ >= block_.size();
}

} // namespace orvane::foundation
