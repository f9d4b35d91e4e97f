#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::platform {

/// A desktop folder that the device shows as a storage card.
struct CardConfig {
    std::string folder;
    std::u16string name; ///< Empty for the folder's own name.
};

/// Where on the desktop the parts of the device are. All paths are absolute.
struct DeviceConfig {
    std::string root;
    std::string documents; ///< Empty for a folder in the root.
    std::string program_folder;
    std::string image_cache;
    std::string registry_file;
    /// Where the desktop keeps mimeapps.list, and the folder of its desktop entries; both empty leave the
    /// desktop's defaults alone.
    std::string desktop_config;
    std::string desktop_applications;
    std::vector<CardConfig> cards;

    /// Each folder that is in one of these, at any moment, is a card too.
    std::vector<std::string> volume_folders;

    /// The program's own hidden files and folders, which are stored with a leading dot.
    std::vector<std::u16string> hidden_names = {u"Folder.pn_", u"TAlbum.ta_", u"~Recycled", u"~Recycle.trb",
                                                u"~Recycle.trb2"};

    /// Everything in one folder: root/, cards/<name>/, cache/, registry.ini, and desktop/ in place of the
    /// user's desktop settings.
    static DeviceConfig SelfContained(const std::string& folder);

    /// The user's own device, or the self-contained one of `ORVANE_DEVICE`; with the cards of `ORVANE_CARDS`.
    static DeviceConfig FromEnvironment();
};

/// Makes the device's folders, which is all that a start does before it knows that the device is its own:
/// nothing of it is read. When it cannot, the answer is one line that says why, for `ReportStartFailure`.
[[nodiscard]] std::optional<std::string> MakeDeviceFolders(const DeviceConfig& config);

/// Makes the device's folders, mounts them and reads the registry. When it cannot, the answer is one line
/// that says why, for `ReportStartFailure`.
[[nodiscard]] std::optional<std::string> StartDevice(const DeviceConfig& config);

/// Writes the registry and unmounts everything. A device may be started again afterwards.
void StopDevice();

/// Of the device that runs.
DeviceConfig GetDeviceConfig();

/// Writes "orvane: <reason>" to standard error and gives the exit status for it.
int ReportStartFailure(std::string_view reason);

/// The device path that a command-line argument stands for: a desktop path (absolute or relative), a file://
/// address or a device path, optionally in double quotes. The folder of a desktop path that lies under no
/// mount becomes a storage card. Empty when the argument names nothing.
std::u16string MapCommandLinePath(std::string_view argument);

} // namespace orvane::platform
