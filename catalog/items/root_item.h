#pragma once

#include "catalog/items/folder_item.h"

namespace orvane::catalog {

/// A Home tile. It stands for the folders of one of the first five browse modes.
class CRootItem : public CFolderItem {
public:
    CRootItem(CItemList& list, BrowseMode kind);

    BrowseMode GetKind() const { return kind_; }

    std::u16string GetDisplayName() const override;
    std::u16string GetInfoLine() const override;
    BrowseSource GetSource() const override;
    std::u16string GetThumbnailPath() const override;

private:
    BrowseMode kind_;
};

/// Where the tiles' thumbnail files are kept.
std::u16string GetTileThumbnailFolder();

} // namespace orvane::catalog
