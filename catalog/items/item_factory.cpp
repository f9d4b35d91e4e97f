/*
 * Turns what the file system says about a path into items. CreateItem picks the class, AddPathItem
 * also makes the result an entry, and OpenAlbum makes the album a folder of the list before its
 * pictures are read. The list owns what is made here.
 */
#include "catalog/items/item_factory.h"

#include "catalog/albums/album_item.h"
#include "catalog/items/folder_item.h"
#include "catalog/items/item_list.h"
#include "catalog/names.h"
#include "imaging/formats/format_registry.h"
#include "platform/files/file_system.h"

namespace orvane::catalog {

CItem* CreateItem(CItemList& list, std::u16string_view name, const platform::FindData& data, CItem* owner)
{
    // The directory test comes first, so a folder whose name ends like an album's is still a
    // folder.
    if (data.IsDirectory())
        return list.New<CFolderItem>(name, data, owner);
    if (HasExtension(name, kAlbumExtension))
        return list.New<CAlbumItem>(name, data, owner);
    return list.New<CImageItem>(name, data, owner);
}

namespace {

/// A path that someone wrote may name a file in another case. An item stands for the file that it found, by
/// the name that the file has.
std::u16string GetStoredPath(std::u16string_view path, const platform::FindData& data)
{
    const std::size_t name_start = path.rfind(u'\\') + 1;
    // Without a backslash, npos + 1 wraps to 0. For "C:\Pics\a.JPG" the start is 8, and a stored
    // name "A.jpg" gives "C:\Pics\A.jpg".
    if (name_start == 0 || name_start == path.size() || data.name.empty())
        return std::u16string(path);
    return std::u16string(path.substr(0, name_start)).append(data.name);
}

} // namespace

CItem* AddPathItem(CItemList& list, std::u16string_view path)
{
    const auto data = platform::GetFileInformation(path);
    CItem* item = data ? CreateItem(list, GetStoredPath(path, *data), *data, nullptr) : nullptr;
    return item && list.Add(*item) ? item : nullptr;
}

void OpenAlbum(std::u16string_view path, CItemList& list)
{
    const auto data = platform::GetFileInformation(path);
    CAlbumItem* album = data ? list.New<CAlbumItem>(GetStoredPath(path, *data), *data, nullptr) : nullptr;
    if (!album)
        return;
    list.AddFolder(*album);
    album->KeepOpen();
    album->ReadEntries(list);
}

bool IsImageFile(std::u16string_view name)
{
    return HasExtension(name, kAlbumExtension) || imaging::FindImageFormat(name);
}

} // namespace orvane::catalog
