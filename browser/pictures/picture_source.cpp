#include "browser/pictures/picture_source.h"

#include <algorithm>
#include <cstdlib>

namespace orvane::browser {

using namespace catalog;
using namespace skin;
using imaging::CImageBuffer;

namespace {

/// In pixels: a thumbnail that is this near its picture's proportions is shown as it is.
constexpr int kProportionTolerance = 2;

double GetDefaultZoom(ZoomMode mode)
{
    if (mode == ZoomMode::ActualSize)
        return 1.0;
    return mode == ZoomMode::FillDisplay ? kZoomFill : kZoomFit;
}

/// Empty when it cannot be known. A file that has failed is not read again for every frame.
Size GetFullSize(CItem& item)
{
    return item.HasError() ? item.GetRecord().dimensions : item.GetDimensions().value_or(Size{});
}

bool IsAwaited(const CItem* item)
{
    return item && !item->HasError() && item->GetPictureSize().IsEmpty();
}

} // namespace

CPictureSource::CPictureSource(PictureContext context, CItemDecoder& decoder)
    : context_(std::move(context)), decoder_(decoder)
{
}

int CPictureSource::GetIndex(int offset) const
{
    const int current = context_.position.current;
    return current == kNoItem ? kNoItem : current + offset;
}

void CPictureSource::SetCurrent(int index)
{
    context_.list_view.SetSelection(index);
    context_.position.current = index;
}

void CPictureSource::ForgetEntries()
{
    context_.position.preload = kNoItem;
    screen_picture_owner_ = ItemId::None;
}

// The loader is asked before any lock is taken: a request waits for the job under way, which may need it.
CImageBuffer* CPictureSource::GetImage(int offset, double zoom)
{
    CItem* const item = GetItem(offset);
    if (!item)
        return nullptr;
    if (offset == 0 && !context_.position.IsInSlideShow())
        AskForDetail(*item, zoom);
    if (CImageBuffer* const picture = Lend(LockItemPicture(*item)))
        return picture;
    if (TakeEarlyPicture(*item, GetIndex(offset)))
        return Lend(LockItemPicture(*item));

    if (screen_picture_owner_ != item->GetId() && context_.items.NeedsThumbnail(GetIndex(offset)))
        DecodeThumbnailNow(GetIndex(offset));
    if (!item->HasError())
        AskForPicture(offset);
    return LendStandIn(*item);
}

CImageBuffer* CPictureSource::Lend(ItemLock lock)
{
    CImageBuffer* const pixels = lock.ImageWithPixels();
    if (pixels)
        lent_.push_back(std::move(lock));
    return pixels;
}

void CPictureSource::ReleaseImage(int /*offset*/, CImageBuffer* picture)
{
    if (const auto lock = std::ranges::find(lent_, picture, &ItemLock::Image); lock != lent_.end())
        lent_.erase(lock);
}

void CPictureSource::AskForDetail(const CItem& item, double zoom)
{
    const int decoded = item.GetPictureSize().width;
    const int full = item.GetRecord().dimensions.width;
    // One pixel more is only the rounding of a picture that was decoded for this very zoom.
    if (decoded > 0 && decoded < full && zoom * full > decoded + 1 && item.NeedsLoad())
        context_.loader.Request({LoadFlag::Item, LoadFlag::FullPass}, GetIndex(0));
}

void CPictureSource::AskForPicture(int offset)
{
    const int index = GetIndex(offset);
    const int under_way = context_.loader.GetCurrentItem();
    // A neighbour waits its turn, also while the loader has not yet begun on the current picture.
    if (offset != 0 && (under_way == GetIndex(0) || IsAwaited(GetCurrentItem())))
        context_.position.preload = index;
    else if (under_way != index || context_.loader.GetMode() != LoaderMode::LoadingItem)
        context_.loader.Request(LoadFlag::Item, index);
}

void CPictureSource::DecodeThumbnailNow(int index)
{
    // A picture that is being decoded is what the user is waiting for; only a scan gives way.
    if (context_.loader.GetMode() == LoaderMode::Scanning)
        context_.loader.Stop(foundation::Wait::No);
    imaging::SetImageAbort(false);
    ItemLoadRequest request{.index = index, .visible = true};
    request.options.flags = imaging::ImageLoadFlag::AllowEmbeddedThumbnail;
    decoder_.PrepareItem(request);
}

// The picture is being decoded already, and sooner at hand than a stand-in would be.
bool CPictureSource::TakeEarlyPicture(const CItem& item, int index)
{
    if (!item.HasEarlyPicture() || context_.loader.GetCurrentItem() == index)
        return false;
    decoder_.DecodeItem({.index = index});
    return true;
}

CImageBuffer* CPictureSource::LendStandIn(CItem& item)
{
    if (screen_picture_owner_ == item.GetId())
        return &screen_picture_;
    const Size full_size = GetFullSize(item);
    ItemLock lock = LockItemThumbnail(item);
    const CImageBuffer* const thumbnail = lock.ImageWithPixels();
    if (!thumbnail)
        return nullptr;

    const Size size = thumbnail->GetSize();
    const Size cover = full_size.IsEmpty() ? size : GetCoverRect(Rect::OfSize(size), full_size).GetSize();
    if (std::abs(cover.width - size.width) <= kProportionTolerance &&
        std::abs(cover.height - size.height) <= kProportionTolerance)
        return Lend(std::move(lock));

    const bool is_scaled = imaging::ResizeImage(*thumbnail, screen_picture_, cover,
                                                imaging::ImageLoadFlag::Fill, imaging::CenterVertically::Yes);
    screen_picture_owner_ = is_scaled ? item.GetId() : ItemId::None;
    return is_scaled ? &screen_picture_ : nullptr;
}

PictureInfo CPictureSource::GetInfo(int offset)
{
    CItem* const item = GetItem(offset);
    if (!item)
        return {.width = 1, .height = 1};
    const Size size = GetFullSize(*item);
    const ViewState view = item->GetViewState();
    return {.width = size.width,
            .height = size.height,
            .zoom = view.HasZoom() ? view.zoom : GetDefaultZoom(context_.settings.zoom_mode),
            .rotation = GetViewRotation(context_.settings, view.rotation)};
}

void CPictureSource::Move(int offset)
{
    if (!HasImage(offset))
        return;
    const int index = GetIndex(offset);
    SetCurrent(index);
    if (on_move_)
        on_move_();
    // Cancelling the job under way would drop a preload set before; and the new job may be over at once.
    if (context_.loader.GetCurrentItem() != index)
        context_.loader.Stop(foundation::Wait::Yes);
    context_.position.preload = index + offset;
    context_.loader.Request(LoadFlag::Item, index);
}

} // namespace orvane::browser
