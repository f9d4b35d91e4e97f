#pragma once

#include "catalog/albums/album_file.h"
#include "catalog/albums/window_stream.h"
#include "catalog/items/file_item.h"

#include <limits>

namespace orvane::catalog {

/// An album file: an entry with a stack of its first pictures, and the owner of the pictures inside it.
class CAlbumItem : public CFileItem {
public:
    static constexpr int kAllEntries = std::numeric_limits<int>::max();

    /// Without an owner the name is the full path.
    CAlbumItem(CItemList& list, std::u16string_view name, const platform::FindData& data, CItem* owner);

    std::u16string GetInfoLine() const override;
    FolderInfo* GetFolderInfo() const override { return info_; }
    bool NeedsLoad() const override { return false; }

    /// Gives the stack, or with `FirstPictureOnly` that picture; no pixels for an empty or unreadable album.
    imaging::ImageResult LoadImage(imaging::CImageBuffer& picture,
                                   const imaging::ImageLoadOptions& options) override;

    /// The album's one open file, which closes when its last user lets go. Null when it cannot be opened.
    std::shared_ptr<CSharedStream> OpenAlbumStream() const;

    /// Keeps the file open until `Close`, so that its entries go on reading the file that they were listed
    /// from.
    void KeepOpen() { kept_open_ = OpenAlbumStream(); }
    void Close() override { kept_open_.reset(); }

    /// Adds at most so many of the pictures to a list that does not outlive the album. A damaged record ends
    /// the reading, but is no failure.
    imaging::ImageResult ReadEntries(CItemList& list, int count = kAllEntries);

private:
    void CountPictures(const CItemList& first_entries);

    FolderInfo* info_;
    mutable std::mutex stream_mutex_;
    mutable std::weak_ptr<CSharedStream> stream_;
    std::shared_ptr<CSharedStream> kept_open_;
};

/// A picture inside an album. What the user changes about it is never stored.
class CAlbumEntryItem : public CItem {
public:
    CAlbumEntryItem(CItemList& list, CAlbumItem& album, const StoredRecord& record);

    imaging::ImageResult LoadImage(imaging::CImageBuffer& picture,
                                   const imaging::ImageLoadOptions& options) override;
    foundation::StreamPtr OpenStream() const override;

private:
    const CAlbumItem& album_;
    FileBlock embedded_;
};

} // namespace orvane::catalog
