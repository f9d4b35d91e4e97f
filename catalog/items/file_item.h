#pragma once

#include "catalog/items/item.h"
#include "platform/files/file_info.h"

namespace orvane::catalog {

/// An item that is a file or a folder of the device.
class CFileItem : public CItem {
public:
    foundation::StreamPtr OpenStream() const override;

protected:
    CFileItem(CItemList& list, ItemType type, std::u16string_view name, const platform::FindData& data,
              CItem* owner);
};

/// A picture file.
class CImageItem : public CFileItem {
public:
    /// Without an owner the name is the full path.
    CImageItem(CItemList& list, std::u16string_view name, const platform::FindData& data, CItem* owner);

    imaging::ImageResult LoadImage(imaging::CImageBuffer& picture,
                                   const imaging::ImageLoadOptions& options) override;

private:
    bool LoadThumbnailFromCache(imaging::CImageBuffer& picture, Size box);
};

} // namespace orvane::catalog
