#pragma once

#include "browser/pictures/item_decoder.h"
#include "imaging/image_buffer.h"
#include "skin/view/image_source.h"

#include <vector>

namespace orvane::browser {

/// Gives the viewer the pictures around the browser's current entry. It never waits for one: until the loader
/// has decoded it, the thumbnail stands in. UI thread only.
class CPictureSource final : public skin::IImageSource {
public:
    CPictureSource(PictureContext context, CItemDecoder& decoder);

    ViewerPosition& GetPosition() { return context_.position; }
    /// Null while the viewer has no entry.
    catalog::CItem* GetCurrentItem() const { return GetItem(0); }
    /// Makes it the viewer's entry, and the selected one of the list.
    void SetCurrent(int index);
    /// Told when `Move` has changed the current entry.
    void SetMoveHandler(std::function<void()> handler) { on_move_ = std::move(handler); }
    /// The entries are about to change places or go.
    void ForgetEntries();

    imaging::CImageBuffer* GetImage(int offset, double zoom) override;
    skin::PictureInfo GetInfo(int offset) override;
    void ReleaseImage(int offset, imaging::CImageBuffer* picture) override;
    void Move(int offset) override;
    bool HasImage(int offset) override { return GetItem(offset) != nullptr; }

private:
    int GetIndex(int offset) const;
    catalog::CItem* GetItem(int offset) const { return context_.items.GetItem(GetIndex(offset)); }
    /// Keeps the lock until the pixels come back. Null when there are none.
    imaging::CImageBuffer* Lend(catalog::ItemLock lock);

    void AskForDetail(const catalog::CItem& item, double zoom);
    void AskForPicture(int offset);
    void DecodeThumbnailNow(int index);
    /// True when the item had a picture waiting for it, which it now has, or has failed to decode.
    bool TakeEarlyPicture(const catalog::CItem& item, int index);
    imaging::CImageBuffer* LendStandIn(catalog::CItem& item);

    PictureContext context_;
    CItemDecoder& decoder_;
    std::function<void()> on_move_;
    std::vector<catalog::ItemLock> lent_;

    /// A thumbnail, cut to the proportions of its picture.
    imaging::CImageBuffer screen_picture_;
    catalog::ItemId screen_picture_owner_ = catalog::ItemId::None;
};

} // namespace orvane::browser
