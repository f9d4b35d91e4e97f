#pragma once

#include "browser/pictures/picture_context.h"

namespace orvane::browser {

/// The browser's side of the item loader: it says what is wanted, decodes it, and posts the news to the
/// frame. It runs on the loader's thread, and on the UI thread for what cannot wait.
class CItemDecoder {
public:
    explicit CItemDecoder(PictureContext context) : context_(std::move(context)) {}

    int OnLoaderEvent(skin::ItemLoaderOp op, skin::ItemLoaderData data, int value);

    /// Decodes a thumbnail for the list's cell, and marks it as changed.
    imaging::ImageResult PrepareItem(skin::ItemLoadRequest& request);

    /// Decodes a picture for the screen. `CMD_ITEM_LOADED` or `CMD_LOAD_PROGRESS` tells how that ended.
    imaging::ImageResult DecodeItem(const skin::PictureLoadRequest& request);

private:
    bool MayLoad(int index);
    bool OnDecodeProgress(int done, int total, platform::Milliseconds& last_report) const;

    PictureContext context_;
};

/// How a picture is decoded for the viewer.
imaging::ImageLoadFlags GetPictureLoadFlags(catalog::ViewerFlags settings, bool full_size);

/// The options of such a decode, for a screen of this size.
imaging::ImageLoadOptions GetPictureLoadOptions(catalog::ViewerFlags settings, bool full_size, Size screen);

} // namespace orvane::browser
