/*
 * Turns a browse mode into a list of folders and the way to scan them. BuildBrowseSource starts
 * from an empty source at depth 0 and lets one case fill it, while the helpers above it resolve
 * system and camera folders to paths. The folders go in through AddFolder, which skips a path
 * already listed and so keeps the order of first adding.
 */
#include "catalog/sources/browse_source.h"

#include "catalog/names.h"
#include "catalog/settings/browser_settings.h"
#include "catalog/settings/camera_folders.h"
#include "catalog/sources/recent_list.h"
#include "foundation/files/path.h"
#include "foundation/files/special_folders.h"

namespace orvane::catalog {

namespace {

constexpr int kPictureDepth = 4;
constexpr int kAlbumDepth = 10;

void AddFolder(BrowseSource& source, std::u16string_view path)
{
    if (source.folders.Find(path) < 0)
        source.folders.Add(path);
}

/// The folder on the device, and the one of the same name on every storage card.
void AddSpecialFolder(BrowseSource& source, platform::SpecialFolder id)
{
    // The call also asks for a missing folder to be created. Without a path nothing is added, and
    // the mode yields a source with an empty list, not nullopt.
    const auto path = platform::SHGetSpecialFolderPath(id, platform::CreateIfMissing::Yes);
    if (!path)
        return;
    // With a card named Card, \My Documents is followed by \Card\My Documents.
    AddFolder(source, *path);
    for (const platform::FindData& card : foundation::ListStorageCards())
        AddFolder(source, u'\\' + card.name + *path);
}

void AddCameraFolders(BrowseSource& source)
{
    // Stops at the first index without a folder, so later indexes are not reached across a gap.
    for (int index = 0; const auto folder = GetCameraFolder(index); ++index)
        AddFolder(source, foundation::JoinPath(u"\\", *folder));
}

} // namespace

std::optional<BrowseSource> BuildBrowseSource(const BrowserSettings& settings, BrowseMode mode,
                                              std::u16string_view path)
{
    BrowseSource source;
    switch (mode) {
    case BROWSE_MYDOCUMENTS:
        AddSpecialFolder(source, platform::SpecialFolder::Personal);
        source.depth = kPictureDepth;
        return source;
    case BROWSE_CAMERAROLL:
        AddCameraFolders(source);
        source.depth = kPictureDepth;
        return source;
    case BROWSE_FAVORITES:
        for (const std::u16string& favorite : CRecentList::Favorites().GetAll())
            AddFolder(source, favorite);
        // Depth stays 0, so a favourite folder is scanned without its subfolders.
        return source;
    case BROWSE_MYALBUMS:
        AddSpecialFolder(source, platform::SpecialFolder::Personal);
        source.depth = kAlbumDepth;
        source.extension = kAlbumExtension;
        return source;
    case BROWSE_DEVICE:
    case BROWSE_FOLDER:
        AddFolder(source, mode == BROWSE_DEVICE ? u"\\" : path);
        source.subfolder_entries = true;
        return source;
    case BROWSE_FAVORITE_FOLDER:
    case BROWSE_PICKED_FOLDER:
    case BROWSE_PICKED_TREE:
        AddFolder(source, path);
        source.depth = mode == BROWSE_PICKED_TREE ? settings.picked_tree_depth : 0;
        return source;
    default:
        return std::nullopt;
    }
}

} // namespace orvane::catalog
