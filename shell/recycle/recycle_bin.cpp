/*
 * Keeps the settings of the recycle bins in the registry, works out how many bytes a bin may fill,
 * and trims or empties all bins in one call. One routine both reads and writes the settings, with
 * the direction as its argument. Trimming goes through the bin folders in turn, opens the index of
 * each without creating one, and leaves the choice of files to that index.
 */
#include "shell/recycle/recycle_bin.h"

#include "foundation/device/wait_cursor.h"
#include "foundation/files/file_utils.h"
#include "foundation/files/path.h"
#include "foundation/files/special_folders.h"
#include "foundation/settings/reg_key.h"
#include "shell/items/fs_paths.h"

#include <algorithm>
#include <limits>

namespace orvane::shell {

using foundation::RegAccess;

namespace {

/// Shared with the file manager.
constexpr std::u16string_view kSettingsKey = u"Software\\TALVO\\Shell";

void Exchange(RecycleBinSettings& settings, RegAccess direction)
{
    foundation::CRegKey key(kSettingsKey);
    // If the key cannot be opened, a load keeps the defaults of the struct and a save writes
    // nothing.
    if (!key.Open(direction))
        return;
    foundation::RegExchangeDword(key, u"RecycleBinDisable", settings.disabled, direction);
    foundation::RegExchangeDword(key, u"RecycleBinPercDrive", settings.percent, direction);
}

} // namespace

RecycleBinSettings RecycleBinSettings::Load()
{
    RecycleBinSettings settings;
    Exchange(settings, RegAccess::Read);
    return settings;
}

void RecycleBinSettings::Save() const
{
    RecycleBinSettings saved = *this;
    Exchange(saved, RegAccess::Write);
}

std::uint64_t RecycleBinLimit(std::u16string_view path_in_bin, int percent)
{
    constexpr int kWhole = 100;
    const std::u16string_view bin = GetParentPath(path_in_bin);
    auto space = platform::GetDiskFreeSpaceEx(bin);
    // The bin's folder may not exist yet, so the folder above it is asked next.
    if (!space)
        space = platform::GetDiskFreeSpaceEx(GetParentPath(bin));
    // A limit of 0 would have the whole bin purged, and every delete made permanent.
    if (!space || space->total == 0)
        return std::numeric_limits<std::uint64_t>::max();
    const auto share = static_cast<std::uint64_t>(std::clamp(percent, 0, kWhole));
    // Dividing first keeps the product in range, and the second term restores what the division
    // drops: 15 percent of 1050 is 10 * 15 + 50 * 15 / 100 = 157.
    return space->total / kWhole * share + space->total % kWhole * share / kWhole;
}

std::vector<std::u16string> GetBinFolders()
{
    std::vector<std::u16string> folders{u'\\' + std::u16string(kRecycleFolderName)};
    for (const platform::FindData& card : foundation::ListStorageCards())
        folders.push_back(foundation::JoinPath(u'\\' + card.name, kRecycleFolderName));
    return folders;
}

void TrimAllBins()
{
    const auto settings = RecycleBinSettings::Load();
    if (settings.IsDisabled() || settings.percent <= 0)
        return EmptyAllBins();
    for (const std::u16string& folder : GetBinFolders())
        OpenRecycleIndex(folder, CreateIndex::No)->Purge(settings.percent);
}

void EmptyAllBins()
{
    const foundation::CWaitCursor wait_cursor;
    for (const std::u16string& folder : GetBinFolders())
        foundation::DeleteTree(folder);
}

} // namespace orvane::shell
