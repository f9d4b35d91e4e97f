#include "catalog/items/root_item.h"

#include "catalog/items/item_factory.h"
#include "catalog/items/item_list.h"
#include "catalog/string_ids.h"
#include "foundation/files/path.h"
#include "foundation/settings/language.h"
#include "platform/files/file_system.h"
#include "platform/system/module.h"
#include "platform/text/format.h"

namespace orvane::catalog {

namespace {

struct Tile {
    BrowseMode kind;
    std::u16string_view name; ///< No file can have it, and sorting by it keeps the order.
    int title;
    std::u16string_view thumbnail_file;
};

constexpr Tile kTiles[] = {
    {BROWSE_MYDOCUMENTS, u"*A", IDS_MY_DOCUMENTS, u"MyDocuments.pn_"},
    {BROWSE_CAMERAROLL, u"*B", IDS_CAMERA_ROLL, u"CameraRoll.pn_"},
    {BROWSE_FAVORITES, u"*C", IDS_FAVORITES, u"Favoriites.pn_"},
    {BROWSE_MYALBUMS, u"*D", IDS_MY_ALBUMS, u"Albums.pn_"},
    {BROWSE_DEVICE, u"*E", IDS_BROWSE_DEVICE, u"Browse.pn_"},
};

const Tile& GetTile(BrowseMode kind)
{
    return kTiles[static_cast<std::size_t>(kind)];
}

} // namespace

CRootItem::CRootItem(CItemList& list, BrowseMode kind)
    : CFolderItem(list, GetTile(kind).name, {}, nullptr), kind_(kind)
{
    // The error keeps the loader away, and the list draws a picture of its own.
    if (kind == BROWSE_DEVICE)
        SetError(imaging::IMGERR_OPEN);
}

std::u16string CRootItem::GetDisplayName() const
{
    return foundation::LoadResStringShared(GetTile(kind_).title);
}

std::u16string CRootItem::GetInfoLine() const
{
    if (kind_ == BROWSE_DEVICE)
        return u"Tap to browse folders";
    if (kind_ == BROWSE_MYALBUMS && GetFolderInfo())
        return platform::Format(u"%d Albums", GetFolderInfo()->GetCounts().pictures);
    return CFolderItem::GetInfoLine();
}

BrowseSource CRootItem::GetSource() const
{
    return BuildBrowseSource(GetContext().settings, kind_).value_or(BrowseSource{});
}

std::u16string CRootItem::GetThumbnailPath() const
{
    return foundation::JoinPath(GetTileThumbnailFolder(), GetTile(kind_).thumbnail_file);
}

std::u16string GetTileThumbnailFolder()
{
    return foundation::JoinPath(platform::kProgramFolder, u"ImgCache");
}

void AddHomeTiles(CItemList& list)
{
    static_cast<void>(platform::CreateDirectory(GetTileThumbnailFolder()));
    for (const Tile& tile : kTiles) {
        if (CRootItem* item = list.New<CRootItem>(tile.kind))
            list.Add(*item);
    }
}

} // namespace orvane::catalog
