#include "catalog/records/cache_cleanup.h"

#include "catalog/items/root_item.h"
#include "foundation/device/wait_cursor.h"
#include "foundation/files/path.h"
#include "platform/files/file_system.h"
#include "platform/files/find.h"
#include "platform/text/case.h"
#include "shell/dialogs/progress.h"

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

constexpr std::int64_t kProgressRange = 10000;

/// Nobody knows how many folders there are, so each divides its share of the bar among those in it.
struct Share {
    double start = 0;
    double length = kProgressRange;
};

bool ReportAndAskToStop(shell::CProgress& progress, std::u16string_view folder, Share share)
{
    progress.SetText(shell::PROGRESS_TEXT_SOURCE, folder);
    progress.SetValue(shell::PROGRESS_RANGE_BAR1, static_cast<std::int64_t>(share.start), kProgressRange);
    return progress.Pump();
}

int DeleteCachesBelow(std::u16string_view folder, shell::CProgress* progress, Share share)
{
    if (progress && ReportAndAskToStop(*progress, folder, share))
        return 0;
    int deleted = 0;
    std::vector<std::u16string> subfolders;
    for (const FindData& entry : List(folder, u"*")) {
        if (entry.IsDirectory() && !entry.IsLink())
            subfolders.push_back(JoinPath(folder, entry.name));
        else if (!entry.IsDirectory() && IsCacheFile(entry))
            deleted += DeleteAndCount(folder, entry);
    }
    for (const std::u16string& subfolder : subfolders) {
        const Share part{share.start, share.length / static_cast<double>(subfolders.size())};
        deleted += DeleteCachesBelow(subfolder, progress, part);
        share.start += part.length;
    }
    return deleted;
}

} // namespace

int DeleteFolderCaches(std::u16string_view folder)
{
    return DeleteCachesBelow(folder, nullptr, {});
}

int DeleteAllCaches(shell::CProgress* progress)
{
    const foundation::CWaitCursor wait_cursor;
    const std::u16string tile_folder = GetTileThumbnailFolder();
    int deleted = 0;
    for (const FindData& file : List(tile_folder, u"*.pn_"))
        deleted += DeleteAndCount(tile_folder, file);
    return deleted + DeleteCachesBelow(u"\\", progress, {});
}

} // namespace orvane::catalog
