#include "foundation/io/file_stream.h"

namespace orvane::foundation {

using namespace platform;

namespace {

Result<File> OpenFile(std::u16string_view path, StreamAccess access, NameMatch match)
{
    if (access == StreamAccess::ReadOnly)
        return OpenFileForReading(path, match);
    return CreateFile(path, FileAccess::ReadWrite, FileShare::None,
                      access == StreamAccess::Rewrite ? FileCreation::CreateAlways : FileCreation::OpenAlways,
                      match);
}

std::int64_t ToOffset(const Result<std::uint64_t>& result)
{
    return result ? static_cast<std::int64_t>(*result) : -1;
}

} // namespace

CFileStream::CFileStream(std::u16string_view path, StreamAccess access, NameMatch match) : file_(owned_file_)
{
    auto file = OpenFile(path, access, match);
    error_ = file.error();
    if (file)
        owned_file_ = *std::move(file);
}

StreamHandle CFileStream::GetHandle() const
{
    return file_.IsOpen() ? reinterpret_cast<StreamHandle>(&file_) : 0;
}

std::size_t CFileStream::Read(std::span<std::uint8_t> buffer)
{
    const auto count = file_.Read(buffer);
    if (!count)
        error_ = count.error();
    return count.value_or(0);
}

std::size_t CFileStream::Write(std::span<const std::uint8_t> bytes)
{
    const ErrorCode error = file_.Write(bytes);
    if (error == ErrorCode::Success)
        return bytes.size();
    error_ = error;
    return 0;
}

std::int64_t CFileStream::Seek(std::int64_t offset, StreamOrigin origin)
{
    if (origin == STREAM_SEEK_RESTART)
        return -1;
    return ToOffset(file_.Seek(offset, static_cast<SeekOrigin>(origin)));
}

std::int64_t CFileStream::Tell() const
{
    return ToOffset(file_.Tell());
}

std::int64_t CFileStream::GetSize() const
{
    return ToOffset(file_.GetSize());
}

} // namespace orvane::foundation
