#pragma once

#include "platform/files/file_info.h"

#include <string_view>

namespace orvane::catalog {

class CItem;
class CItemList;

/// Makes a folder, an album or a picture, by what the file is; `CItemList::Add` then lists it. Without an
/// owner the name is the full path. Null without memory.
CItem* CreateItem(CItemList& list, std::u16string_view name, const platform::FindData& data, CItem* owner);

/// Lists the file or folder of that full path, as the favourites do. Null when it does not exist.
CItem* AddPathItem(CItemList& list, std::u16string_view path);

/// Lists the five Home tiles.
void AddHomeTiles(CItemList& list);

/// Lists the pictures inside an album file; a damaged one gives those before the damage. The album itself
/// becomes the list's first folder, unless the file does not exist.
void OpenAlbum(std::u16string_view path, CItemList& list);

/// Whether the name is that of an album or of a format that can be decoded.
bool IsImageFile(std::u16string_view name);

} // namespace orvane::catalog
