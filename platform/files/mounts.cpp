/*
 * Pairs the device's paths with desktop paths and answers which mount a path belongs to. Reset
 * fills the table from the configuration; until the next Reset it only grows, as cards are added
 * by hand or found in the volume folders. Public methods take the mutex and private ones count on
 * it being held, so a private method must not call a public one. Answers are copies or share
 * ownership, and stay good once the lock is gone.
 */
#include "platform/files/mounts.h"

#include "platform/files/desktop.h"
#include "platform/files/names.h"
#include "platform/system/module.h"
#include "platform/text/case.h"
#include "platform/text/format.h"

#include <algorithm>

namespace orvane::platform {
namespace {

bool IsOrLiesIn(std::u16string_view path, std::u16string_view folder)
{
    // The backslash test keeps `\Temp2` from lying in `\Temp`. An empty folder, the root, holds
    // the empty path and whatever begins with a backslash.
    return StartsWithNoCase(path, folder) && (path.size() == folder.size() || path[folder.size()] == u'\\');
}

} // namespace

void MountTable::Reset(const DeviceConfig& config)
{
    const std::lock_guard lock(mutex_);
    config_ = std::make_shared<const DeviceConfig>(config);
    mounts_.clear();
    if (config.root.empty())
        return;

    const std::u16string program_folder(kProgramFolder);
    mounts_ = {
        {u"", config.root},
        {program_folder, config.program_folder},
        {program_folder + u"\\ImgCache", config.image_cache},
        {GetModuleFileName(), JoinDesktopPath(config.program_folder, "orvane")},
    };
    if (!config.documents.empty())
        mounts_.push_back({u"\\My Documents", config.documents});
    // Cards come last, and after `config_` is set, because their paths are chosen to avoid the
    // mounts and root entries that are there already.
    for (const CardConfig& card : config.cards)
        MountCard(card);
}

DeviceConfig MountTable::GetConfig()
{
    const std::lock_guard lock(mutex_);
    return *config_;
}

std::u16string MountTable::AddCard(const CardConfig& card)
{
    const std::lock_guard lock(mutex_);
    return MountCard(card);
}

std::vector<Mount> MountTable::GetMounts()
{
    const std::lock_guard lock(mutex_);
    MountNewVolumes();
    return mounts_;
}

std::vector<Mount> MountTable::GetMountsIn(std::u16string_view folder)
{
    const std::lock_guard lock(mutex_);
    if (folder.empty())
        MountNewVolumes();
    std::vector<Mount> inside;
    for (const Mount& mount : mounts_) {
        const std::u16string_view path = mount.device_path;
        // The parent of `\My Documents` is empty, as its last backslash is at 0. The root has to
        // be left out by hand, or it would count as an entry of itself.
        if (!path.empty() && EqualsNoCase(path.substr(0, path.rfind(u'\\')), folder))
            inside.push_back(mount);
    }
    return inside;
}

std::optional<Mount> MountTable::FindMount(std::u16string_view path, NewVolumes new_volumes)
{
    const std::lock_guard lock(mutex_);
    const Mount* mount = FindKnownMount(path);
    // Only a path that falls to the root mount can be on a card not yet known. In `\Card\a.txt`
    // the second backslash is at 5, so the first name is the 4 characters from 1 on; without a
    // second one, the rest of the path is taken.
    if (mount && mount->device_path.empty() && !path.empty() && new_volumes == NewVolumes::LookFor) {
        // A first name that the root lacks may be that of a card which has just come in.
        const auto first_name = ToDesktopName(path.substr(1, path.find(u'\\', 1) - 1));
        if (first_name && !DesktopEntryExists(JoinDesktopPath(config_->root, *first_name))) {
            // Mounting may move the vector's elements and leave `mount` dangling, so it is looked
            // up again whether or not a card was added.
            MountNewVolumes();
            mount = FindKnownMount(path);
        }
    }
    return mount ? std::optional(*mount) : std::nullopt;
}

std::shared_ptr<const std::vector<std::u16string>> MountTable::GetHiddenNames()
{
    const std::lock_guard lock(mutex_);
    // Points at one member but owns the whole configuration, so the list outlives a later Reset.
    return {config_, &config_->hidden_names};
}

const Mount* MountTable::FindKnownMount(std::u16string_view path) const
{
    const Mount* innermost = nullptr;
    for (const Mount& mount : mounts_) {
        // Whatever matches is a beginning of the same path, so the longest match is the innermost.
        if (IsOrLiesIn(path, mount.device_path) &&
            (!innermost || mount.device_path.size() > innermost->device_path.size()))
            innermost = &mount;
    }
    return innermost;
}

std::u16string MountTable::MountCard(const CardConfig& card)
{
    // Each look for volumes comes here again with the cards it already knows; the desktop folder
    // identifies them, and they get back the path they have.
    for (const Mount& mount : mounts_) {
        if (mount.is_card && mount.desktop_path == card.folder)
            return mount.device_path;
    }
    std::u16string name = card.name;
    if (name.empty())
        name = ToDeviceName(GetDesktopName(GetRealPath(card.folder).value_or(card.folder)));
    mounts_.push_back({ChooseCardPath(name.empty() ? u"Storage Card" : name), card.folder, true});
    return mounts_.back().device_path;
}

std::u16string MountTable::ChooseCardPath(std::u16string_view name) const
{
    std::vector<std::u16string> taken;
    for (const Mount& mount : mounts_)
        taken.push_back(ToLower(mount.device_path));
    // Entries of the root count as taken too, so that a card does not cover a folder of the same
    // name.
    for (const std::string& entry : ListDesktopFolder(config_->root))
        taken.push_back(u'\\' + ToLower(ToDeviceName(entry)));

    std::u16string path = Format(u"\\%s", name);
    // Numbers start at 2: with `\Storage Card` taken, the next try is `\Storage Card 2`, then
    // `\Storage Card 3`.
    for (int number = 2; std::find(taken.begin(), taken.end(), ToLower(path)) != taken.end(); ++number)
        path = Format(u"\\%s %d", name, number);
    return path;
}

void MountTable::MountNewVolumes()
{
    for (const std::string& folder : config_->volume_folders) {
        for (const std::string& name : ListDesktopFolder(folder)) {
            if (const std::string volume = JoinDesktopPath(folder, name); IsDesktopFolder(volume))
                MountCard({volume, ToDeviceName(name)});
        }
    }
}

} // namespace orvane::platform
