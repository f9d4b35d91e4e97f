/*
 * Fills an item list by walking the folders of a source. The root folders are queued first; for
 * each folder, `Filter` picks the entries, `Process` makes items of them and queues subfolders,
 * and `EndFolder` reads the cached records. All steps share the index of the current folder, which
 * also finds the item that owns the new ones.
 */
#include "catalog/items/folder_loader.h"

#include "catalog/items/folder_item.h"
#include "catalog/items/item_factory.h"
#include "catalog/items/item_list.h"
#include "catalog/names.h"
#include "catalog/sources/folder_walker.h"
#include "platform/files/file_system.h"

namespace orvane::catalog {

using platform::FindData;

namespace {

/// Fills a list from the folders of a source. Every folder in its queue has an item among the list's folders.
class CFolderLoader : public CFolderWalker {
public:
    CFolderLoader(const BrowseSource& source, CItemList& list, const ScanCallback& callback)
        : CFolderWalker(list.GetContext().settings), source_(source), list_(list), callback_(callback)
    {
        // Paths that cannot be read or are no folders are passed over. A root has no owner, so its
        // item is given the full path.
        for (const std::u16string& path : source.folders) {
            const auto data = platform::GetFileInformation(path);
            if (data && data->IsDirectory())
                EnqueueItem(list.New<CFolderItem>(path, *data, nullptr));
        }
    }

private:
    std::optional<std::u16string> NextFolder() override
    {
        // Entries from this index on belong to the folder that comes next; `EndFolder` hands just
        // these to its cache.
        first_entry_ = list_.GetCount();
        has_pictures_ = false;
        return CFolderWalker::NextFolder();
    }

    bool Filter(std::u16string_view /*folder*/, const FindData& data) override
    {
        if (callback_ && !callback_()) {
            Stop();
            return false;
        }
        // A folder passes if it is to be shown or to be entered.
        if (data.IsDirectory())
            return source_.subfolder_entries || MayDescendInto(data, source_.depth);
        return source_.extension.empty() ? IsImageFile(data.name)
                                         : HasExtension(data.name, source_.extension);
    }

    bool Process(std::u16string_view /*folder*/, const FindData& data) override
    {
        CItem* item = CreateItem(list_, data.name, data, &GetCurrentFolder());
        if (!item)
            return true;
        // A folder that is entered but not shown is queued all the same, because it owns the
        // pictures found in it.
        if (MayDescendInto(data, source_.depth))
            EnqueueItem(static_cast<CFolderItem*>(item));
        if (!item->IsFolder() || source_.subfolder_entries)
            list_.Add(*item);
        has_pictures_ = has_pictures_ || item->IsPicture();
        return true;
    }

    void EndFolder() override
    {
        // A stopped scan may have listed only part of the folder, so no records are read for it.
        if (IsStopped())
            return;
        if (has_pictures_ && list_.GetContext().settings.caching.Has(CachingFlag::Enabled)) {
            GetCurrentFolder().SetState(ItemState::UsesFolderCache, true);

            // Without a cache, or with a damaged one, the pictures start with blank records.
            static_cast<void>(GetCurrentFolder().GetCache().Read(list_.GetEntries().subspan(first_entry_)));
        }
        list_.SetChangeFlags({});
    }

    void EnqueueItem(CFolderItem* folder)
    {
        // A refused path must not get into `folders_`. With A queued, B refused and C queued,
        // index 1 has to mean C in both places.
        if (!folder || !Enqueue(folder->GetPath()))
            return;
        folders_.push_back(folder);
        list_.AddFolder(*folder);
    }

    CFolderItem& GetCurrentFolder() const { return *folders_[GetFolderIndex()]; }

    // References are enough here, as `LoadFolders` makes the loader, walks and drops it within one
    // statement.
    const BrowseSource& source_;
    CItemList& list_;
    const ScanCallback& callback_;
    std::vector<CFolderItem*> folders_; ///< In step with the queue.
    int first_entry_ = 0;               ///< Of the folder being listed.
    bool has_pictures_ = false;
};

} // namespace

void LoadFolders(const BrowseSource& source, CItemList& list, const ScanCallback& callback)
{
    CFolderLoader(source, list, callback).Walk();
}

imaging::ImageResult ScanSource(CItemList& list, BrowseMode mode, std::u16string_view path,
                                const ScanCallback& callback)
{
    const auto source = BuildBrowseSource(list.GetContext().settings, mode, path);
    if (!source)
        return imaging::IMGERR_NO_IMAGE;
    // A scan that finds nothing or is ended by the callback still counts as `IMG_OK`.
    LoadFolders(*source, list, callback);
    return imaging::IMG_OK;
}

} // namespace orvane::catalog
