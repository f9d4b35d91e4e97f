#pragma once

#include "catalog/catalog_context.h"
#include "catalog/items/item.h"
#include "imaging/image_buffer_pool.h"

#include <span>

namespace orvane::shell {
class CProgress;
}

namespace orvane::catalog {

/// The entries of one place, in the order they are shown, and the folders that they came from. It owns every
/// item made with `New`, so a whole place is dropped at once.
///
/// The list is filled, sorted, shortened, flushed and cleared on the UI thread while the loader is stopped.
/// Everything else may run on any thread. An index outside the list is never a fault.
class CItemList {
public:
    explicit CItemList(CatalogContext& context);
    CItemList(const CItemList&) = delete;
    CItemList& operator=(const CItemList&) = delete;
    ~CItemList();

    CatalogContext& GetContext() const { return context_; }

    int GetCount() const { return static_cast<int>(entries_.size()); }
    std::span<CItem* const> GetEntries() const { return entries_; }

    /// Null outside the list.
    CItem* GetItem(int index) const { return index >= 0 && index < GetCount() ? entries_[index] : nullptr; }

    /// How many of the entries are folders.
    int GetFolderEntryCount() const { return folder_entries_; }

    /// The folders that were scanned, in that order, or the album that was opened.
    std::span<CItem* const> GetFolders() const { return folders_; }

    /// The entry's index or its item; -1 or null when it has been removed or the list has been cleared since.
    int IndexOf(ItemId id) const;
    CItem* Find(ItemId id) const { return GetItem(IndexOf(id)); }

    /// The entry of exactly that name, else the first that differs only in case, else -1.
    int FindByName(std::u16string_view name) const;

    /// Makes an item that belongs to the list but is no entry yet. Null without memory.
    template <typename Item, typename... Arguments>
    Item* New(Arguments&&... arguments)
    {
        Item* item = pool_.New<Item>(*this, std::forward<Arguments>(arguments)...);
        return Keep(item) ? item : nullptr;
    }

    /// For the constructors of items: a copy that lasts as long as they do.
    std::u16string_view KeepText(std::u16string_view text);

    /// Both take an item of this list. `Add` is false without memory.
    bool Add(CItem& item);
    void AddFolder(CItem& folder) { folders_.push_back(&folder); }

    /// Frees the entry's pixels and closes its item, which stays valid until `Clear`.
    bool RemoveAt(int index);

    /// Writes the folder caches, then destroys every item. Answers the first failure to write: the notes and
    /// adjustments that it concerns are gone with the items.
    imaging::ImageResult Clear();

    /// The order that `Sort` will bring about. A new list takes it from the settings.
    SortOrder GetSortOrder() const { return sort_order_; }
    void SetSortOrder(SortOrder order) { sort_order_ = order; }

    /// Folders come first, by name. Entries that the key cannot tell apart are in the order of their names.
    void Sort();

    /// Whether the entry has neither a thumbnail nor an error.
    bool NeedsThumbnail(int index) const;

    /// Whether the entry is a folder whose thumbnail is stale.
    bool NeedsFolderThumbnail(int index) const;

    /// Decodes into the entry's thumbnail; the options name the box. A failure becomes the item's error.
    imaging::ImageResult LoadThumbnail(int index, const imaging::ImageLoadOptions& options);

    /// Decodes into the entry's picture, unless it has one that will do. A failure becomes the item's error.
    imaging::ImageResult LoadPicture(int index, const imaging::ImageLoadOptions& options);

    /// The bytes of all decoded thumbnails and pictures. They follow whatever is done under an item's lock.
    std::size_t GetThumbnailBytes() const { return image_bytes_[1]; }
    std::size_t GetPictureBytes() const { return image_bytes_[0]; }

    /// Changes that count for every entry when the caches are written.
    void SetChangeFlags(ItemChanges changes) { change_flags_ = changes; }
    void AddChangeFlags(ItemChanges changes) { change_flags_.Set(changes); }

    /// Writes what has changed to the folders' cache files, while caching is on. It can be called again and
    /// again. Answers the first failure; the other folders are written all the same.
    imaging::ImageResult FlushFolderCaches(shell::CProgress* progress = nullptr);

private:
    friend class CItem;

    bool Keep(CItem* item);
    imaging::ImageResult LoadScaled(CItem& item, imaging::CImageBuffer& picture,
                                    const imaging::ImageLoadOptions& options) const;

    CatalogContext& context_;
    imaging::CImageBufferPool pool_;
    std::vector<CItem*> items_;
    std::vector<CItem*> entries_;
    std::vector<CItem*> folders_;
    std::array<std::atomic<std::size_t>, 2> image_bytes_{}; ///< By `LockSlot`.
    int folder_entries_ = 0;
    bool has_lost_text_ = false;
    ItemChanges change_flags_;
    SortOrder sort_order_;
};

/// Negative when `a` is listed before `b`, positive when after; 0 when the order cannot tell them apart.
int CompareItems(const CItem& a, const CItem& b, SortOrder order);

} // namespace orvane::catalog
