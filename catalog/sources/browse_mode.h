#pragma once

namespace orvane::catalog {

/// What a list shows. The first five are the Home tiles, in their order.
enum class BrowseMode {
    BROWSE_MYDOCUMENTS = 0,
    BROWSE_CAMERAROLL = 1,
    BROWSE_FAVORITES = 2,
    BROWSE_MYALBUMS = 3,
    BROWSE_DEVICE = 4,          ///< The root folder with its subfolders.
    BROWSE_FOLDER = 5,          ///< One folder with its subfolders.
    BROWSE_HOME = 6,            ///< The five tiles.
    BROWSE_ALBUM = 7,           ///< The pictures inside one album file.
    BROWSE_FAVORITE_FOLDER = 8, ///< The pictures of one favourite folder.
    BROWSE_PICKED_TREE = 9,     ///< The pictures of a folder and of everything below it.
    BROWSE_PICKED_FOLDER = 10,  ///< The pictures of one folder.
};
using enum BrowseMode;

} // namespace orvane::catalog
