/*
 * Works out titles, parents and path parts for the places that the list can show. Apart from the
 * album check, which asks the file system, and the titles, which load strings, it is pure text
 * work on paths with backslashes. Going up relies on the path splitting here, and the child being
 * left tells which entry to find again in the folder above.
 */
#include "browser/window/place.h"

#include "browser/command_ids.h"
#include "catalog/names.h"
#include "catalog/string_ids.h"
#include "foundation/files/file_utils.h"
#include "foundation/settings/language.h"
#include "platform/text/case.h"

namespace orvane::browser {

using namespace catalog;

std::u16string_view WithoutQuotes(std::u16string_view text)
{
    // The length is checked because a single quote character would be both front and back, and
    // cutting two characters from it would underflow.
    const bool quoted = text.size() >= 2 && text.front() == u'"' && text.back() == u'"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

std::u16string GetPlaceTitle(const Place& place)
{
    switch (place.mode) {
    case BROWSE_HOME:
        return foundation::LoadResString(CMD_HOME);
    case BROWSE_MYDOCUMENTS:
        return foundation::LoadResString(IDS_MY_DOCUMENTS);
    case BROWSE_CAMERAROLL:
        return foundation::LoadResString(IDS_CAMERA_ROLL);
    case BROWSE_FAVORITES:
        return foundation::LoadResString(IDS_FAVORITES);
    case BROWSE_MYALBUMS:
        return foundation::LoadResString(IDS_MY_ALBUMS);
    case BROWSE_DEVICE:
        return u"\\";
    default:
        return place.path;
    }
}

std::optional<Place> GetParentPlace(const Place& place)
{
    switch (place.mode) {
    case BROWSE_FOLDER:
    case BROWSE_ALBUM:
        // A trailing backslash has to go first, or the cut would fall behind the last name and
        // lead to the same folder. `\Photos\Trip\` gives `\Photos`, and that in turn gives `\`.
        return Place{BROWSE_FOLDER, SplitPath(WithoutTrailingBackslash(place.path)).folder};
    case BROWSE_PICKED_TREE:
    case BROWSE_PICKED_FOLDER:
        return Place{BROWSE_HOME};
    default:
        return std::nullopt;
    }
}

std::u16string GetChildBeingLeft(const Place& from, const Place& to)
{
    if (to.mode != BROWSE_FOLDER && to.mode != BROWSE_PICKED_TREE && to.mode != BROWSE_DEVICE)
        return {};
    // The closing backslash keeps `\Photos` from matching `\Photos2`. An empty path becomes the
    // root. Going from `\A\B\C` to `\A` answers `B\C`; going to the same folder answers nothing,
    // as the prefix is then longer than the path.
    const std::u16string prefix = to.path.ends_with(u'\\') ? to.path : to.path + u'\\';
    const std::u16string_view below = WithoutTrailingBackslash(from.path);
    return platform::StartsWithNoCase(below, prefix) ? std::u16string(below.substr(prefix.size())) : u"";
}

bool IsAlbumFile(std::u16string_view path)
{
    return HasExtension(path, kAlbumExtension) && foundation::PathExists(path) &&
           !foundation::IsDirectory(path);
}

FolderAndName SplitPath(std::u16string_view path)
{
    const std::size_t cut = path.rfind(u'\\');
    if (cut == std::u16string_view::npos)
        return {{}, std::u16string(path)};
    // For `\Photos` the cut is at 0, and taking at least one character keeps `\` as the folder.
    return {std::u16string(path.substr(0, std::max<std::size_t>(cut, 1))),
            std::u16string(path.substr(cut + 1))};
}

} // namespace orvane::browser
