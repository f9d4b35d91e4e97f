/*
 * Presents a download as a stream. The body arrives in order, so seeking forward reads and
 * discards, while seeking back sends the request again and skips from the start. The position is
 * the request's own, not a copy kept here.
 */
#include "foundation/net/http_stream.h"

#include "foundation/device/wait_cursor.h"
#include "foundation/io/seek_target.h"

#include <algorithm>
#include <array>

namespace orvane::foundation {

CHttpStream::CHttpStream(std::u16string_view address, platform::Milliseconds timeout)
    : CHttpConnection(timeout)
{
    if (OpenHttpConnection(address))
        Restart();
}

StreamHandle CHttpStream::GetHandle() const
{
    return reinterpret_cast<StreamHandle>(GetRequest());
}

// A failure gives 0 bytes and is noted in error_, which a later successful read does not clear;
// Restart sets it afresh.
std::size_t CHttpStream::Read(std::span<std::uint8_t> buffer)
{
    const auto count = ReadData(buffer);
    if (!count)
        error_ = count.error();
    return count.value_or(0);
}

std::int64_t CHttpStream::Seek(std::int64_t offset, StreamOrigin origin)
{
    if (!GetRequest())
        return 0;
    if (origin == STREAM_SEEK_RESTART)
        return Restart() ? 1 : 0;

    const auto target = GetSeekTarget(*this, offset, origin);
    // Going from 5000 back to 1000 sends the request again and then skips 1000 bytes.
    if (!target || (*target < Tell() && !Restart()))
        return -1;
    return SkipTo(*target) ? *target : -1;
}

std::int64_t CHttpStream::Tell() const
{
    return GetRequest() ? static_cast<std::int64_t>(GetRequest()->GetPosition()) : 0;
}

bool CHttpStream::Restart()
{
    const CWaitCursor wait_cursor;
    const bool sent = SendHttpGet(GetUrlPath());
    error_ = sent ? ErrorCode::Success : ErrorCode::OpenFailed;
    return sent;
}

bool CHttpStream::SkipTo(std::int64_t position)
{
    std::array<std::uint8_t, 4096> skipped;
    while (Tell() < position) {
        // The last piece is cut to land exactly on the target: 10000 bytes go as 4096, 4096 and
        // 1808.
        const auto count = std::min<std::int64_t>(position - Tell(), skipped.size());
        if (!ReadExactly(std::span(skipped).first(static_cast<std::size_t>(count))))
            return false;
    }
    return true;
}

} // namespace orvane::foundation
