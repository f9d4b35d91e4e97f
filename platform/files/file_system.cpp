/*
 * Describes, changes, moves, replaces and compares files and folders by their device paths. An
 * operation first turns its path into a Location, then checks whether the entry may be touched,
 * and only then makes the system call that changes the disk. Operations that add a name report it
 * through NoteIfAdded, after the call has succeeded. Those that change or remove an entry match
 * its last name exactly, so that they do not hit a twin in another case.
 */
#include "platform/files/file_system.h"

#include "platform/files/desktop.h"
#include "platform/files/location.h"
#include "platform/files/name_index.h"
#include "platform/files/sharing.h"

#include <array>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace orvane::platform {
namespace {

// Leaves out the file type and the special bits that `st_mode` also holds.
constexpr mode_t kPermissionBits = 0777;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

using FileIdentity = std::pair<dev_t, ino_t>;

// Device and inode together name one file, however it is reached. `stat` follows links, so a link
// has the identity of its target, and one that leads nowhere has none.
std::optional<FileIdentity> Identify(const std::string& desktop_path)
{
    struct stat status;
    if (stat(desktop_path.c_str(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

std::optional<FileIdentity> Identify(std::u16string_view path, NameMatch match = NameMatch::AnyCase)
{
    const auto desktop_path = ToDesktopPath(path, match);
    return desktop_path ? Identify(*desktop_path) : std::nullopt;
}

/// Whether the entry may lose its name.
ErrorCode CheckMovable(const Location& location)
{
    if (location.IsMountPoint())
        return ErrorCode::AccessDenied;
    // Linux would rename or remove an open file without complaint, so the sharing rule has to be
    // enforced here.
    return IsFileOpen(location.status) ? ErrorCode::SharingViolation : ErrorCode::Success;
}

ErrorCode CheckDeletable(const Location& file)
{
    // Linux looks at the folder's permissions when a name is removed, not at the file's, so
    // `unlink` alone would not stop at a read-only file.
    return S_ISDIR(file.status.st_mode) || IsReadOnlyFile(file.status) ? ErrorCode::AccessDenied
                                                                       : CheckMovable(file);
}

ErrorCode NoteIfAdded(ErrorCode error, const std::string& desktop_path)
{
    if (error == ErrorCode::Success)
        NoteNameAdded(desktop_path);
    return error;
}

ErrorCode RenameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return ErrorCode::Success;
    // Only these two errors mean that the flag is not supported. Others are real answers, such as
    // EEXIST, which becomes AlreadyExists.
    if (errno != EINVAL && errno != ENOSYS)
        return ErrorFromErrno(errno);
    // Some file systems cannot promise it, so we look ourselves.
    return DesktopEntryExists(to) ? ErrorCode::AlreadyExists : CheckCall(rename(from.c_str(), to.c_str()));
}

/// Both paths lead to one entry: all that can change is the case of its name.
ErrorCode Respell(const Location& entry, const Location& target)
{
    // Both desktop paths are equal here, so the new spelling survives only in the device path:
    // "\Docs\README" yields "README", which is joined to the folder where the entry already lies.
    const auto name =
        GetStoredName(std::u16string_view(target.device_path).substr(target.device_path.rfind(u'\\') + 1));
    const std::string respelled = JoinDesktopPath(GetDesktopParent(entry.desktop_path), name.value_or(""));
    return NoteIfAdded(RenameWithoutReplacing(entry.desktop_path, respelled), respelled);
}

ErrorCode CheckReplaceable(const Location& target, const Location& source)
{
    if (S_ISDIR(source.status.st_mode))
        return ErrorCode::AccessDenied;
    if (source.GetVolume() != target.GetVolume())
        return ErrorCode::NotSameDevice;
    // A target that is missing is no error: the replacement then amounts to a plain move.
    if (!target.Exists())
        return CheckVacant(target);
    // A link put in the place of the file that it points to would be all that is left of it.
    if (Identify(source.desktop_path) == FileIdentity{target.status.st_dev, target.status.st_ino})
        return ErrorCode::SharingViolation;
    return CheckDeletable(target);
}

} // namespace

Result<FindData> GetFileInformation(std::u16string_view path, NameMatch match)
{
    const auto location = Locate(path, match);
    // `absence` holds the reason why nothing was found, which is a different matter from a path
    // that could not be resolved.
    if (!location || !location->Exists())
        return location ? location->absence : location.error();
    if (location->IsMountPoint())
        return DescribeMount(location->mount);
    const EntryDescriber describer(AT_FDCWD);
    std::u16string name = describer.GetDeviceName(location->desktop_path);
    // The status is that of the link itself here, so the describer gets the path instead and can
    // look further.
    if (S_ISLNK(location->status.st_mode))
        return describer.Describe(location->desktop_path.c_str(), std::move(name));
    return describer.Describe(location->status, std::move(name));
}

Result<FileAttributes> GetFileAttributes(std::u16string_view path, NameMatch match)
{
    const auto information = GetFileInformation(path, match);
    if (!information)
        return information.error();
    return information->attributes;
}

ErrorCode SetFileAttributes(std::u16string_view path, FileAttributes attributes)
{
    const auto file = LocateExisting(path, FileCall::SetAttributes, NameMatch::Exact);
    if (!file)
        return file.error();
    const bool read_only = attributes.Has(FileAttribute::ReadOnly);
    // Read-only on a regular file is the one attribute that can be changed here. Other requests
    // succeed and do nothing.
    if (!S_ISREG(file->status.st_mode) || read_only == IsReadOnlyFile(file->status))
        return ErrorCode::Success;
    const mode_t mode = file->status.st_mode & kPermissionBits;
    // 0664 becomes 0444. The way back adds the owner's bit alone, which gives 0644.
    return CheckCall(chmod(file->desktop_path.c_str(), read_only ? mode & ~kWriteBits : mode | S_IWUSR));
}

ErrorCode DeleteFile(std::u16string_view path)
{
    const auto file = LocateExisting(path, FileCall::Delete, NameMatch::Exact);
    if (const ErrorCode error = file ? CheckDeletable(*file) : file.error(); error != ErrorCode::Success)
        return error;
    return CheckCall(unlink(file->desktop_path.c_str()));
}

ErrorCode CreateDirectory(std::u16string_view path)
{
    const auto folder = Locate(path, FileCall::CreateDirectory, NameMatch::Exact);
    if (const ErrorCode error = folder ? CheckVacant(*folder) : folder.error(); error != ErrorCode::Success)
        return error;
    return NoteIfAdded(CheckCall(mkdir(folder->desktop_path.c_str(), kPermissionBits)), folder->desktop_path);
}

ErrorCode RemoveDirectory(std::u16string_view path)
{
    const auto folder = LocateExisting(path, FileCall::RemoveDirectory, NameMatch::Exact);
    if (const ErrorCode error = folder ? CheckMovable(*folder) : folder.error(); error != ErrorCode::Success)
        return error;
    // This test follows links, so a link to a folder passes it.
    if (!IsDesktopFolder(folder->desktop_path))
        return ErrorCode::Directory;
    const char* desktop_path = folder->desktop_path.c_str();
    // `rmdir` refuses a link, so the link itself is unlinked and the folder behind it stays. A
    // folder with entries in it fails with DirNotEmpty.
    return CheckCall(S_ISLNK(folder->status.st_mode) ? unlink(desktop_path) : rmdir(desktop_path));
}

ErrorCode MoveFile(std::u16string_view from, std::u16string_view to)
{
    const auto source = LocateExisting(from, FileCall::Move, NameMatch::Exact);
    if (const ErrorCode error = source ? CheckMovable(*source) : source.error(); error != ErrorCode::Success)
        return error;
    const auto target = Locate(to, NameMatch::Exact);
    if (!target)
        return target.error();
    // This must come before CheckVacant, because the place is taken by the very entry that is
    // being renamed.
    if (target->desktop_path == source->desktop_path && !target->IsMountPoint())
        return Respell(*source, *target);
    if (const ErrorCode error = CheckVacant(*target); error != ErrorCode::Success)
        return error;
    // Nothing is copied between volumes. The answer is the same code that EXDEV maps to, so
    // callers have one case to handle.
    if (source->GetVolume() != target->GetVolume())
        return ErrorCode::NotSameDevice;
    return NoteIfAdded(RenameWithoutReplacing(source->desktop_path, target->desktop_path),
                       target->desktop_path);
}

ErrorCode DeleteAndRenameFile(std::u16string_view target_path, std::u16string_view source_path)
{
    const auto target = Locate(target_path, FileCall::Replace, NameMatch::Exact);
    const auto source = Locate(source_path, NameMatch::Exact);
    // When both paths fail, the target's error is the one reported.
    if (!target || !source)
        return target ? source.error() : target.error();
    ErrorCode error = source->Exists() ? CheckMovable(*source) : source->absence;
    if (error == ErrorCode::Success)
        error = CheckReplaceable(*target, *source);
    if (error == ErrorCode::Success && S_ISREG(source->status.st_mode)) {
        // A card has no permissions to set, which is no reason to fail.
        if (target->Exists() && S_ISREG(target->status.st_mode))
            chmod(source->desktop_path.c_str(), target->status.st_mode & kPermissionBits);
        // The content must be on the disk before the name points to it, or a power failure could
        // leave the target's name on an incomplete file.
        error = SyncDesktopPath(source->desktop_path);
    }
    if (error == ErrorCode::Success)
        error = NoteIfAdded(CheckCall(rename(source->desktop_path.c_str(), target->desktop_path.c_str())),
                            target->desktop_path);
    // Syncing the folder makes the rename itself last. If this fails, the target has already been
    // replaced.
    return error == ErrorCode::Success ? SyncDesktopPath(GetDesktopParent(target->desktop_path)) : error;
}

ErrorCode CopyLink(std::u16string_view from, std::u16string_view to)
{
    const auto source = LocateExisting(from, FileCall::Open, NameMatch::Exact);
    const auto target = source ? Locate(to, FileCall::Create, NameMatch::Exact) : source.error();
    if (const ErrorCode error = target ? CheckVacant(*target) : target.error(); error != ErrorCode::Success)
        return error;
    // `readlink` adds no terminator. The extra byte and the zero fill provide one even for a text
    // of PATH_MAX bytes.
    std::array<char, PATH_MAX + 1> content{};
    if (readlink(source->desktop_path.c_str(), content.data(), PATH_MAX) < 0)
        return ErrorFromErrno(errno);
    // The text is copied as it stands, so a relative link is resolved from its new folder.
    return NoteIfAdded(CheckCall(symlink(content.data(), target->desktop_path.c_str())),
                       target->desktop_path);
}

ErrorCode FlushDirectory(std::u16string_view path)
{
    const auto folder = LocateExisting(path, FileCall::Flush);
    return folder ? SyncDesktopPath(folder->desktop_path) : folder.error();
}

bool IsSameFile(std::u16string_view a, std::u16string_view b, NameMatch match)
{
    const auto identity = Identify(a, match);
    // Two paths that lead nowhere would compare equal as empty optionals, so the first must have
    // an identity.
    return identity && identity == Identify(b, match);
}

bool IsWithinFolder(std::u16string_view path, std::u16string_view folder)
{
    const auto identity = Identify(folder);
    const auto desktop_path = ToDesktopPath(path);
    if (!identity || !desktop_path)
        return false;
    std::string place = *desktop_path;
    // The path need not exist yet, so this climbs to the nearest ancestor that does: "/a/b/new"
    // becomes "/a/b" when "new" is missing.
    while (place != "/" && !GetRealPath(place))
        place = GetDesktopParent(place);
    // Climbing on the real path keeps links from hiding where the place really lies. The folder
    // counts as within itself, and the root is compared too before the answer is false.
    for (place = GetRealPath(place).value_or("/"); Identify(place) != identity;
         place = GetDesktopParent(place)) {
        if (place == "/")
            return false;
    }
    return true;
}

Result<std::string> ToDesktopPath(std::u16string_view path, NameMatch match)
{
    auto location = Locate(path, match);
    if (!location)
        return location.error();
    return std::move(location->desktop_path);
}

} // namespace orvane::platform
