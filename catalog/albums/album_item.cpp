/*
 * Presents an album file as an item with a thumbnail, and its records as picture items of their
 * own. All reading goes through one shared stream per album, which stays open as long as somebody
 * holds it; each reader puts its own window on it. The album's image is made from its first
 * entries, read into a temporary list, and the same pass fills in the picture count when it is not
 * known yet. An entry refers back to its album for the stream, so the album has to outlive its
 * entries.
 */
#include "catalog/albums/album_item.h"

#include "catalog/items/item_list.h"
#include "catalog/sources/path_stream.h"
#include "catalog/thumbnails/entry_stack.h"
#include "platform/text/format.h"

namespace orvane::catalog {

using imaging::CImageBuffer;
using imaging::ImageLoadOptions;
using imaging::ImageResult;
using enum ImageResult;

CAlbumItem::CAlbumItem(CItemList& list, std::u16string_view name, const platform::FindData& data,
                       CItem* owner)
    : CFileItem(list, ItemType::Album, name, data, owner),
      info_(list.GetContext().folder_infos.LookupFolderInfo(CItem::GetPath()))
{
}

std::u16string CAlbumItem::GetInfoLine() const
{
    if (!info_)
        return FormatDateAndSize();
    return platform::Format(u"%d Images |  %s", info_->GetCounts().pictures, FormatDateAndSize());
}

// Only a weak reference is kept, so the file closes with its last user. The lock keeps two threads
// from opening it twice. Null when the file cannot be opened; the next call then tries again.
std::shared_ptr<CSharedStream> CAlbumItem::OpenAlbumStream() const
{
    const std::lock_guard lock(stream_mutex_);
    if (auto open = stream_.lock())
        return open;
    foundation::StreamPtr file = OpenPathStream(GetPath(), ReadAhead::Yes, platform::NameMatch::Exact);
    auto opened = file ? std::make_shared<CSharedStream>(std::move(file)) : nullptr;
    stream_ = opened;
    return opened;
}

// Adds at most `count` entries. Only a missing file or a bad header is an error; a record that
// cannot be read, or an entry that the list does not take, ends the reading with the entries so
// far and `IMG_OK`.
ImageResult CAlbumItem::ReadEntries(CItemList& list, int count)
{
    const auto file = OpenAlbumStream();
    if (!file)
        return IMGERR_NO_IMAGE;
    CWindowStream stream(file);
    CRecordReader reader(stream);
    const auto header = ReadAlbumHeader(reader);
    if (!header)
        return header.error();

    std::int64_t start = header->first_record;
    for (int i = 0; i < count; ++i) {
        const auto record = ReadAlbumRecord(reader, start);
        CAlbumEntryItem* entry = record ? list.New<CAlbumEntryItem>(*this, *record) : nullptr;
        if (!entry || !list.Add(*entry))
            break;
        start = record->fixed.place.End();
    }
    return IMG_OK;
}

ImageResult CAlbumItem::LoadImage(CImageBuffer& picture, const ImageLoadOptions& options)
{
    // Held to the end so that reading, counting and decoding the entries share this stream instead
    // of opening the file again each time.
    const auto open_meanwhile = OpenAlbumStream();
    const bool first_only = options.flags.Has(imaging::ImageLoadFlag::FirstPictureOnly);
    CItemList entries(GetContext());
    ReadEntries(entries, first_only ? 1 : static_cast<int>(FolderSummary::kMaxKept));
    // An album without readable entries answers `IMG_OK` and leaves the picture as it was.
    if (entries.GetCount() == 0)
        return IMG_OK;

    if (info_ && !info_->IsKnown())
        CountPictures(entries);
    return first_only ? entries.GetItem(0)->LoadImage(picture, options)
                      : StackEntries(entries, picture, options);
}

// Needs at least one entry, because counting starts at the offset of the first; `LoadImage` makes
// sure of that. The count covers the whole file, while names and times are kept only for the
// entries given.
void CAlbumItem::CountPictures(const CItemList& first_entries)
{
    const auto file = OpenAlbumStream();
    if (!file)
        return;
    CWindowStream stream(file);
    CRecordReader reader(stream);

    FolderSummary summary;
    summary.counts.pictures = CountRecords(reader, first_entries.GetItem(0)->GetRecord().place.offset);
    for (const CItem* entry : first_entries.GetEntries())
        summary.kept.push_back({foundation::HashStringNoCaseW(entry->GetName()), entry->GetFileTime()});
    info_->SetSummary(std::move(summary));
}

CAlbumEntryItem::CAlbumEntryItem(CItemList& list, CAlbumItem& album, const StoredRecord& record)
    : CItem(list, {ItemType::File, record.name, record.fixed.file_time, record.fixed.file_size, &album}),
      album_(album), embedded_(record.fixed.embedded)
{
    AdoptRecord(record);
}

ImageResult CAlbumEntryItem::LoadImage(CImageBuffer& picture, const ImageLoadOptions& options)
{
    const auto file = album_.OpenAlbumStream();
    if (!file)
        return IMGERR_NO_IMAGE;

    // Without a picture behind it, even a small thumbnail is better than none.
    const Size box = embedded_.HasContent() ? options.GetWantedSize() : Size{};
    // The cached thumbnail is read through a stream over the whole album, not through the window
    // of `OpenStream`, which shows nothing but the embedded picture.
    CWindowStream whole_album(file);
    if (options.WantsThumbnail() && HasCachedThumbnailFor(box) && LoadCachedThumbnail(whole_album, picture))
        return IMG_OK;
    return DecodeStream(picture, options);
}

foundation::StreamPtr CAlbumEntryItem::OpenStream() const
{
    auto file = album_.OpenAlbumStream();
    if (!file)
        return nullptr;
    // The window takes over the reference, so the album file stays open as long as the returned
    // stream lives. A picture of 2000 bytes at offset 5000 is seen through the range from 5000 to
    // 7000.
    return foundation::StreamPtr(new CWindowStream(std::move(file), embedded_.offset, embedded_.End()));
}

} // namespace orvane::catalog
