/*
 * Opens listed files by their full path and gives pictures in the size that is asked for. A full
 * picture is always decoded, while a thumbnail comes from the owner folder's cache if a fitting
 * one is stored there. When the cache fails, the file is decoded instead.
 */
#include "catalog/items/file_item.h"

#include "catalog/catalog_context.h"
#include "catalog/items/folder_item.h"
#include "catalog/sources/path_stream.h"
#include "imaging/effects/black_borders.h"
#include "imaging/image_buffer.h"

namespace orvane::catalog {

using imaging::ImageResult;

CFileItem::CFileItem(CItemList& list, ItemType type, std::u16string_view name, const platform::FindData& data,
                     CItem* owner)
    : CItem(list, {type, name, data.last_write_time, data.size, owner})
{
}

foundation::StreamPtr CFileItem::OpenStream() const
{
    // The name was listed: a twin in another case is another picture.
    return OpenPathStream(GetPath(), ReadAhead::Yes, platform::NameMatch::Exact);
}

CImageItem::CImageItem(CItemList& list, std::u16string_view name, const platform::FindData& data,
                       CItem* owner)
    : CFileItem(list, ItemType::File, name, data, owner)
{
}

ImageResult CImageItem::LoadImage(imaging::CImageBuffer& picture, const imaging::ImageLoadOptions& options)
{
    if (!options.WantsThumbnail())
        return DecodeStream(picture, options);

    const ImageResult result = LoadThumbnailFromCache(picture, options.GetWantedSize())
                                   ? imaging::IMG_OK
                                   : DecodeStream(picture, options);
    // Trimming comes after loading, so the setting also takes effect on thumbnails that are
    // already in the cache.
    if (result == imaging::IMG_OK &&
        (options.trim_black_borders || GetContext().settings.flags.Has(BrowserFlag::RemoveBlackBorder)))
        imaging::TrimBlackBorders(picture);
    return result;
}

bool CImageItem::LoadThumbnailFromCache(imaging::CImageBuffer& picture, Size box)
{
    const CFolderCache* cache = GetOwnerCache(*this);
    // The cache is opened only when the record has a thumbnail that fits the box.
    const foundation::StreamPtr stream = cache && HasCachedThumbnailFor(box) ? cache->Open() : nullptr;
    if (!stream || !LoadCachedThumbnail(*stream, picture))
        return false;
    // A cached thumbnail leaves the picture file unread, so the dimensions may still be unknown.
    // This call puts them in the record if the file can be read; its answer is not needed.
    GetDimensions();
    return true;
}

} // namespace orvane::catalog
