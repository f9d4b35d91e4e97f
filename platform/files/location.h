#pragma once

#include "platform/base/result.h"
#include "platform/files/file_hook.h"
#include "platform/files/file_info.h"
#include "platform/files/mounts.h"

#include <sys/stat.h>

// From device paths to the desktop and back, for the platform layer only.
namespace orvane::platform {

/// Where a device path leads.
struct Location {
    Mount mount;
    std::u16string device_path; ///< Tidied: no empty names, no trailing backslash.
    std::string desktop_path;   ///< With each name as it is stored, or would be.

    /// Why `status` is not valid: `FileNotFound`, `PathNotFound` when a folder above is missing too, or
    /// worse.
    ErrorCode absence = ErrorCode::Success;

    /// Of a link itself, except that a mount is what it points to.
    struct stat status {};

    bool Exists() const { return absence == ErrorCode::Success; }
    bool IsMountPoint() const { return device_path.size() == mount.device_path.size(); }

    /// A card's device path; empty for the main store.
    std::u16string_view GetVolume() const
    {
        return mount.is_card ? std::u16string_view(mount.device_path) : u"";
    }
};

/// Fails only for a path that cannot name anything.
Result<Location> Locate(std::u16string_view path, NameMatch match = NameMatch::AnyCase);

/// What the path means if each of its names is there as it is written, as is nearly always the case; unlike
/// `Locate`, it does not look. Whoever finds nothing there must ask `Locate`.
Result<std::string> GetWrittenDesktopPath(std::u16string_view path);

/// Asks the hook first.
Result<Location> Locate(std::u16string_view path, FileCall call, NameMatch match = NameMatch::AnyCase);
Result<Location> LocateExisting(std::u16string_view path, FileCall call,
                                NameMatch match = NameMatch::AnyCase);

/// A place where something new can be made: free, and in a folder that exists.
ErrorCode CheckVacant(const Location& location);

ErrorCode AskFileCallHook(FileCall call, std::u16string_view path);

/// The desktop's name for a new entry.
std::optional<std::string> GetStoredName(std::u16string_view device_name);

/// Makes the device's records of a desktop folder's entries.
class EntryDescriber {
public:
    /// `folder` is an open folder that desktop paths are relative to, or `AT_FDCWD`.
    explicit EntryDescriber(int folder);

    std::u16string GetDeviceName(std::string_view desktop_path) const;
    Result<FindData> Describe(const char* desktop_path, std::u16string device_name) const;
    FindData Describe(const struct stat& status, std::u16string device_name) const;

private:
    int folder_;
    std::shared_ptr<const std::vector<std::u16string>> hidden_names_;
};

Result<FindData> DescribeMount(const Mount& mount);

inline bool IsReadOnlyFile(const struct stat& status)
{
    return S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) == 0;
}

} // namespace orvane::platform
