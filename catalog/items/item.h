#pragma once

#include "catalog/items/item_change.h"
#include "catalog/items/item_id.h"
#include "catalog/items/item_lock.h"
#include "catalog/records/picture_record.h"
#include "foundation/io/stream.h"
#include "imaging/formats/load_options.h"
#include "imaging/image_result.h"

#include <optional>

namespace orvane::catalog {

class CItemList;
class FolderInfo;
struct CatalogContext;

enum class ItemType {
    File = 0,   ///< A picture, on its own or inside an album.
    Folder = 2, ///< Also a Home tile.
    Album = 4,
};

enum class ItemState : std::uint32_t {
    UsesFolderCache = 0x2,
    Checked = 0x8,        ///< In the list's check-box mode.
    NotYetShown = 0x10,   ///< By the running shuffle.
    FullSize = 0x1000000, ///< The decoded picture has its full size.
};

/// The parts of an item that `CItem::Reset` can take back.
enum class ResetGroup {
    ColorAdjust = 0x1,
    TextNote = 0x2, ///< With its style.
    Notes = 0x4,
    Thumbnail = 0x8,
    SecondText = 0x10,
    Zoom = 0x20, ///< With the position.
    Rotation = 0x40,
    Position = 0x80,
    All = 0xFF,
};

enum class ForgetCache : bool { No, Yes };

/// Anything that the browser lists. An item is made by its list and lives until that list is cleared, also
/// when its entry is removed before. Whatever may outlast the list names the item by `GetId`.
///
/// The UI thread and the loader thread use an item at the same time. Its id, type, name, path, time and size
/// never change. Every other property takes `LockSlot::Thumbnail` by itself; should another thread keep that
/// lock for a second, a getter answers its empty value and a setter does nothing. The setters note what has
/// to be written to the folder cache.
class CItem {
public:
    CItem(const CItem&) = delete;
    CItem& operator=(const CItem&) = delete;
    virtual ~CItem();

    ItemId GetId() const { return id_; }
    ItemType GetType() const { return type_; }
    bool IsPicture() const { return type_ == ItemType::File; }
    bool IsFolder() const { return type_ == ItemType::Folder; }

    /// The folder or album that the item lies in; null for a favourite and a Home tile.
    CItem* GetOwner() const { return owner_; }

    /// With its extension. A Home tile's begins with "*"; a favourite file's is its full path.
    std::u16string_view GetName() const { return name_; }

    /// What follows the last dot of the name; empty without one.
    std::u16string_view GetExtension() const;

    /// The name as a list shows it: without path and extension.
    virtual std::u16string GetDisplayName() const;

    /// A picture inside an album has a path below the album's, which no file answers to.
    virtual std::u16string GetPath() const;

    /// The second line of a row: dimensions, date and size, or the counts of a folder.
    virtual std::u16string GetInfoLine() const;

    platform::FileTime GetFileTime() const { return file_time_; }
    std::uint64_t GetFileSize() const { return file_size_; }

    /// Whether the picture lies inside an album, so that only `OpenStream` reaches its bytes.
    bool IsEmbedded() const { return owner_ && owner_->type_ == ItemType::Album; }

    /// The counts of a folder, Home tile or album; null for a picture.
    virtual FolderInfo* GetFolderInfo() const { return nullptr; }

    bool HasState(ItemState state) const { return (state_ & static_cast<std::uint32_t>(state)) != 0; }
    void SetState(ItemState state, bool on);

    /// False once the item has an error or its full-size picture.
    virtual bool NeedsLoad() const;

    /// Why the picture cannot be loaded. An error stays; an abort is not one.
    imaging::ImageResult GetError() const { return error_; }
    bool HasError() const { return error_ != imaging::IMG_OK; }
    void SetError(imaging::ImageResult error);

    /// The picture's full size, read from the file when it is not known yet. Nothing when that fails.
    std::optional<Size> GetDimensions();

    /// The size of the decoded picture; 0 x 0 without one.
    Size GetPictureSize() const;

    /// Whether a picture of this file, decoded before the item was made, is waiting to be taken.
    bool HasEarlyPicture() const;

    /// The number of pages of a decoded document that has several; else 0.
    int GetPageCount() const { return page_count_; }

    /// A copy of the record as it stands, without any reading.
    PictureRecord GetRecord() const;

    ViewState GetViewState() const;
    void SetZoom(float zoom);
    void SetRotation(int rotation);
    void SetViewPosition(Point position);

    imaging::ColorAdjust GetColorAdjust() const;

    /// Answers whether anything changed.
    bool SetColorAdjust(const imaging::ColorAdjust& adjust);

    std::u16string GetTextNote() const;
    void SetTextNote(std::u16string_view text);
    void SetTextNoteStyle(const TextNoteStyle& style);

    /// The caption that an album can give a picture.
    std::u16string GetSecondText() const;

    /// The drawing notes, as the viewer's canvas stores them; empty without any.
    std::vector<std::uint8_t> GetNotes() const;

    /// No bytes drop the notes. Answers whether anything changed.
    bool SetNotes(std::vector<std::uint8_t> blob);
    /// The most bytes of notes that the picture's record can keep beside its texts.
    std::size_t GetNotesRoom() const;

    /// How many milliseconds the thumbnail took to decode.
    std::uint32_t GetThumbnailDecodeTime() const { return thumbnail_decode_ms_; }

    void Reset(Flags<ResetGroup> groups);

    /// Resets everything. A folder also loses its thumbnail file and, when told to forget, its cache file.
    virtual void ClearCache(ForgetCache forget);

    /// Decodes into a buffer of the caller's: a thumbnail when the options name a box. No lock is held
    /// meanwhile.
    virtual imaging::ImageResult LoadImage(imaging::CImageBuffer& picture,
                                           const imaging::ImageLoadOptions& options) = 0;

    /// Reads the picture's information, and its tags where `metadata` is given, without decoding it.
    std::optional<imaging::ImageInfo> LoadInfo(imaging::MetadataPtr* metadata = nullptr);

    /// The picture file's bytes, in a stream that is the caller's alone; null when they cannot be read.
    virtual foundation::StreamPtr OpenStream() const = 0;

    /// Lets go of the files that the item keeps open.
    virtual void Close() {}

    /// For a lock that outlasts a scope; everywhere else `ItemLock` does this. See `CReentrantLock`.
    bool Lock(LockSlot slot) const;
    void Unlock(LockSlot slot) const;
    bool IsLocked(LockSlot slot) const { return !GetSlot(slot).lock.IsFree(); }

    /// The decoded picture or the thumbnail, whose pixels only the holder of that lock may touch. Null for an
    /// item that never was an entry of its list.
    imaging::CImageBuffer* GetImage(LockSlot slot) const { return GetSlot(slot).image; }

    /// Frees the pixels unless somebody, the caller included, holds their lock. Answers the bytes freed.
    std::size_t FreeImageIfIdle(LockSlot slot);

protected:
    struct Identity {
        ItemType type = ItemType::File;
        std::u16string_view name; ///< Copied into the list's pool.
        platform::FileTime file_time;
        std::uint64_t file_size = 0;
        CItem* owner = nullptr;
    };

    CItem(CItemList& list, const Identity& identity);

    CatalogContext& GetContext() const;

    /// Takes over a record from a file, with its texts and notes.
    void AdoptRecord(const StoredRecord& record);

    /// Decodes the item's own stream, and keeps what the decode tells about the picture.
    imaging::ImageResult DecodeStream(imaging::CImageBuffer& picture,
                                      const imaging::ImageLoadOptions& options);
    /// The early picture when it is this item's and was decoded with these options; else a decode. The
    /// options have an information record.
    imaging::ImageResult TakeOrDecode(imaging::CImageBuffer& picture, imaging::ImageLoadOptions& options);

    /// Reads the record's thumbnail from its cache or album file. A damaged one is forgotten.
    bool LoadCachedThumbnail(foundation::CStream& stream, imaging::CImageBuffer& picture);

    /// Whether the record has a thumbnail that is sharp enough for the box.
    bool HasCachedThumbnailFor(Size box) const;

    /// "date  |  size", the end of an info line.
    std::u16string FormatDateAndSize() const;

private:
    friend class CFolderCache;
    friend class CItemList;

    struct Slot {
        CReentrantLock lock;
        imaging::CImageBuffer* image = nullptr;
        std::size_t counted_bytes = 0; ///< The image's share of the list's byte count.
    };

    Slot& GetSlot(LockSlot slot) const { return slots_[static_cast<std::size_t>(slot)]; }

    /// The caller of these two holds the lock.
    const StoredRecord& Record() const;
    StoredRecord& EditRecord();

    void KeepInfo(const imaging::ImageInfo& info);
    void ResetThumbnail();

    CItemList& list_;
    ItemId id_;
    ItemType type_;
    std::u16string_view name_;
    platform::FileTime file_time_;
    std::uint64_t file_size_;
    CItem* owner_;

    std::atomic<std::uint32_t> state_ = 0;
    std::atomic<imaging::ImageResult> error_ = imaging::IMG_OK;
    std::atomic<int> page_count_ = 0;
    std::atomic<std::uint32_t> thumbnail_decode_ms_ = 0;
    mutable std::array<Slot, 2> slots_;

    // Most items of a large folder are never looked at, so their records are made on first use.
    std::unique_ptr<StoredRecord> record_;        ///< As it stands now.
    std::unique_ptr<StoredRecord> cached_record_; ///< As it was read from the cache, or last written there.
    ItemChanges changes_;
};

} // namespace orvane::catalog
