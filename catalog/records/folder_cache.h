#pragma once

#include "catalog/items/item_change.h"
#include "catalog/records/cache_file.h"

namespace orvane::shell {
class CProgress;
}

namespace orvane::catalog {

class CItem;
struct BrowserSettings;

/// Carries the records of one folder's pictures between their items and the folder's cache file. It keeps no
/// file open, and it reads the file afresh before it writes: the file also holds records of pictures that are
/// not listed, and the same folder can be in a list twice.
class CFolderCache {
public:
    /// The folder's path must outlive the cache.
    CFolderCache(std::u16string_view folder, const BrowserSettings& settings)
        : folder_(folder), settings_(settings)
    {
    }

    std::u16string GetPath() const;

    /// The file, for one reader; null when there is none. Any thread may ask.
    foundation::StreamPtr Open() const;

    /// Deletes a file that is too short to hold a record.
    void Close() const;

    /// Gives the pictures among the entries their records, and answers how many the file has.
    Result<int, imaging::ImageResult> Read(std::span<CItem* const> entries);

    /// Stores what has changed about the entries; with nothing to store it does not touch the file. After a
    /// failure the file's records are whole, and the next call tries again. A failure that costs only
    /// thumbnails or a compaction answers success. Notes that are too large for a
    /// record are `IMGERR_RECORD_SIZE`: their picture keeps the ones it had.
    imaging::ImageResult Write(std::span<CItem* const> entries, ItemChanges list_changes,
                               shell::CProgress* progress = nullptr);

    /// Has the next `Write` drop the records of pictures that are no longer in the folder.
    void RequestCompaction() { compact_ = true; }

private:
    /// What an item wants its record to be.
    struct Update {
        CItem* item = nullptr;
        std::u16string stored_name; ///< Finds the record; it can differ from the item's in case.
        ItemChanges changes;
        StoredRecord record;
        Bytes thumbnail;
        bool notes_too_large = false;
    };

    void ApplyRecord(const StoredRecord& stored, CItem& item) const;
    ItemChanges CompareRecord(const CItem& item, ItemChanges list_changes) const;
    bool ShouldCacheThumbnail(const CItem& item) const;
    std::optional<Update> PrepareUpdate(CItem& item, ItemChanges list_changes) const;
    static void MergeUpdate(const Update& update, PlannedRecord& planned);
    std::vector<PlannedRecord> MakePlan(const CacheContents& contents, std::span<const Update> updates) const;
    Result<std::vector<PlannedRecord>, imaging::ImageResult> Store(std::span<const Update> updates) const;
    static void NoteWritten(const Update& update);
    static void FollowThumbnails(std::span<CItem* const> entries, std::span<const PlannedRecord> written);

    std::u16string_view folder_;
    const BrowserSettings& settings_;
    bool compact_ = false;
};

} // namespace orvane::catalog
