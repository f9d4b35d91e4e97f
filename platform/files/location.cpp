#include "platform/files/location.h"

#include "platform/base/lasting.h"
#include "platform/files/desktop.h"
#include "platform/files/name_index.h"
#include "platform/files/names.h"
#include "platform/text/case.h"
#include "platform/text/split.h"

#include <algorithm>
#include <atomic>
#include <fcntl.h>

namespace orvane::platform {
namespace {

using Names = std::vector<std::u16string_view>;

std::atomic<bool> is_hooked = false;

struct InstalledHook {
    std::mutex mutex;
    FileCallHook hook;
};

bool IsAmong(std::u16string_view name, const std::vector<std::u16string>& names)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const auto& other) { return EqualsNoCase(name, other); });
}

bool IsOwnHiddenName(std::u16string_view name)
{
    return IsAmong(name, *Lasting<MountTable>().GetHiddenNames());
}

std::u16string Tidy(std::u16string_view path)
{
    std::u16string tidy;
    for (const std::u16string_view name : Split(path, u'\\')) {
        if (name != u".")
            tidy.append(u"\\").append(name);
    }
    return tidy;
}

void ReadStatus(Location& location)
{
    const int flags = location.IsMountPoint() ? 0 : AT_SYMLINK_NOFOLLOW;
    location.absence = CheckCall(fstatat(AT_FDCWD, location.desktop_path.c_str(), &location.status, flags));
}

/// The desktop's name of the entry that a valid device name means. Exact matches come before all others.
std::optional<std::string> FindEntry(const std::string& folder, std::u16string_view name)
{
    const std::string exact = ToDesktopName(name).value_or("");
    if (DesktopEntryExists(JoinDesktopPath(folder, exact)))
        return exact;
    if (!IsOwnHiddenName(name))
        return FindNameNoCase(folder, name);
    if (DesktopEntryExists(JoinDesktopPath(folder, '.' + exact)))
        return '.' + exact;
    const auto undotted = FindNameNoCase(folder, name);
    return undotted ? undotted : FindNameNoCase(folder, u'.' + std::u16string(name));
}

/// Whether the last name is taken only as it is written.
bool IsExact(NameMatch match, const Names& names)
{
    return match == NameMatch::Exact && !names.empty() && !IsOwnHiddenName(names.back());
}

void FollowNames(Location& location, const Names& names, NameMatch match)
{
    location.desktop_path = location.mount.desktop_path;
    const std::size_t matched = IsExact(match, names) ? names.size() - 1 : names.size();
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::u16string_view name = names[index];
        const auto entry = index < matched ? FindEntry(location.desktop_path, name) : std::nullopt;
        location.desktop_path =
            JoinDesktopPath(location.desktop_path, entry ? *entry : GetStoredName(name).value_or(""));
    }
    ReadStatus(location);
    if (location.absence == ErrorCode::FileNotFound &&
        !IsDesktopFolder(GetDesktopParent(location.desktop_path)))
        location.absence = ErrorCode::PathNotFound;
}

/// Nearly every missing path is a new name in a folder that is there as it was written: only that name needs
/// looking for, in any case, and an exact one is simply not there.
bool FollowLastName(Location& location, const Names& names, NameMatch match)
{
    const std::u16string_view name = names.back();
    if (location.absence != ErrorCode::FileNotFound || IsOwnHiddenName(name))
        return false;
    const std::string folder = GetDesktopParent(location.desktop_path);
    if (IsExact(match, names))
        return IsDesktopFolder(folder);
    // The name as written is missing already.
    const auto entry = FindNameInFolder(folder, name);
    if (!entry)
        return false;
    if (*entry) {
        location.desktop_path = JoinDesktopPath(folder, **entry);
        ReadStatus(location);
    }
    return true;
}

Names GetNamesBelow(const Mount& mount, std::u16string_view tidy_path)
{
    return Split(tidy_path.substr(mount.device_path.size()), u'\\');
}

Result<std::string> JoinAsWritten(const Mount& mount, const Names& names)
{
    std::string desktop_path = mount.desktop_path;
    for (const std::u16string_view name : names) {
        const auto desktop_name = ToDesktopName(name);
        if (!desktop_name)
            return ErrorCode::InvalidName;
        desktop_path = JoinDesktopPath(desktop_path, *desktop_name);
    }
    return desktop_path;
}

FileTime ToFileTime(const timespec& time)
{
    return FileTimeFromUnix(time.tv_sec, time.tv_nsec);
}

} // namespace

void SetFileCallHook(FileCallHook hook)
{
    auto& installed = Lasting<InstalledHook>();
    const std::lock_guard lock(installed.mutex);
    is_hooked = hook != nullptr;
    installed.hook = std::move(hook);
}

ErrorCode AskFileCallHook(FileCall call, std::u16string_view path)
{
    if (!is_hooked)
        return ErrorCode::Success;
    auto& installed = Lasting<InstalledHook>();
    std::unique_lock lock(installed.mutex);
    const FileCallHook hook = installed.hook;
    lock.unlock();
    return hook ? hook(call, path) : ErrorCode::Success;
}

std::optional<std::string> GetStoredName(std::u16string_view device_name)
{
    const auto name = ToDesktopName(device_name);
    return name && IsOwnHiddenName(device_name) ? '.' + *name : name;
}

Result<Location> Locate(std::u16string_view path, NameMatch match)
{
    Location location;
    location.device_path = Tidy(path);
    if (path.empty())
        return ErrorCode::PathNotFound;
    auto& mounts = Lasting<MountTable>();
    // A path that leads to something, or to a new name in a folder below the root, cannot be on a new card.
    auto mount = mounts.FindMount(location.device_path, MountTable::NewVolumes::Ignore);
    for (bool looked_for_new_volumes = false;; looked_for_new_volumes = true) {
        if (!mount)
            return ErrorCode::PathNotFound;
        location.mount = std::move(*mount);

        const Names names = GetNamesBelow(location.mount, location.device_path);
        auto desktop_path = JoinAsWritten(location.mount, names);
        if (!desktop_path)
            return desktop_path.error();
        location.desktop_path = std::move(*desktop_path);
        // Nearly every path was made of listed names and is right as it stands.
        ReadStatus(location);
        if (location.Exists())
            return location;
        const bool is_in_root = location.mount.device_path.empty() && names.size() < 2;
        if (!names.empty() && (!is_in_root || looked_for_new_volumes) &&
            FollowLastName(location, names, match))
            return location;
        if (!location.mount.device_path.empty() || looked_for_new_volumes) {
            FollowNames(location, names, match);
            return location;
        }
        mount = mounts.FindMount(location.device_path);
    }
}

Result<std::string> GetWrittenDesktopPath(std::u16string_view path)
{
    const std::u16string tidy = Tidy(path);
    const auto mount = Lasting<MountTable>().FindMount(tidy, MountTable::NewVolumes::Ignore);
    if (path.empty() || !mount)
        return ErrorCode::PathNotFound;
    return JoinAsWritten(*mount, GetNamesBelow(*mount, tidy));
}

Result<Location> Locate(std::u16string_view path, FileCall call, NameMatch match)
{
    if (const ErrorCode error = AskFileCallHook(call, path); error != ErrorCode::Success)
        return error;
    return Locate(path, match);
}

Result<Location> LocateExisting(std::u16string_view path, FileCall call, NameMatch match)
{
    auto location = Locate(path, call, match);
    if (location && !location->Exists())
        return location->absence;
    return location;
}

ErrorCode CheckVacant(const Location& location)
{
    if (location.Exists())
        return ErrorCode::AlreadyExists;
    if (location.IsMountPoint())
        return ErrorCode::NotReady;
    return location.absence == ErrorCode::FileNotFound ? ErrorCode::Success : location.absence;
}

EntryDescriber::EntryDescriber(int folder)
    : folder_(folder), hidden_names_(Lasting<MountTable>().GetHiddenNames())
{
}

std::u16string EntryDescriber::GetDeviceName(std::string_view desktop_path) const
{
    const std::string_view desktop_name = GetDesktopName(desktop_path);
    std::u16string name = ToDeviceName(desktop_name);
    if (!name.starts_with(u'.') || !IsAmong(std::u16string_view(name).substr(1), *hidden_names_))
        return name;
    // Beside a namesake without the dot, the name without the dot means that one.
    const std::string undotted =
        std::string(desktop_path).erase(desktop_path.size() - desktop_name.size(), 1);
    struct stat status;
    return fstatat(folder_, undotted.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 ? name : name.substr(1);
}

Result<FindData> EntryDescriber::Describe(const char* desktop_path, std::u16string device_name) const
{
    struct stat status;
    if (fstatat(folder_, desktop_path, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return ErrorFromErrno(errno);
    if (!S_ISLNK(status.st_mode))
        return Describe(status, std::move(device_name));
    struct stat target;
    FindData data =
        Describe(fstatat(folder_, desktop_path, &target, 0) == 0 ? target : status, std::move(device_name));
    data.attributes.Set(FileAttribute::Link);
    return data;
}

FindData EntryDescriber::Describe(const struct stat& status, std::u16string device_name) const
{
    FindData data;
    const bool is_folder = S_ISDIR(status.st_mode);
    const bool is_file = S_ISREG(status.st_mode);
    data.attributes = is_folder ? FileAttribute::Directory
                      : is_file ? FileAttribute::Archive
                                : FileAttribute::System;
    data.attributes.Set(FileAttribute::ReadOnly, IsReadOnlyFile(status));
    data.attributes.Set(FileAttribute::Hidden,
                        device_name.starts_with(u'.') || IsAmong(device_name, *hidden_names_));
    data.last_access_time = ToFileTime(status.st_atim);
    data.last_write_time = ToFileTime(status.st_mtim);
    data.creation_time = data.last_write_time;
    data.size = is_file ? static_cast<std::uint64_t>(status.st_size) : 0;
    data.name = std::move(device_name);
    return data;
}

Result<FindData> DescribeMount(const Mount& mount)
{
    struct stat status;
    if (stat(mount.desktop_path.c_str(), &status) != 0)
        return ErrorFromErrno(errno);
    FindData data = EntryDescriber(AT_FDCWD).Describe(
        status, mount.device_path.substr(mount.device_path.rfind(u'\\') + 1));
    data.attributes.Set(FileAttribute::Temporary, mount.is_card);
    data.attributes.Clear(FileAttribute::Hidden);
    return data;
}

} // namespace orvane::platform
