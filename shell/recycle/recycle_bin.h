#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::shell {

/// The hidden folder in the root of each volume, and the index in it.
inline constexpr std::u16string_view kRecycleFolderName = u"~Recycled";
inline constexpr std::u16string_view kRecycleIndexName = u"~Recycle.trb";
/// Stands beside the index while that is being rewritten.
inline constexpr std::u16string_view kRecycleTempIndexName = u"~Recycle.trb2";

struct RecycleBinSettings {
    /// Non-zero keeps deleted files out of the bins: 1 as the user ticked it, any other value as it was
    /// stored.
    std::uint32_t disabled = 0;
    int percent = 10; ///< Of its volume that each bin may fill.

    bool IsDisabled() const { return disabled != 0; }

    static RecycleBinSettings Load();
    void Save() const;
};

struct RecycleEntry {
    std::size_t index = 0;
    std::uint32_t size = 0;
    std::u16string origin; ///< The path that the file had.
};

/// The open index of one bin; destroying it closes it. One whose file could not be opened holds nothing and
/// refuses every change.
class IRecycleBinIndex {
public:
    virtual ~IRecycleBinIndex() = default;

    /// Records a file that has just been moved into the bin.
    virtual bool Add(std::uint32_t size, std::u16string_view origin) = 0;

    virtual std::optional<RecycleEntry> GetEntry(std::size_t index) = 0;

    /// The newest entry of a file of that name, in any case.
    virtual std::optional<RecycleEntry> Find(std::u16string_view name) = 0;

    /// Both included. After a failure the index is as it was.
    virtual bool RemoveRange(std::size_t first, std::size_t last) = 0;

    /// Deletes the oldest files until the rest fit the bin's limit.
    virtual void Purge(int percent) = 0;
};

enum class CreateIndex { No, Yes };

/// Never null. The folder's path has no trailing backslash.
std::unique_ptr<IRecycleBinIndex> OpenRecycleIndex(std::u16string_view bin_folder, CreateIndex create);

/// In bytes, for the bin that the path, which need not exist, lies in. No limit on a volume of unknown size.
std::uint64_t RecycleBinLimit(std::u16string_view path_in_bin, int percent);

/// The bins of the main store and of each storage card, whether they exist or not.
std::vector<std::u16string> GetBinFolders();

/// Purges every bin to its limit, or empties them when they are disabled.
void TrimAllBins();
void EmptyAllBins();

} // namespace orvane::shell
