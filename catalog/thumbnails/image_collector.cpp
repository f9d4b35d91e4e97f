#include "catalog/thumbnails/image_collector.h"

#include "catalog/items/item_factory.h"
#include "catalog/names.h"
#include "foundation/files/path.h"
#include "imaging/abort.h"

#include <algorithm>

namespace orvane::catalog {

using platform::FindData;

namespace {

/// Pictures copied together have one time, and a listing has no order: the name settles which are shown.
bool IsNewer(const FindData& a, const FindData& b)
{
    return a.last_write_time != b.last_write_time ? a.last_write_time > b.last_write_time : a.name < b.name;
}

/// Albums lie in folders of their own, so that counting those of the source's own folders would have the
/// albums tile say "0 Albums" above a list of them.
int GetCollectedDepth(const BrowseSource& source)
{
    return source.extension.empty() ? CImageCollector::kMaxDepth : source.depth;
}

} // namespace

CImageCollector::CImageCollector(const BrowserSettings& settings, const BrowseSource& source)
    : CSubfolderCollector(settings, GetCollectedDepth(source)), extension_(source.extension)
{
    for (const std::u16string& folder : source.folders)
        Enqueue(folder);
}

FolderSummary CImageCollector::GetSummary() const
{
    FolderSummary summary{counts_, {}};
    for (const FoundPicture& picture : newest_)
        summary.kept.push_back(
            {foundation::HashStringNoCaseW(picture.data.name), picture.data.last_write_time});
    return summary;
}

bool CImageCollector::Filter(std::u16string_view /*folder*/, const FindData& data)
{
    if (imaging::IsImageAbort()) {
        Stop();
        return false;
    }
    return data.IsDirectory() || extension_.empty() || HasExtension(data.name, extension_);
}

bool CImageCollector::Process(std::u16string_view folder, const FindData& data)
{
    if (data.IsDirectory()) {
        ++counts_.subfolders;
        CSubfolderCollector::Process(folder, data);
    } else if (IsImageFile(data.name)) {
        ++counts_.pictures;
        KeepNewestPicture(folder, data);
    }
    return true;
}

void CImageCollector::KeepNewestPicture(std::u16string_view folder, const FindData& data)
{
    const auto place = std::find_if(newest_.begin(), newest_.end(),
                                    [&data](const FoundPicture& kept) { return IsNewer(data, kept.data); });
    if (place == newest_.end() && newest_.size() == FolderSummary::kMaxKept)
        return;
    newest_.insert(place, {foundation::JoinPath(folder, data.name), data});
    if (newest_.size() > FolderSummary::kMaxKept)
        newest_.pop_back();
}

} // namespace orvane::catalog
