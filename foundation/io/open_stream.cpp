#include "foundation/io/open_stream.h"

#include "foundation/files/path.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/read_ahead_stream.h"
#include "foundation/net/http_stream.h"
#include "platform/files/file_system.h"

namespace orvane::foundation {
namespace {

constexpr std::size_t kCopyBufferSize = 65536;

StreamPtr OpenFileStream(std::u16string_view path, StreamAccess access,
                         platform::NameMatch match = platform::NameMatch::AnyCase)
{
    return CheckNewStream(StreamPtr(new CFileStream(path, access, match)));
}

StreamPtr AddReadAhead(StreamPtr inner, std::size_t block_size, std::size_t ring_size)
{
    if (!inner || block_size == 0)
        return inner;
    return CheckNewStream(StreamPtr(new CReadAheadStream(std::move(inner), block_size, ring_size)));
}

} // namespace

StreamPtr OpenStream(std::u16string_view path_or_address, StreamAccess access, platform::NameMatch match)
{
    return IsWebAddress(path_or_address) ? CreateHttpStream(path_or_address)
                                         : OpenFileStream(path_or_address, access, match);
}

StreamPtr OpenBufferedStream(std::u16string_view path_or_address, std::size_t block_size,
                             std::size_t ring_size, platform::NameMatch match)
{
    return AddReadAhead(OpenStream(path_or_address, StreamAccess::ReadOnly, match), block_size, ring_size);
}

StreamPtr OpenBufferedFileStream(std::u16string_view path, std::size_t block_size, std::size_t ring_size)
{
    return AddReadAhead(OpenFileStream(path, StreamAccess::ReadOnly), block_size, ring_size);
}

StreamPtr CreateHttpStream(std::u16string_view address, std::uint32_t timeout_ms)
{
    return CheckNewStream(StreamPtr(new CHttpStream(address, timeout_ms)));
}

bool CopyStream(CStream& source, CStream& target)
{
    const MemBuffer<std::uint8_t> buffer(kCopyBufferSize);
    if (!buffer)
        return false;

    std::size_t count = 0;
    do {
        count = source.Read(buffer.Span());
        if (count > 0 && !target.WriteAll(buffer.Span().first(count)))
            return false;
    } while (count == buffer.size());
    return source.GetLastError() == ErrorCode::Success && source.Tell() >= source.GetSize();
}

bool CopyStreamToFile(CStream& source, std::u16string_view path)
{
    CFileStream target(path, StreamAccess::Rewrite);
    if (!target.IsOpen())
        return false;

    const bool copied = CopyStream(source, target);
    if (target.GetFile().Close() == ErrorCode::Success && copied)
        return true;
    platform::DeleteFile(path);
    return false;
}

} // namespace orvane::foundation
