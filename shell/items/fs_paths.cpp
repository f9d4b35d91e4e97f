/*
 * Path helpers that work on backslash-separated text, and two disk operations built on them. The
 * text helpers do not touch the disk, except that GetVolumePath reads the attributes of the
 * topmost folder.
 */
#include "shell/items/fs_paths.h"

#include "foundation/files/file_utils.h"
#include "platform/files/file_system.h"
#include "platform/text/case.h"

namespace orvane::shell {

using namespace platform;

std::u16string WithTrailingBackslash(std::u16string_view folder)
{
    return std::u16string(folder).append(folder.ends_with(u'\\') ? u"" : u"\\");
}

std::u16string_view GetParentPath(std::u16string_view path)
{
    const std::size_t last = path.rfind(u'\\');
    // The result points into the argument, so it must not outlive that text. "\a\b" gives "\a";
    // "\a" and a bare "a" both give "\".
    return last == 0 || last == path.npos ? u"\\" : path.substr(0, last);
}

bool ContainsPath(std::u16string_view folder, std::u16string_view path)
{
    // The added backslash keeps "\ab" from counting as inside "\a".
    const std::u16string prefix = WithTrailingBackslash(folder);
    return path.size() > prefix.size() && StartsWithNoCase(path, prefix);
}

std::u16string_view GetVolumePath(std::u16string_view path)
{
    // The search starts at 1 to skip the leading backslash: "\Card\x\y" gives "\Card". The
    // temporary attribute on that folder is what marks a card.
    const std::u16string_view top = path.substr(0, path.find(u'\\', 1));
    return GetFileAttributes(top).value_or({}).Has(FileAttribute::Temporary) ? top : u"";
}

ErrorCode CreateMissingFolders(std::u16string_view folder,
                               const std::function<void(std::u16string_view)>& on_created)
{
    if (folder == u"\\" || foundation::IsDirectory(folder))
        return ErrorCode::Success;
    const std::u16string_view parent = GetParentPath(folder);
    // Recursion reaches the nearest existing folder first, or the root, which ends it. If only
    // "\a" exists, "\a\b\c" creates "\a\b" and then "\a\b\c".
    ErrorCode error = CreateMissingFolders(parent, on_created);
    if (error == ErrorCode::Success)
        error = CreateDirectory(folder);
    if (error != ErrorCode::Success)
        return error == ErrorCode::AlreadyExists ? ErrorCode::CannotMake : error;
    if (on_created)
        on_created(folder);
    // The only copy of a file may be about to move in.
    return FlushDirectory(parent);
}

ErrorCode OverrideReadOnly(std::u16string_view path, const std::function<ErrorCode()>& remove)
{
    const FileAttributes attributes = GetFileAttributes(path, NameMatch::Exact).value_or({});
    if (!attributes.Has(FileAttribute::ReadOnly))
        return remove();
    ErrorCode error = SetFileAttributes(path, FileAttribute::Normal);
    if (error == ErrorCode::Success)
        error = remove();
    // All the old attributes go back, since setting Normal also dropped others such as hidden. The
    // result of this call is ignored, so that the caller sees the error that came first.
    if (error != ErrorCode::Success)
        SetFileAttributes(path, attributes);
    return error;
}

} // namespace orvane::shell
