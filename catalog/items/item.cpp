/*
 * Gives items their identity, guards their images with a lock for each slot, and loads pictures
 * and thumbnails. A decode first asks for the early picture and opens the file only if there is
 * none to take; what it learns goes into the record, from which later questions about dimensions
 * are answered. Changes to the record are made under the thumbnail lock, and the last unlock of a
 * slot reports its image's size to the list.
 */
#include "catalog/items/item.h"

#include "catalog/catalog_context.h"
#include "catalog/items/early_picture.h"
#include "catalog/items/item_list.h"
#include "catalog/names.h"
#include "catalog/records/thumbnail_block.h"
#include "foundation/files/path.h"
#include "foundation/text/file_texts.h"
#include "platform/text/format.h"

// What an item is, its locks and its loading. What the user makes of it is in item_record.cpp.
namespace orvane::catalog {

using imaging::CImageBuffer;
using imaging::ImageInfo;
using imaging::ImageLoadOptions;
using imaging::ImageResult;
using enum ImageResult;

namespace {

ItemId MakeItemId()
{
    // The counter is atomic, so items made on different threads get different ids. Counting starts
    // at 1.
    static std::atomic<std::intptr_t> last = 0;
    return ItemIdFromParam(++last);
}

} // namespace

// The name is handed to the list to keep, so the caller's text may go once the item is made.
CItem::CItem(CItemList& list, const Identity& identity)
    : list_(list), id_(MakeItemId()), type_(identity.type), name_(list.KeepText(identity.name)),
      file_time_(identity.file_time), file_size_(identity.file_size), owner_(identity.owner)
{
}

CItem::~CItem() = default;

CatalogContext& CItem::GetContext() const
{
    return list_.GetContext();
}

std::u16string_view CItem::GetExtension() const
{
    return GetNameExtension(name_);
}

std::u16string CItem::GetDisplayName() const
{
    const std::u16string_view file_name = GetLastPathPart(name_);
    const std::size_t dot = file_name.rfind(u'.');
    // `trip.old.jpg` is shown as `trip.old`. A name such as `.jpg`, with its only dot in front,
    // stays whole instead of becoming empty, and so does a name without a dot.
    return std::u16string(dot == 0 ? file_name : file_name.substr(0, dot));
}

std::u16string CItem::GetPath() const
{
    // Climbs from owner to owner until an item gives its path without one; an item with no owner
    // has the full path as its name.
    return owner_ ? foundation::JoinPath(owner_->GetPath(), name_) : std::u16string(name_);
}

std::u16string CItem::GetInfoLine() const
{
    // The row is drawn again once its thumbnail has told the dimensions.
    const Size size = GetRecord().dimensions;
    if (size.IsEmpty())
        return FormatDateAndSize();
    return platform::Format(u"%dx%d |  %s", size.width, size.height, FormatDateAndSize());
}

std::u16string CItem::FormatDateAndSize() const
{
    return platform::Format(u"%s  |  %s",
                            foundation::FormatFileDate(file_time_, foundation::ToLocalTime::Yes),
                            foundation::FormatFileSize(file_size_));
}

void CItem::SetState(ItemState state, bool on)
{
    const auto bit = static_cast<std::uint32_t>(state);
    if (on)
        state_ |= bit;
    else
        state_ &= ~bit;
}

bool CItem::NeedsLoad() const
{
    return !HasError() && !HasState(ItemState::FullSize);
}

void CItem::SetError(ImageResult error)
{
    if (error == IMG_OK)
        return;
    // An abort says nothing about the file, so it is not kept as an error. With `FullSize`
    // cleared, `NeedsLoad` can ask for the picture again.
    if (error != IMGERR_ABORTED)
        error_ = error;
    SetState(ItemState::FullSize, false);
}

bool CItem::Lock(LockSlot slot) const
{
    return GetSlot(slot).lock.Lock();
}

void CItem::Unlock(LockSlot slot) const
{
    Slot& held = GetSlot(slot);
    // Only the last holder counts the image, before letting go of it. The list is told the
    // difference: an image counted with 300 bytes that now has 500 adds 200.
    if (held.lock.IsHeldOnce() && held.image) {
        const std::size_t bytes = held.image->GetDibSize();
        const std::size_t counted = std::exchange(held.counted_bytes, bytes);
        if (bytes != counted)
            list_.image_bytes_[static_cast<std::size_t>(slot)] += bytes - counted;
    }
    held.lock.Unlock();
}

std::size_t CItem::FreeImageIfIdle(LockSlot slot)
{
    Slot& held = GetSlot(slot);
    // An image in use is left alone, and 0 tells the caller that nothing was freed.
    if (!held.image || !held.lock.LockIfFree())
        return 0;
    const std::size_t bytes = held.image->GetDibSize();
    held.image->Free();
    // Without this the item would still pass for loaded, and `NeedsLoad` would not ask for the
    // picture again.
    if (slot == LockSlot::Picture)
        SetState(ItemState::FullSize, false);
    // Has to follow the freeing, since it is this unlock that takes the bytes off the list's
    // count.
    Unlock(slot);
    return bytes;
}

Size CItem::GetPictureSize() const
{
    const ItemLock lock = LockItemPicture(*this);
    return lock.Image() ? lock.Image()->GetSize() : Size{};
}

std::optional<Size> CItem::GetDimensions()
{
    if (!IsPicture())
        return std::nullopt;
    if (const Size known = GetRecord().dimensions; !known.IsEmpty())
        return known;

    // The decoded picture may have been shrunk, so it only stands in for a file that can no longer be read.
    const std::optional<ImageInfo> info = LoadInfo();
    // A size taken from the decoded picture is not put in the record, so the next call tries the
    // file again.
    const Size size = info ? info->GetSize() : GetPictureSize();
    return size.IsEmpty() ? std::nullopt : std::optional(size);
}

std::optional<ImageInfo> CItem::LoadInfo(imaging::MetadataPtr* metadata)
{
    const foundation::StreamPtr stream = IsPicture() ? OpenStream() : nullptr;
    ImageInfo info;
    if (!stream || !CImageBuffer::ReadInfo(*stream, name_, info, metadata))
        return std::nullopt;
    KeepInfo(info);
    return info;
}

void CItem::KeepInfo(const ImageInfo& info)
{
    page_count_ = info.GetPageCount();
    if (const ItemLock lock = LockItemThumbnail(*this)) {
        EditRecord().fixed.dimensions = info.GetSize();
        EditRecord().fixed.bits_per_pixel = info.bits_per_pixel;
    }
}

bool CItem::HasEarlyPicture() const
{
    const CEarlyPicture* const early = GetContext().early_picture;
    return early && IsPicture() && early->IsFor(GetPath());
}

ImageResult CItem::DecodeStream(CImageBuffer& picture, const ImageLoadOptions& options)
{
    ImageInfo own_info;
    ImageLoadOptions with_info = options;
    // `TakeOrDecode` writes through this pointer and `KeepInfo` reads from it, so a caller without
    // a record of its own gets a local one.
    if (!with_info.info)
        with_info.info = &own_info;
    const ImageResult result = TakeOrDecode(picture, with_info);
    if (result == IMG_OK)
        KeepInfo(*with_info.info);
    return result;
}

ImageResult CItem::TakeOrDecode(CImageBuffer& picture, ImageLoadOptions& options)
{
    CEarlyPicture* const early = GetContext().early_picture;
    // The result of an early decode is final even if it is a failure. The file is opened here only
    // when nothing was handed over.
    if (const auto taken = early ? early->Take(GetPath(), options, picture, *options.info) : std::nullopt)
        return *taken;
    const foundation::StreamPtr stream = OpenStream();
    return stream ? picture.Load(*stream, name_, &options) : IMGERR_STREAM;
}

bool CItem::HasCachedThumbnailFor(Size box) const
{
    const PictureRecord record = GetRecord();
    const Size stored{record.thumbnail_width, record.thumbnail_height};
    // A stored 160x120 of a picture 4000 wide is too small for a 200x200 box, but serves one of
    // 160x160. A picture only 100 wide, stored at that width, serves any box, as decoding it again
    // would give no more detail. An unknown stored size is accepted.
    const bool made_for_smaller_cell = !stored.IsEmpty() && stored.width < box.width &&
                                       stored.height < box.height && stored.width < record.dimensions.width;
    return record.thumbnail.HasContent() && !made_for_smaller_cell;
}

bool CItem::LoadCachedThumbnail(foundation::CStream& stream, CImageBuffer& picture)
{
    const FileBlock block = GetRecord().thumbnail;
    const auto bytes = CRecordReader(stream).ReadBytes(block.offset, block.size);
    const auto tag = bytes ? ReadThumbnailBlock(*bytes, picture) : bytes.error();
    // Being aborted or short of memory does not prove the block bad, so the record survives both.
    // After other failures it is emptied and the change marked, and the thumbnail is then made
    // from the file.
    const bool damaged =
        !picture.HasBitmap() && tag.error() != IMGERR_ABORTED && tag.error() != IMGERR_NO_MEMORY;

    if (const ItemLock lock = LockItemThumbnail(*this)) {
        if (damaged) {
            EditRecord().fixed.thumbnail = {};
            changes_.Set(ItemChange::Thumbnail);
        } else if (tag) {
            EditRecord().fixed.thumbnail_tag = *tag;
        }
    }
    return picture.HasBitmap();
}

} // namespace orvane::catalog
