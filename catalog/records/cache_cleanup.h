#pragma once

#include <string_view>

namespace orvane::shell {
class CProgress;
}

namespace orvane::catalog {

/// The names that the program keeps hidden in the folders it browses.
inline constexpr std::u16string_view kFolderCacheName = u"TAlbum.ta_";
inline constexpr std::u16string_view kFolderThumbnailName = u"Folder.pn_";

/// Deletes the cache and the thumbnail file of the folder and of every folder below it; answers how many.
int DeleteFolderCaches(std::u16string_view folder);

/// The same for the whole device and for the Home tiles, under the wait cursor. A desktop's home folder takes
/// long to walk, so the progress shows where it has got to, and can cancel it.
int DeleteAllCaches(shell::CProgress* progress = nullptr);

} // namespace orvane::catalog
