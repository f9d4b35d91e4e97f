#pragma once

#include "catalog/sources/browse_mode.h"
#include "platform/base/geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvane::browser {

/// What the list shows.
struct Place {
    catalog::BrowseMode mode = catalog::BROWSE_HOME;
    /// Of the folder or album; empty in the modes that need none.
    std::u16string path;
};

/// A place that the user has gone on from, as it was left.
struct HistoryEntry {
    Place place;
    int selected = -1;
    Point scroll_position;
};

/// For the title bar.
std::u16string GetPlaceTitle(const Place& place);

/// Where Up leads without a history.
std::optional<Place> GetParentPlace(const Place& place);

/// When `to` is a folder above `from`, the rest of the way down; else empty.
std::u16string GetChildBeingLeft(const Place& from, const Place& to);

struct FolderAndName {
    std::u16string folder;
    std::u16string name;
};

/// A command line's path without the double quotes around it, if it has both.
std::u16string_view WithoutQuotes(std::u16string_view text);

/// Whether the path names an album file that is there.
bool IsAlbumFile(std::u16string_view path);

/// Cuts a path at its last backslash. The root keeps its own; without any, there is no folder.
FolderAndName SplitPath(std::u16string_view path);

} // namespace orvane::browser
