#include "foundation/files/file_utils.h"

#include "foundation/files/path.h"
#include "platform/files/file.h"
#include "platform/files/file_system.h"
#include "platform/files/pending_file.h"

namespace orvane::foundation {

using namespace platform;

namespace {

/// Deletes a file or a link, also a read-only file.
ErrorCode ForceDelete(std::u16string_view path, FileAttributes attributes)
{
    if (attributes.Has(FileAttribute::Link))
        return attributes.Has(FileAttribute::Directory) ? RemoveDirectory(path) : DeleteFile(path);
    if (!attributes.Has(FileAttribute::ReadOnly))
        return DeleteFile(path);

    SetFileAttributes(path, FileAttribute::Normal);
    const ErrorCode error = DeleteFile(path);
    if (error != ErrorCode::Success)
        SetFileAttributes(path, attributes);
    return error;
}

bool IsRealFolder(FileAttributes attributes)
{
    return attributes.Has(FileAttribute::Directory) && !attributes.Has(FileAttribute::Link);
}

ErrorCode DeleteFolder(std::u16string_view folder)
{
    CFindDataArray children;
    ErrorCode first_error = ListFolder(children, folder);
    for (const FindData& child : children) {
        const std::u16string path = JoinPath(folder, child.name);
        const ErrorCode error =
            IsRealFolder(child.attributes) ? DeleteFolder(path) : ForceDelete(path, child.attributes);
        if (first_error == ErrorCode::Success)
            first_error = error;
    }
    return first_error == ErrorCode::Success ? RemoveDirectory(folder) : first_error;
}

ErrorCode MoveEmptyFolder(std::u16string_view from, std::u16string_view to)
{
    if (const ErrorCode error = CreateDirectory(to); error != ErrorCode::Success)
        return error;
    const ErrorCode error = RemoveDirectory(from);
    if (error != ErrorCode::Success)
        RemoveDirectory(to);
    return error;
}

ErrorCode CopyThenDelete(std::u16string_view from, std::u16string_view to, FileAttributes attributes)
{
    const bool replaces = PathExists(to, NameMatch::Exact);
    const ErrorCode copy_error =
        attributes.Has(FileAttribute::Link) ? CopyLink(from, to) : CopyFile(from, to, IfExists::Replace);
    if (copy_error != ErrorCode::Success)
        return copy_error;

    const ErrorCode error = ForceDelete(from, attributes);
    if (error != ErrorCode::Success && !replaces)
        ForceDelete(to, attributes);
    return error;
}

} // namespace

bool CFindFile::FindFirst(std::u16string_view pattern)
{
    Close();
    if (auto search = FindFirstFile(pattern))
        search_ = *std::move(search);
    return FindNext();
}

bool CFindFile::FindNext()
{
    auto match = search_.FindNextFile();
    if (!match)
        return false;
    static_cast<FindData&>(*this) = *std::move(match);
    return true;
}

bool PathExists(std::u16string_view path, platform::NameMatch match)
{
    return static_cast<bool>(GetFileAttributes(path, match));
}

bool IsDirectory(std::u16string_view path, NameMatch match)
{
    return GetFileAttributes(path, match).value_or({}).Has(FileAttribute::Directory);
}

bool FileMatchExists(std::u16string_view pattern)
{
    return CFindFile().FindFirst(pattern);
}

bool HasFolderMatch(std::u16string_view pattern)
{
    CFindFile match;
    for (bool found = match.FindFirst(pattern); found; found = match.FindNext()) {
        if (match.IsDirectory())
            return true;
    }
    return false;
}

std::uint64_t GetFileSizeByName(std::u16string_view path)
{
    // Of two names that differ only in case, a search might come upon the other.
    if (const auto file = GetFileInformation(path))
        return file->size;
    CFindFile match;
    return match.FindFirst(path) ? match.size : 0;
}

bool IsFolderEmpty(std::u16string_view folder)
{
    const ErrorCode error = FindFirstFile(JoinPath(folder, u"*")).error();
    return error == ErrorCode::FileNotFound || error == ErrorCode::PathNotFound;
}

ErrorCode ListFolder(CFindDataArray& entries, std::u16string_view folder, std::u16string_view pattern,
                     std::optional<FileAttributes> mask)
{
    auto matches = FindAllFiles(JoinPath(folder, pattern));
    if (!matches)
        return matches.error();
    for (FindData& match : *matches) {
        if ((!mask || match.attributes.HasAny(*mask)) && !entries.Add(std::move(match)))
            return ErrorCode::NotEnoughMemory;
    }
    return ErrorCode::Success;
}

ErrorCode DeleteTree(std::u16string_view path)
{
    // An empty path would be joined into the root.
    if (path.empty())
        return ErrorCode::PathNotFound;
    const auto attributes = GetFileAttributes(path, NameMatch::Exact);
    if (!attributes)
        return attributes.error();
    if (IsRealFolder(*attributes))
        return DeleteFolder(path);
    return attributes->Has(FileAttribute::Directory) ? RemoveDirectory(path) : DeleteFile(path);
}

ErrorCode MoveOrCopyFile(std::u16string_view from, std::u16string_view to)
{
    const auto attributes = GetFileAttributes(from, NameMatch::Exact);
    if (!attributes || from == to)
        return attributes.error();

    ErrorCode error = MoveFile(from, to);
    // Replacing a file with itself, reached by another path, would lose it.
    if (error == ErrorCode::Success || IsSameFile(from, to))
        return error;
    if (IsRealFolder(*attributes))
        return error == ErrorCode::NotSameDevice && IsFolderEmpty(from) ? MoveEmptyFolder(from, to) : error;

    if (error == ErrorCode::AlreadyExists && !IsDirectory(to, NameMatch::Exact))
        error = DeleteAndRenameFile(to, from);
    return error == ErrorCode::NotSameDevice ? CopyThenDelete(from, to, *attributes) : error;
}

Result<std::string> ReadWholeFile(std::u16string_view path)
{
    const auto bytes = ReadFileBytes(path);
    if (!bytes)
        return bytes.error();
    return std::string(bytes->begin(), bytes->end());
}

} // namespace orvane::foundation
