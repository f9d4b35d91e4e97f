/*
 * Finds a folder's entry by its device name without regard to case, through a hash index where the
 * folder is large. Each lookup first takes the folder's version; a kept index of that version
 * answers at once, or else the folder is read anew and its index kept if big enough. Names that
 * the program adds are noted in the index, so that its own work does not make it stale. One mutex
 * guards the kept indexes, but folders are read outside it.
 */
#include "platform/files/name_index.h"

#include "platform/base/lasting.h"
#include "platform/files/desktop.h"
#include "platform/files/names.h"
#include "platform/text/case.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <sys/stat.h>
#include <tuple>
#include <unordered_map>

namespace orvane::platform {
namespace {

/// A folder's time is too coarse to show every change, so the folders that are cheap to read are always read.
constexpr std::size_t kSmallestIndexed = 64;
constexpr std::size_t kIndexedFolders = 4;

using FolderVersion = std::tuple<dev_t, ino_t, time_t, long>;

std::optional<FolderVersion> GetVersion(const std::string& folder)
{
    struct stat status;
    if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::nullopt;
    // The change time moves when entries come or go; device and inode tell apart a folder that has
    // taken another's path.
    return FolderVersion{status.st_dev, status.st_ino, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

// Names that are equal but for case must get the same hash, so characters are lowered first.
// Overflow just wraps.
std::size_t HashNoCase(std::u16string_view name)
{
    std::size_t hash = 0;
    for (const char16_t character : name)
        hash = hash * 131 + ToLower(character);
    return hash;
}

struct FolderIndex {
    std::string folder;
    std::optional<FolderVersion> version;
    std::unordered_multimap<std::size_t, std::string> by_hash;

    void Add(std::string_view name) { by_hash.emplace(HashNoCase(ToDeviceName(name)), name); }

    std::optional<std::string> Find(std::u16string_view name) const
    {
        std::optional<std::string> first;
        // Different names can share a hash, so the names themselves are compared as well. Of
        // `A.txt` and `a.txt` the first wins, as 0x41 is below 0x61. The disk is asked last, only
        // about a match that would win.
        for (auto [entry, end] = by_hash.equal_range(HashNoCase(name)); entry != end; ++entry) {
            const std::string& candidate = entry->second;
            // Names that have gone since are still in the index.
            if ((!first || candidate < *first) && EqualsNoCase(ToDeviceName(candidate), name) &&
                DesktopEntryExists(JoinDesktopPath(folder, candidate)))
                first = candidate;
        }
        return first;
    }
};

struct Indexes {
    std::mutex mutex;
    std::list<FolderIndex> newest_first;

    FolderIndex* Find(const std::string& folder)
    {
        const auto found = std::find_if(newest_first.begin(), newest_first.end(),
                                        [&](const FolderIndex& index) { return index.folder == folder; });
        return found == newest_first.end() ? nullptr : &*found;
    }

    void Keep(FolderIndex index)
    {
        newest_first.remove_if([&](const FolderIndex& old) { return old.folder == index.folder; });
        newest_first.push_front(std::move(index));
        // A fifth folder pushes out the index that was built longest ago; being looked up does not
        // make an index newer.
        if (newest_first.size() > kIndexedFolders)
            newest_first.pop_back();
    }
};

} // namespace

std::optional<std::string> FindNameNoCase(const std::string& folder, std::u16string_view name)
{
    return FindNameInFolder(folder, name).value_or(std::nullopt);
}

std::optional<std::optional<std::string>> FindNameInFolder(const std::string& folder,
                                                           std::u16string_view name)
{
    auto& indexes = Lasting<Indexes>();
    // The version is taken before the folder is read. A change during the read then leaves the
    // index with the older version, and the next lookup reads again; a version taken afterwards
    // would hide the change.
    FolderIndex fresh{folder, GetVersion(folder), {}};
    if (!fresh.version)
        return std::nullopt;
    {
        const std::lock_guard lock(indexes.mutex);
        if (const FolderIndex* index = indexes.Find(folder); index && index->version == fresh.version)
            return index->Find(name);
    }
    VisitDesktopFolder(folder, [&](std::string_view entry) { fresh.Add(entry); });
    auto found = fresh.Find(name);
    if (fresh.by_hash.size() >= kSmallestIndexed) {
        const std::lock_guard lock(indexes.mutex);
        indexes.Keep(std::move(fresh));
    }
    return found;
}

void NoteNameAdded(const std::string& path)
{
    auto& indexes = Lasting<Indexes>();
    const std::lock_guard lock(indexes.mutex);
    // Adding the name has changed the folder's time, so the version is taken again; otherwise the
    // next lookup would read the whole folder. A name noted twice does no harm, since Find gives
    // one answer.
    if (FolderIndex* index = indexes.Find(GetDesktopParent(path))) {
        index->Add(GetDesktopName(path));
        index->version = GetVersion(index->folder);
    }
}

} // namespace orvane::platform
