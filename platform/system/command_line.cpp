/*
 * Turns a command-line argument into a device path, or an empty string if nothing fits.
 * MapCommandLinePath tries it as a desktop path or file address, then without its quotes, then as
 * a device path. MapFolder may add a card to the mount table on the way.
 */
#include "platform/base/lasting.h"
#include "platform/files/desktop.h"
#include "platform/files/file_system.h"
#include "platform/files/mounts.h"
#include "platform/files/names.h"
#include "platform/system/device.h"
#include "platform/text/case.h"
#include "platform/text/numbers.h"
#include "platform/text/split.h"

namespace orvane::platform {
namespace {

std::u16string AppendNames(std::u16string path, std::string_view names, char separator)
{
    for (const std::string_view name : Split(names, separator))
        path += u'\\' + ToDeviceName(name);
    return path.empty() ? u"\\" : path;
}

std::string DecodeFileAddress(std::string_view argument)
{
    for (const std::string_view prefix : {"file:///", "file://localhost/"}) {
        if (!StartsWithNoCase(argument, prefix))
            continue;
        std::string path = "/";
        for (std::size_t i = prefix.size(); i < argument.size(); ++i) {
            // "%20" yields 32 and skips two more characters. Wrong digits and "%00" yield no
            // positive value, so the '%' is copied as it stands.
            const bool may_be_escape = argument[i] == '%' && i + 2 < argument.size();
            const std::int64_t byte =
                may_be_escape ? ParseInteger(argument.substr(i + 1, 2), 16).value_or(0) : 0;
            path += byte > 0 ? static_cast<char>(byte) : argument[i];
            i += byte > 0 ? 2 : 0;
        }
        return path;
    }
    return std::string(argument);
}

/// By way of the mount that is nearest above the folder, or else of a new card.
std::u16string MapFolder(const std::string& real_folder)
{
    auto& table = Lasting<MountTable>();
    std::optional<std::u16string> best;
    std::size_t best_length = 0;
    for (const Mount& mount : table.GetMounts()) {
        const auto base = GetRealPath(mount.desktop_path);
        // The longest base wins: with mounts at /data and /data/photos, the folder /data/photos/x
        // goes by the second, and "/x" is left to append.
        if (base && base->size() > best_length &&
            JoinDesktopPath(real_folder, "").starts_with(JoinDesktopPath(*base, ""))) {
            best = AppendNames(mount.device_path, std::string_view(real_folder).substr(base->size()), '/');
            best_length = base->size();
        }
    }
    return best ? *best : table.AddCard({real_folder, {}});
}

std::u16string MapDesktopPath(const std::string& path)
{
    if (IsDesktopFolder(path)) {
        const auto folder = GetRealPath(path);
        return folder ? MapFolder(*folder) : u"";
    }
    // A link to a picture is shown among its own neighbours, so only the folder is resolved.
    const auto folder = GetRealPath(GetDesktopParent(MakeAbsolute(path)));
    if (!folder)
        return {};
    const std::u16string device_folder = MapFolder(*folder);
    // AppendNames puts a backslash before each name, so the root is passed as empty to avoid a
    // doubled one.
    return AppendNames(device_folder == u"\\" ? u"" : device_folder, GetDesktopName(path), '/');
}

} // namespace

std::u16string MapCommandLinePath(std::string_view argument)
{
    if (const std::string path = DecodeFileAddress(argument); DesktopEntryExists(path))
        return MapDesktopPath(path);
    // Comes after the look-up, so a file whose name really has quotes is still found. Each call
    // drops two characters, so the recursion ends.
    if (argument.size() > 2 && argument.starts_with('"') && argument.ends_with('"'))
        return MapCommandLinePath(argument.substr(1, argument.size() - 2));
    if (!argument.starts_with('\\'))
        return {};
    const std::u16string path = AppendNames({}, argument, '\\');
    return GetFileAttributes(path) ? path : u"";
}

} // namespace orvane::platform
