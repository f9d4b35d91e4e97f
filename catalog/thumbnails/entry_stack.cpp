/*
 * Decodes list entries on request and has ComposeStackedThumbnail make one picture of them.
 * StackEntries passes it a callback that loads the entry at a given index with options meant for a
 * small picture. The aborted flag, shared with that callback, carries an abort out to the final
 * result.
 */
#include "catalog/thumbnails/entry_stack.h"

#include "catalog/items/item_list.h"
#include "catalog/thumbnails/stacked_thumbnail.h"

namespace orvane::catalog {

using imaging::CImageBuffer;
using imaging::ImageLoadFlag;
using imaging::ImageLoadOptions;
using imaging::ImageResult;

namespace {

ImageLoadOptions MakeEntryOptions(const ImageLoadOptions& stack_options)
{
    ImageLoadOptions options;
    options.flags = {ImageLoadFlag::Fill, ImageLoadFlag::ScreenDepth, ImageLoadFlag::AllowEmbeddedThumbnail,
                     ImageLoadFlag::FirstPictureOnly, ImageLoadFlag::Abortable};
    options.SetThumbnailBox(GetFramedSize());
    options.progress = stack_options.progress;
    options.background = stack_options.background;
    return options;
}

} // namespace

ImageResult StackEntries(const CItemList& list, CImageBuffer& picture, const ImageLoadOptions& options)
{
    const ImageLoadOptions entry_options = MakeEntryOptions(options);
    bool aborted = false;
    const auto load_entry_picture = [&](CImageBuffer& entry_picture, int index) {
        entry_picture.Free();
        CItem* item = list.GetItem(index);
        // After an abort the remaining entries fail at once, without another decode.
        if (!item || aborted)
            return false;
        const ImageResult result = item->LoadImage(entry_picture, entry_options);
        aborted = result == imaging::IMGERR_ABORTED;
        return result == imaging::IMG_OK && entry_picture.HasBitmap();
    };

    const ImageResult result = ComposeStackedThumbnail(picture, list.GetCount(), load_entry_picture,
                                                       GetStackSize(), options.background);
    if (!aborted)
        return result;
    // Entries decoded before the abort may already be in the picture, so it is emptied.
    picture.Free();
    return imaging::IMGERR_ABORTED;
}

} // namespace orvane::catalog
