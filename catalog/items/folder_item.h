#pragma once

#include "catalog/items/file_item.h"
#include "catalog/records/folder_cache.h"
#include "catalog/sources/browse_source.h"

namespace orvane::catalog {

/// A folder: an entry with a stack of its newest pictures, and the owner of the items found in it.
class CFolderItem : public CFileItem {
public:
    /// Without an owner the name is the full path; with one, ".." is the owner's parent.
    CFolderItem(CItemList& list, std::u16string_view name, const platform::FindData& data, CItem* owner);

    std::u16string GetDisplayName() const override { return std::u16string(GetName()); }
    std::u16string GetPath() const override { return std::u16string(path_); }
    std::u16string GetInfoLine() const override;
    FolderInfo* GetFolderInfo() const override { return info_; }
    void ClearCache(ForgetCache forget) override;

    /// Gives the folder's stack, whatever size is asked for; no pixels for a folder without pictures.
    imaging::ImageResult LoadImage(imaging::CImageBuffer& picture,
                                   const imaging::ImageLoadOptions& options) override;

    CFolderCache& GetCache() { return cache_; }

    /// The folders whose pictures are counted and shown.
    virtual BrowseSource GetSource() const;

    virtual std::u16string GetThumbnailPath() const;

private:
    std::u16string_view path_;
    FolderInfo* info_;
    CFolderCache cache_;
};

/// The cache of the folder that the item lies in; null unless that folder takes part in the cache.
CFolderCache* GetOwnerCache(const CItem& item);

} // namespace orvane::catalog
