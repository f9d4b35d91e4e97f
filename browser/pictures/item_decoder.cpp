/*
 * Answers the item loader's events: what to load next, whether an entry may be loaded, and the
 * decoding itself. Thumbnails are decoded to the size of the list's cell, pictures to the screen
 * or in full, and both go through the item list, which keeps the pixels. Results reach the frame
 * as posted commands, not as direct calls, since this code also runs off the UI thread. The
 * viewer's position is shared with that thread through atomics.
 */
#include "browser/pictures/item_decoder.h"

#include "browser/command_ids.h"
#include "browser/pictures/picture_memory.h"
#include "platform/window/metrics.h"

namespace orvane::browser {

using namespace catalog;
using namespace imaging;
using skin::ItemLoaderOp;

namespace {

constexpr platform::Milliseconds kProgressInterval = 500;

} // namespace

ImageLoadFlags GetPictureLoadFlags(ViewerFlags settings, bool full_size)
{
    // Either the caller or the user's setting is enough to ask for all pixels; otherwise the
    // picture is decoded to fill the screen size given in the options.
    const bool is_whole = full_size || settings.Has(ViewerFlag::LoadFullImage);
    return GetQualityFlags(settings) | (is_whole ? ImageLoadFlag::FullSize : ImageLoadFlag::Fill);
}

ImageLoadOptions GetPictureLoadOptions(ViewerFlags settings, bool full_size, Size screen)
{
    ImageLoadOptions options;
    options.flags = GetPictureLoadFlags(settings, full_size);
    options.wanted_width = screen.width;
    options.wanted_height = screen.height;
    return options;
}

int CItemDecoder::OnLoaderEvent(ItemLoaderOp op, skin::ItemLoaderData data, int value)
{
    switch (op) {
    case ItemLoaderOp::DecodeThumbnail:
        return static_cast<int>(PrepareItem(*data.request));
    case ItemLoaderOp::DecodePicture:
        return static_cast<int>(DecodeItem(*data.picture));
    case ItemLoaderOp::Preload:
        // Taking the index and clearing it is one atomic step, so a preload is handed out once,
        // and one set by another thread in between is not wiped out.
        return context_.position.preload.exchange(skin::kNoItem);
    case ItemLoaderOp::MayLoad:
        return MayLoad(value);
    case ItemLoaderOp::NeedsThumbnail:
        return context_.items.NeedsThumbnail(value);
    case ItemLoaderOp::NeedsSecondPass:
        return context_.items.NeedsFolderThumbnail(value);
    case ItemLoaderOp::Progress:
        context_.post({CMD_LOADER_PROGRESS});
        [[fallthrough]];
    case ItemLoaderOp::Refresh:
        context_.post({CMD_REFRESH_VISIBLE});
        return 1;
    }
    return 0;
}

// Within the budget any entry may load. Over it, only a visible one may, and thumbnails out of
// view are freed first; the answer is then true even if nothing could be freed.
bool CItemDecoder::MayLoad(int index)
{
    if (!IsOverThumbnailBudget(context_.items))
        return true;
    const skin::ItemRange visible = context_.list_view.GetVisibleItems();
    if (!visible.Contains(index))
        return false;
    FreeThumbnailMemory(context_.items, visible, kToBudget);
    return true;
}

ImageResult CItemDecoder::PrepareItem(skin::ItemLoadRequest& request)
{
    const CItem* const item = context_.items.GetItem(request.index);
    if (!item)
        return IMG_OK;
    // The flag is only ever raised here: a caller that has set it keeps it, even for an entry
    // outside the visible range.
    request.visible = request.visible || context_.list_view.GetVisibleItems().Contains(request.index);

    const BrowserFlags settings = context_.items.GetContext().settings.flags;
    const bool fits = settings.Has(BrowserFlag::DontCutThumbnails);
    request.options.flags.Set({ImageLoadFlag::ScreenDepth, fits ? ImageLoadFlag::Fit : ImageLoadFlag::Fill});
    request.options.SetThumbnailBox(context_.list_view.GetImageSize());
    const ImageResult result = context_.items.LoadThumbnail(request.index, request.options);

    // The lock is held for this statement only. There may be no image, for instance after a failed
    // decode, and then nothing is marked.
    if (const ItemLock lock = LockItemThumbnail(*item); lock.Image())
        lock.Image()->GetState().Set(ImageStateFlag::Changed);
    return result;
}

ImageResult CItemDecoder::DecodeItem(const skin::PictureLoadRequest& request)
{
    CItem* const item = context_.items.GetItem(request.index);
    if (!item)
        return IMG_OK;

    // Counting from the start means that a decode of up to 500 ms posts no percentage at all. The
    // callback below updates this local by reference, so it must not be called after this function
    // has returned.
    platform::Milliseconds last_report = platform::GetTickCount();
    ImageLoadOptions options =
        GetPictureLoadOptions(context_.settings.flags, request.full_size, platform::GetScreenSize());
    options.progress = [&](int done, int total) { return OnDecodeProgress(done, total, last_report); };
    const ImageResult result = context_.items.LoadPicture(request.index, options);

    // An empty folder decodes to nothing. Without an error, the viewer would ask for it again and again.
    if (result == IMG_OK && !item->IsPicture() && item->GetPictureSize().IsEmpty())
        item->SetError(IMGERR_NO_IMAGE);
    // Success names the entry by its id, not by its index. Any other result posts kLoadEnded in
    // the place of a percentage.
    if (result == IMG_OK)
        context_.post({.id = CMD_ITEM_LOADED, .data = ToParam(item->GetId())});
    else
        context_.post({.id = CMD_LOAD_PROGRESS, .data = kLoadEnded});
    return result;
}

bool CItemDecoder::OnDecodeProgress(int done, int total, platform::Milliseconds& last_report) const
{
    // Read once, so that both tests below compare against the same entry even if the viewer moves
    // on meanwhile.
    const int shown = context_.position.current;
    const platform::Milliseconds now = platform::GetTickCount();
    if (total > 0 && now - last_report > kProgressInterval && shown != skin::kNoItem &&
        context_.loader.GetCurrentItem() == shown) {
        last_report = now;
        // With 300 of 1200 done this posts 30000 / 1200 = 25. The test for total > 0 above keeps
        // the division from dividing by zero.
        context_.post({.id = CMD_LOAD_PROGRESS, .data = platform::LParam{done} * 100 / total});
    }
    // The abort is looked at on each call, also when no progress is due.
    return !IsImageAbort();
}

} // namespace orvane::browser
