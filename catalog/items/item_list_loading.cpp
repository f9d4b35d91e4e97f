/*
 * Fills the entries' thumbnails and pictures. Both loads decode into a scratch buffer through
 * LoadScaled and take the item's lock only to move the result in, so nobody who wants the old
 * pixels waits for a decode. A failure other than an abort is kept as the item's error, after
 * which NeedsThumbnail answers false.
 */
#include "catalog/items/item_list.h"

#include "catalog/items/thumbnail_size.h"
#include "platform/system/clock.h"

namespace orvane::catalog {

using imaging::CImageBuffer;
using imaging::ImageLoadFlag;
using imaging::ImageLoadOptions;
using imaging::ImageResult;
using enum ImageResult;

namespace {

/// Whether the item's decoded picture is as good as one decoded now would be.
bool HasPictureFor(const CItem& item, const ImageLoadOptions& options)
{
    const Size decoded = item.GetPictureSize();
    // A picture decoded at 1000 x 750 from a 4000 x 3000 file will do until the full size is asked
    // for; an 800 x 600 file decoded at 800 x 600 will do even without the state.
    return !decoded.IsEmpty() &&
           (!options.flags.Has(ImageLoadFlag::FullSize) || item.HasState(ItemState::FullSize) ||
            decoded == item.GetRecord().dimensions);
}

/// An abort, which says nothing about the picture, leaves the item as it is.
ImageResult NoteFailure(CItem& item, ImageResult result)
{
    if (result != IMGERR_ABORTED)
        item.SetError(result);
    return result;
}

} // namespace

bool CItemList::NeedsThumbnail(int index) const
{
    const CItem* item = GetItem(index);
    if (!item || item->HasError())
        return false;
    const ItemLock lock = LockItemThumbnail(*item);
    // When the lock cannot be had the answer is false, and a later call may still say true.
    return lock && !lock.ImageWithPixels();
}

bool CItemList::NeedsFolderThumbnail(int index) const
{
    const CItem* item = GetItem(index);
    return item && item->IsFolder() && !item->HasError() && item->GetFolderInfo() &&
           item->GetFolderInfo()->IsStale();
}

ImageResult CItemList::LoadThumbnail(int index, const ImageLoadOptions& options)
{
    CItem* item = GetItem(index);
    if (!item)
        return IMGERR_ITEM_GONE;
    const platform::Milliseconds start = platform::GetTickCount();
    CImageBuffer scratch;
    if (const ImageResult result = LoadScaled(*item, scratch, options); result != IMG_OK)
        return NoteFailure(*item, result);
    // The time includes the scaling but not the wait for the lock below.
    const platform::Milliseconds elapsed = platform::GetTickCount() - start;

    const ItemLock lock = LockItemThumbnail(*item);
    // A lock that was not obtained ends here too. No error is set, so the entry can be loaded
    // again.
    if (!lock.Image())
        return IMGERR_ITEM_GONE;
    lock.Image()->MoveFrom(scratch);
    item->thumbnail_decode_ms_ = elapsed;
    return IMG_OK;
}

ImageResult CItemList::LoadPicture(int index, const ImageLoadOptions& options)
{
    CItem* item = GetItem(index);
    if (!item)
        return IMGERR_ITEM_GONE;
    // An item with an error also answers IMG_OK, so success does not promise pixels.
    if (item->HasError() || HasPictureFor(*item, options))
        return IMG_OK;
    CImageBuffer scratch;
    if (const ImageResult result = LoadScaled(*item, scratch, options); result != IMG_OK)
        return NoteFailure(*item, result);

    const ItemLock lock = LockItemPicture(*item);
    if (!lock.Image())
        return IMGERR_ITEM_GONE;
    lock.Image()->MoveFrom(scratch);
    // Set while the picture is locked, so whoever holds that lock finds state and pixels in
    // agreement.
    item->SetState(ItemState::FullSize, options.flags.Has(ImageLoadFlag::FullSize));
    return IMG_OK;
}

ImageResult CItemList::LoadScaled(CItem& item, CImageBuffer& picture, const ImageLoadOptions& options) const
{
    const ImageResult result = item.LoadImage(picture, options);
    if (result != IMG_OK || !options.WantsThumbnail() ||
        picture.GetState().Has(imaging::ImageStateFlag::Composed))
        return result;

    const Size target = GetThumbnailSize(picture.GetSize(), options.GetWantedSize(), context_.settings.flags);
    CImageBuffer scaled;
    // If the resize fails, the picture stays at its decoded size and the load still succeeds.
    if (target != picture.GetSize() &&
        imaging::ResizeImage(picture, scaled, target, {ImageLoadFlag::Fill, ImageLoadFlag::HighQuality},
                             imaging::CenterVertically::Yes))
        picture.MoveFrom(scaled);
    return IMG_OK;
}

} // namespace orvane::catalog
