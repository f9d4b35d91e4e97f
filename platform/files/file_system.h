#pragma once

#include "platform/base/result.h"
#include "platform/files/file_info.h"

#include <string>
#include <string_view>

// Paths are the device's: backslashes, names in any case (an exact match first). The last name of an entry
// that a call makes, changes, deletes, removes, moves or copies is taken only as it is written: the program
// knows it from a listing or made it, and a twin in another case is another file. Calls that only look take
// a `NameMatch`. One that holds ".." or "/" is refused with `InvalidName`. Any thread may call.
namespace orvane::platform {

Result<FileAttributes> GetFileAttributes(std::u16string_view path, NameMatch match = NameMatch::AnyCase);

/// The record that a listing would give, with the name as it is stored.
Result<FindData> GetFileInformation(std::u16string_view path, NameMatch match = NameMatch::AnyCase);

/// Only a file's `ReadOnly` can be stored. `Hidden` follows from the name, and the rest is ignored.
ErrorCode SetFileAttributes(std::u16string_view path, FileAttributes attributes);

/// Refuses a read-only file and one that is open. Of a link, it deletes the link.
ErrorCode DeleteFile(std::u16string_view path);

/// Creates one level; `AlreadyExists` when the name is taken.
ErrorCode CreateDirectory(std::u16string_view path);

/// Removes an empty folder, or a link to any folder.
ErrorCode RemoveDirectory(std::u16string_view path);

/// Renames a file, a folder or a link. It never replaces (`AlreadyExists`) and never copies: `NotSameDevice`
/// between volumes, and also between two desktop file systems within one volume.
ErrorCode MoveFile(std::u16string_view from, std::u16string_view to);

/// Puts the file `source` in the place of `target`, which need not exist, in one step and after flushing it.
/// A target that is read-only or open is refused; otherwise its permissions pass to the new file.
ErrorCode DeleteAndRenameFile(std::u16string_view target, std::u16string_view source);

/// Makes at `to` a link that points where the link `from` points.
ErrorCode CopyLink(std::u16string_view from, std::u16string_view to);

/// Returns once the folder's names are on the disk.
ErrorCode FlushDirectory(std::u16string_view path);

/// Whether both exist and are one file or folder, by whatever mounts and links they are reached.
bool IsSameFile(std::u16string_view a, std::u16string_view b, NameMatch match = NameMatch::AnyCase);

/// Whether `path`, which need not exist yet, is `folder` or lies below it, by whatever mounts and links.
bool IsWithinFolder(std::u16string_view path, std::u16string_view folder);

/// For handing a file, which need not exist yet, to a desktop program or library.
Result<std::string> ToDesktopPath(std::u16string_view path, NameMatch match = NameMatch::AnyCase);

} // namespace orvane::platform
