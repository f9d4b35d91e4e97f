#pragma once

#include "catalog/records/record_format.h"

// The file behind a folder's cache: docs/formats/folder-cache.md.
namespace orvane::catalog {

enum class CacheVersion { Old = 101, Current = 120 };

struct CacheContents {
    CacheVersion version = CacheVersion::Current;
    std::vector<StoredRecord> records; ///< In the file's order, up to the first damaged one.
    std::int64_t end = 0;              ///< Where the last of them ends.
    bool has_damaged_tail = false;
};

/// `IMGERR_VERSION` or `IMGERR_BAD_DATA` for what is no cache file, `IMGERR_STREAM` when it cannot be read.
Result<CacheContents, imaging::ImageResult> ReadCacheFile(foundation::CStream& stream);

/// A record as it is to be in the file.
struct PlannedRecord {
    /// What has to be written for it.
    enum class Work { None, FixedPart, Whole };

    /// Its place is that in the old file, 0 for a new one; its thumbnail is the block to carry over.
    StoredRecord record;
    Work work = Work::None;
    Bytes new_thumbnail;
};

/// Whether the plan only overwrites fixed parts and adds records at the end. Neither can harm a record that
/// is there, wherever it is cut off.
bool CanUpdateInPlace(const CacheContents& contents, std::span<const PlannedRecord> plan);

// Both of these leave every planned record saying where it now is.

imaging::ImageResult UpdateCacheFile(std::u16string_view path, std::int64_t end,
                                     std::span<PlannedRecord> plan);

/// Writes a second file, with thumbnails from the old one where there is one, and puts it in that one's
/// place. The old file is closed first. A plan without records deletes it.
imaging::ImageResult RewriteCacheFile(std::u16string_view path, foundation::StreamPtr old_file,
                                      std::span<PlannedRecord> plan);

} // namespace orvane::catalog
