#include "shell/items/file_stream.h"

#include "platform/files/file_system.h"
#include "shell/items/fs_paths.h"
#include "shell/items/shell_modules.h"
#include "shell/plugins/zip_module.h"

namespace orvane::shell {

using namespace platform;

std::size_t CShellFileStream::Read(std::span<std::uint8_t> buffer)
{
    const auto count = GetFile().Read(buffer);
    error_ = count.error();
    return count.value_or(0);
}

std::size_t CShellFileStream::Write(std::span<const std::uint8_t> bytes)
{
    error_ = GetFile().Write(bytes);
    return error_ == ErrorCode::Success ? bytes.size() : 0;
}

bool CShellFileStream::Seek(std::uint64_t position)
{
    has_sought_ = true;
    error_ = GetFile().Seek(static_cast<std::int64_t>(position)).error();
    return error_ == ErrorCode::Success;
}

std::optional<std::uint64_t> CShellFileStream::Tell()
{
    const auto position = GetFile().Tell();
    error_ = position.error();
    return position ? std::optional(*position) : std::nullopt;
}

ErrorCode CShellFileStream::Commit(const FindData& source, Durability durability)
{
    if (!target_)
        return ErrorCode::AccessDenied;
    ErrorCode error = error_ == ErrorCode::Success && has_sought_ ? GetFile().SetEndOfFile() : error_;
    if (error != ErrorCode::Success)
        return error;
    // Not every volume keeps times and attributes, and the copy is good without them.
    GetFile().SetTimes(source.last_access_time, source.last_write_time);
    error = TakeName(durability);
    if (error == ErrorCode::Success && source.attributes.Has(FileAttribute::ReadOnly))
        SetFileAttributes(path_, source.attributes);
    return error;
}

ErrorCode CShellFileStream::TakeName(Durability durability)
{
    if (if_exists_ == IfExists::Fail)
        return target_->Commit(IfExists::Fail, durability);
    GetZipModule().ReleaseArchive(nullptr, path_);
    return OverrideReadOnly(path_, [&] { return target_->Commit(IfExists::Replace, durability); });
}

} // namespace orvane::shell
