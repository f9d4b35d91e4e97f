/*
 * Keeps the ownership of items apart from their listing: items_ holds what was made, entries_ what
 * is shown, and folders_ where it came from. Removing an entry therefore shifts the indexes behind
 * it but destroys no item; that is left to Clear, which first writes the caches from the entries'
 * records.
 */
#include "catalog/items/item_list.h"

#include "catalog/items/folder_item.h"
#include "platform/text/case.h"

#include <algorithm>
#include <unordered_map>

// The entries and their folders. Their order is in item_order.cpp, their pixels in item_list_loading.cpp.
namespace orvane::catalog {

namespace {

/// A few hundred items to a block, so that a large folder is not thousands of allocations.
constexpr std::size_t kPoolBlockSize = 65536;

template <typename Predicate>
int FindIndex(const std::vector<CItem*>& entries, Predicate predicate)
{
    const auto found = std::find_if(entries.begin(), entries.end(), predicate);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

} // namespace

CItemList::CItemList(CatalogContext& context)
    : context_(context), pool_(kPoolBlockSize), sort_order_(context.settings.GetSortOrder())
{
}

CItemList::~CItemList()
{
    static_cast<void>(Clear());
}

int CItemList::IndexOf(ItemId id) const
{
    return FindIndex(entries_, [id](const CItem* item) { return item->GetId() == id; });
}

int CItemList::FindByName(std::u16string_view name) const
{
    // An exact match wins even when it stands later: with "a.JPG" before "a.jpg", looking for
    // "a.jpg" gives 1, not 0.
    const int exact = FindIndex(entries_, [name](const CItem* item) { return item->GetName() == name; });
    if (exact >= 0)
        return exact;
    return FindIndex(entries_,
                     [name](const CItem* item) { return platform::EqualsNoCase(item->GetName(), name); });
}

std::u16string_view CItemList::KeepText(std::u16string_view text)
{
    const char16_t* copy = pool_.StrDup(text);
    // The flag stays set until Keep reads it, so a later copy that succeeds does not hide an
    // earlier one that failed.
    has_lost_text_ = has_lost_text_ || !copy;
    return copy ? std::u16string_view(copy, text.size()) : std::u16string_view();
}

bool CItemList::Keep(CItem* item)
{
    // An item whose text was lost is recorded as well, so that Clear still runs its destructor.
    if (item)
        items_.push_back(item);

    // An item without its name would pass for its folder.
    return !std::exchange(has_lost_text_, false) && item;
}

bool CItemList::Add(CItem& item)
{
    // Buffers that the item already has are kept. If either is missing and cannot be made, the
    // item does not become an entry.
    for (CItem::Slot& slot : item.slots_) {
        if (!slot.image)
            slot.image = pool_.NewBuffer();
        if (!slot.image)
            return false;
    }
    entries_.push_back(&item);
    folder_entries_ += item.IsFolder() ? 1 : 0;
    return true;
}

bool CItemList::RemoveAt(int index)
{
    CItem* item = GetItem(index);
    if (!item)
        return false;
    entries_.erase(entries_.begin() + index);
    folder_entries_ -= item->IsFolder() ? 1 : 0;

    // Pixels that another thread has locked at this moment stay, and their buffer remains valid
    // until Clear.
    item->FreeImageIfIdle(LockSlot::Picture);
    item->FreeImageIfIdle(LockSlot::Thumbnail);
    item->Close();
    if (CFolderCache* cache = GetOwnerCache(*item); cache && item->cached_record_)
        cache->RequestCompaction();
    return true;
}

imaging::ImageResult CItemList::Clear()
{
    // This has to come first, since it reads the entries, the folders, the records and the change
    // flags that are dropped below.
    const imaging::ImageResult flushed = FlushFolderCaches();
    entries_.clear();
    folders_.clear();
    // The items lie in the pool's memory, so their destructors are run by hand before the pool is
    // emptied.
    for (CItem* item : items_)
        std::destroy_at(item);
    items_.clear();
    pool_.RemoveAll();

    for (std::atomic<std::size_t>& bytes : image_bytes_)
        bytes = 0;
    folder_entries_ = 0;
    change_flags_ = {};
    return flushed;
}

imaging::ImageResult CItemList::FlushFolderCaches(shell::CProgress* progress)
{
    if (folders_.empty() || !context_.settings.caching.Has(CachingFlag::Enabled))
        return imaging::IMG_OK;

    // An entry that nothing has touched has no record to write or to move.
    std::unordered_map<const CItem*, std::vector<CItem*>> entries_by_owner;
    for (CItem* item : entries_) {
        if (item->record_)
            entries_by_owner[item->GetOwner()].push_back(item);
    }

    imaging::ImageResult first_failure = imaging::IMG_OK;
    for (CItem* folder : folders_) {
        // An album can be among the folders too, and the cast below holds only for a folder item.
        if (!folder->IsFolder() || !folder->HasState(ItemState::UsesFolderCache))
            continue;
        CFolderCache& cache = static_cast<CFolderItem*>(folder)->GetCache();
        // A folder without touched entries gets an empty vector from the map and is still written,
        // so the change flags reach its cache.
        const imaging::ImageResult result = cache.Write(entries_by_owner[folder], change_flags_, progress);
        if (first_failure == imaging::IMG_OK)
            first_failure = result;
    }
    return first_failure;
}

} // namespace orvane::catalog
