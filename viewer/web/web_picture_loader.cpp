#include "viewer/web/web_picture_loader.h"

#include "catalog/items/item.h"
#include "catalog/settings/viewer_settings.h"
#include "imaging/image_buffer.h"

namespace orvane::viewer {

using namespace catalog;
using namespace imaging;

std::unique_ptr<CWebPictureLoader> CWebPictureLoader::Open(CItem& entry)
{
    foundation::StreamPtr stream = entry.OpenStream();
    return stream ? std::make_unique<CWebPictureLoader>(entry, std::move(stream)) : nullptr;
}

FrameResult CWebPictureLoader::DecodeStep(const ViewerSettings& settings)
{
    // The entry's picture may have no pixels yet: the first frame is then the first that it shows.
    const ItemLock lock = LockItemPicture(entry_);
    CImageBuffer* const picture = lock.Image();
    if (!picture)
        return FrameResult::Ended;

    ImageInfo info;
    ImageLoadOptions options{
        .flags = GetQualityFlags(settings.flags), .background = settings.bkg_color, .info = &info};
    const auto decode = [&](int frame) {
        return stream_->SeekTo(0) ? picture->LoadFrame(*stream_, entry_.GetName(), &options, frame)
                                  : IMGERR_STREAM;
    };
    const ImageResult result = decode(kNextFrame);
    if (result != IMG_OK && result != IMGERR_INCOMPLETE)
        return decode(0) == IMG_OK ? FrameResult::Restarted : FrameResult::Ended;
    // After its last frame, an animation that loops answers a second request with its first.
    if (result == IMGERR_INCOMPLETE && decode(kNextFrame) != IMG_OK)
        return FrameResult::Ended;
    frame_delay_ = static_cast<int>(info.frame_delay_ms);
    return FrameResult::Next;
}

} // namespace orvane::viewer
