/*
 * Makes folder entries whose full path is fixed at construction and leads to the folder's counts,
 * cache and thumbnail file. Items inside the folder reach its cache through `GetOwnerCache`, which
 * answers only once the folder is marked as using it.
 */
#include "catalog/items/folder_item.h"

#include "catalog/items/item_list.h"
#include "catalog/names.h"
#include "catalog/records/cache_cleanup.h"
#include "catalog/thumbnails/folder_thumbnail.h"
#include "foundation/files/file_utils.h"
#include "foundation/files/path.h"
#include "platform/files/file_system.h"

namespace orvane::catalog {

namespace {

std::u16string MakeFolderPath(std::u16string_view name, const CItem* owner)
{
    if (!owner)
        return std::u16string(WithoutTrailingBackslash(name));
    const std::u16string owner_path = owner->GetPath();
    // For the owner `\Photos\Trips` this gives `\Photos`. For `\Photos` the last backslash is at
    // 0, and the minimum of 1 keeps the root `\` instead of an empty path.
    if (name == u"..")
        return owner_path.substr(0, std::max<std::size_t>(owner_path.rfind(u'\\'), 1));
    return foundation::JoinPath(owner_path, name);
}

} // namespace

// `path_` has to stay declared before `info_` and `cache_`: members are initialised in that order,
// and both are built from it.
CFolderItem::CFolderItem(CItemList& list, std::u16string_view name, const platform::FindData& data,
                         CItem* owner)
    : CFileItem(list, ItemType::Folder, GetLastPathPart(WithoutTrailingBackslash(name)), data, owner),
      path_(list.KeepText(MakeFolderPath(name, owner))),
      info_(list.GetContext().folder_infos.LookupFolderInfo(path_)), cache_(path_, list.GetContext().settings)
{
}

std::u16string CFolderItem::GetInfoLine() const
{
    return info_ ? FormatFolderCounts(info_->GetCounts()) : std::u16string();
}

void CFolderItem::ClearCache(ForgetCache forget)
{
    Reset(ResetGroup::All);
    // A folder that has gone since it was listed holds no files of its own, and those of a twin in another
    // case are not its to delete.
    if (foundation::PathExists(path_, platform::NameMatch::Exact)) {
        if (forget == ForgetCache::Yes)
            static_cast<void>(platform::DeleteFile(cache_.GetPath()));
        // The thumbnail file goes in either case, the cache file only when it is to be forgotten.
        static_cast<void>(platform::DeleteFile(GetThumbnailPath()));
    }
    if (info_)
        info_->Reset();
}

imaging::ImageResult CFolderItem::LoadImage(imaging::CImageBuffer& picture,
                                            const imaging::ImageLoadOptions& options)
{
    return LoadFolderThumbnail(*this, GetContext(), picture, options);
}

BrowseSource CFolderItem::GetSource() const
{
    BrowseSource source;
    source.folders.Add(path_);
    return source;
}

std::u16string CFolderItem::GetThumbnailPath() const
{
    return foundation::JoinPath(path_, kFolderThumbnailName);
}

CFolderCache* GetOwnerCache(const CItem& item)
{
    CItem* owner = item.GetOwner();
    // The folder check has to come before the cast, since an album owns items too but is no
    // `CFolderItem`.
    if (!owner || !owner->IsFolder() || !owner->HasState(ItemState::UsesFolderCache))
        return nullptr;
    return &static_cast<CFolderItem*>(owner)->GetCache();
}

} // namespace orvane::catalog
