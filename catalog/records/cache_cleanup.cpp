#include "catalog/records/cache_cleanup.h"

#include "catalog/items/root_item.h"
#include "foundation/device/wait_cursor.h"
#include "foundation/files/path.h"
#include "platform/files/file_system.h"
#include "platform/files/find.h"
#include "platform/text/case.h"

namespace orvane::catalog {

using foundation::JoinPath;
using platform::FindData;

namespace {

std::vector<FindData> List(std::u16string_view folder, std::u16string_view pattern)
{
    auto found = platform::FindAllFiles(JoinPath(folder, pattern));
    return found ? *std::move(found) : std::vector<FindData>{};
}

int DeleteAndCount(std::u16string_view folder, const FindData& file)
{
    return platform::DeleteFile(JoinPath(folder, file.name)) == ErrorCode::Success ? 1 : 0;
}

bool IsCacheFile(const FindData& file)
{
    return platform::EqualsNoCase(file.name, kFolderCacheName) ||
           platform::EqualsNoCase(file.name, kFolderThumbnailName);
}

} // namespace

int DeleteFolderCaches(std::u16string_view folder)
{
    int deleted = 0;
    for (const FindData& entry : List(folder, u"*")) {
        if (entry.IsDirectory() && !entry.IsLink())
            deleted += DeleteFolderCaches(JoinPath(folder, entry.name));
        else if (!entry.IsDirectory() && IsCacheFile(entry))
            deleted += DeleteAndCount(folder, entry);
    }
    return deleted;
}

int DeleteAllCaches()
{
    const foundation::CWaitCursor wait_cursor;
    const std::u16string tile_folder = GetTileThumbnailFolder();
    int deleted = 0;
    for (const FindData& file : List(tile_folder, u"*.pn_"))
        deleted += DeleteAndCount(tile_folder, file);
    return deleted + DeleteFolderCaches(u"\\");
}

} // namespace orvane::catalog
