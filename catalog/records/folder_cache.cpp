#include "catalog/records/folder_cache.h"

#include "catalog/items/item.h"
#include "catalog/records/cache_cleanup.h"
#include "catalog/records/folder_contents.h"
#include "catalog/settings/browser_settings.h"
#include "foundation/files/path.h"
#include "foundation/io/open_stream.h"
#include "foundation/text/string_hash.h"
#include "platform/files/file_system.h"
#include "platform/text/case.h"
#include "platform/window/screen.h"

#include <algorithm>
#include <functional>

// Finding the file, and reading it. Writing is in folder_cache_write.cpp.
namespace orvane::catalog {

using imaging::ImageResult;

namespace {

/// Anything shorter is a header at most.
constexpr std::uint64_t kMinUsefulFileSize = 105;

/// Reading skips the thumbnails, so a longer read-ahead would mostly be wasted.
constexpr std::size_t kReadBlockSize = 4096;

bool DescribesFile(const PictureRecord& record, const CItem& item)
{
    return record.file_time == item.GetFileTime() &&
           record.file_size == static_cast<std::uint32_t>(item.GetFileSize());
}

/// Finds a folder's pictures by the hashes of their names, and hands each out once.
class CPictureIndex {
public:
    explicit CPictureIndex(std::span<CItem* const> entries)
    {
        for (CItem* item : entries) {
            if (item->IsPicture())
                rows_.push_back({foundation::HashStringNoCaseW(item->GetName()), item});
        }
        std::sort(rows_.begin(), rows_.end(), IsBefore);
    }

    /// The picture of that name.
    CItem* Take(std::u16string_view name)
    {
        return Take(name, [&](const CItem& item) { return item.GetName() == name; });
    }

    /// A picture whose name differs from the record's only in case, and which is the file that the record
    /// describes: one that the folder's file system takes for the same name, as a card's does, or one of the
    /// recorded size and time, renamed or copied since. On a desktop two such names can be two files, and the
    /// notes of one that has gone are not the other's.
    CItem* TakeNamesake(const StoredRecord& record, std::u16string_view folder)
    {
        return Take(record.name, [&](const CItem& item) {
            if (!platform::EqualsNoCase(item.GetName(), record.name))
                return false;
            return DescribesFile(record.fixed, item) ||
                   platform::IsSameFile(foundation::JoinPath(folder, item.GetName()),
                                        foundation::JoinPath(folder, record.name),
                                        platform::NameMatch::Exact);
        });
    }

private:
    CItem* Take(std::u16string_view name, const std::function<bool(const CItem&)>& matches)
    {
        const Row wanted{foundation::HashStringNoCaseW(name), nullptr};
        const auto [first, last] = std::equal_range(rows_.begin(), rows_.end(), wanted, IsBefore);
        const auto found =
            std::find_if(first, last, [&](const Row& row) { return row.item && matches(*row.item); });
        return found == last ? nullptr : std::exchange(found->item, nullptr);
    }

    struct Row {
        std::uint32_t hash;
        CItem* item;
    };

    static bool IsBefore(const Row& a, const Row& b) { return a.hash < b.hash; }

    std::vector<Row> rows_;
};

} // namespace

std::u16string CFolderCache::GetPath() const
{
    return foundation::JoinPath(folder_, kFolderCacheName);
}

foundation::StreamPtr CFolderCache::Open() const
{
    return foundation::OpenBufferedFileStream(GetPath(), kReadBlockSize);
}

void CFolderCache::Close() const
{
    const auto file = platform::GetFileInformation(GetPath());
    if (file && !file->IsDirectory() && file->size < kMinUsefulFileSize)
        static_cast<void>(platform::DeleteFile(GetPath()));
}

Result<int, ImageResult> CFolderCache::Read(std::span<CItem* const> entries)
{
    platform::SystemIdleTimerReset();
    foundation::StreamPtr stream = Open();
    if (!stream)
        return imaging::IMGERR_OPEN;
    const auto contents = ReadCacheFile(*stream);
    stream.reset();
    if (!contents || contents->records.empty())
        Close();
    if (!contents)
        return contents.error();

    // Exact names go first, since two files on a desktop can differ only in case.
    CPictureIndex pictures(entries);
    std::vector<const StoredRecord*> unmatched;
    for (const StoredRecord& record : contents->records) {
        if (CItem* item = pictures.Take(record.name))
            ApplyRecord(record, *item);
        else
            unmatched.push_back(&record);
    }

    // A picture that is not listed may only be hidden or filtered out.
    CFolderContents folder(folder_);
    for (const StoredRecord* record : unmatched) {
        if (CItem* item = pictures.TakeNamesake(*record, folder_))
            ApplyRecord(*record, *item);
        else if (folder.IsGone(record->name))
            RequestCompaction();
    }
    return static_cast<int>(contents->records.size());
}

void CFolderCache::ApplyRecord(const StoredRecord& stored, CItem& item) const
{
    StoredRecord record = stored;
    PictureRecord& fixed = record.fixed;
    record.second_text.clear();
    fixed.embedded = {};
    if (!settings_.Caches(CachingFlag::ViewState))
        fixed.view = {};

    // The user's notes outlive an edit of the picture; what was measured from it does not.
    if (!DescribesFile(fixed, item)) {
        fixed.dimensions = {};
        fixed.bits_per_pixel = 0;
        fixed.thumbnail = {};
    }

    if (const ItemLock lock = LockItemThumbnail(item)) {
        item.AdoptRecord(record);
        item.cached_record_ = std::make_unique<StoredRecord>(stored);
    }
}

} // namespace orvane::catalog
