#pragma once

#include "platform/system/device.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace orvane::platform {

/// A place where the device shows a desktop folder, or the executable.
struct Mount {
    std::u16string device_path; ///< Empty for the root.
    std::string desktop_path;
    bool is_card = false;
};

/// The running device's mounts; the platform layer's own. A card keeps its name for the whole run, also while
/// it is out, so that a path never comes to mean a file on another.
class MountTable {
public:
    /// A configuration without a root mounts nothing.
    void Reset(const DeviceConfig& config);
    DeviceConfig GetConfig();

    /// Gives the card's device path.
    std::u16string AddCard(const CardConfig& card);

    /// Looks for new cards first. Cards that are out are among the answer.
    std::vector<Mount> GetMounts();

    /// The mounts that are entries of a folder. Here and below, paths have no empty names and no trailing
    /// backslash.
    std::vector<Mount> GetMountsIn(std::u16string_view folder);

    enum class NewVolumes { LookFor, Ignore };

    /// The innermost mount that the path is or lies in. A card that has just come in is found only when it is
    /// looked for, which costs a look at the root.
    std::optional<Mount> FindMount(std::u16string_view path, NewVolumes new_volumes = NewVolumes::LookFor);

    /// Never null.
    std::shared_ptr<const std::vector<std::u16string>> GetHiddenNames();

private:
    const Mount* FindKnownMount(std::u16string_view path) const;
    std::u16string MountCard(const CardConfig& card);
    std::u16string ChooseCardPath(std::u16string_view name) const;
    void MountNewVolumes();

    std::mutex mutex_;
    std::shared_ptr<const DeviceConfig> config_ = std::make_shared<const DeviceConfig>();
    std::vector<Mount> mounts_;
};

} // namespace orvane::platform
