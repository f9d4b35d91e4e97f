/*
 * Walks a queue of folders breadth first and leaves the work on an entry to overridable steps.
 * Walk takes a folder from NextFolder and gives it to ListFolder, which passes entries through
 * IsShown, Filter and Process in that order. Process may queue more folders for the same loop to
 * reach later. The stopped flag ends both loops.
 */
#include "catalog/sources/folder_walker.h"

#include "catalog/settings/browser_settings.h"
#include "foundation/files/path.h"
#include "platform/files/find.h"

namespace orvane::catalog {

using platform::FileAttribute;
using platform::FindData;

namespace {

constexpr int kEntriesPerReport = 21;
constexpr platform::Milliseconds kReportInterval = 400;

} // namespace

void CFolderWalker::Walk()
{
    last_report_ = platform::GetTickCount();
    unreported_entries_ = 0;
    stopped_ = false;
    Init();
    if (callback_)
        callback_(WalkPhase::Start);

    while (!stopped_) {
        const std::optional<std::u16string> folder = NextFolder();
        if (!folder)
            break;
        ListFolder(foundation::JoinPath(*folder, u""));
    }
    if (callback_)
        callback_(WalkPhase::End);
}

void CFolderWalker::Init()
{
    level_ = -1;
    level_end_ = 0;
    folder_index_ = -1;
}

std::optional<std::u16string> CFolderWalker::NextFolder()
{
    if (++folder_index_ >= queue_.GetCount())
        return std::nullopt;
    // A level ends at the queue's length when its first folder is taken. With 2 starting folders,
    // index 0 sets the end to 2 at level 0; if they queue 3 more, index 2 sets it to 5 at level 1.
    if (folder_index_ == level_end_) {
        level_end_ = queue_.GetCount();
        ++level_;
    }
    return queue_[folder_index_];
}

void CFolderWalker::ListFolder(const std::u16string& folder)
{
    auto search = platform::FindFirstFile(folder + u'*');
    if (!search)
        return;
    while (!stopped_) {
        const auto data = search->FindNextFile();
        if (!data)
            break;
        ReportIfDue();
        if (!stopped_ && IsShown(*data) && Filter(folder, *data) && !Process(folder, *data))
            break;
    }
    EndFolder();
}

void CFolderWalker::ReportIfDue()
{
    // Both limits must be met: at least 21 entries and more than 400 ms since the last report.
    // Counting comes first, so the clock is not read for the first 20 entries.
    if (!callback_ || ++unreported_entries_ < kEntriesPerReport ||
        platform::GetTickCount() - last_report_ <= kReportInterval)
        return;
    stopped_ = callback_(WalkPhase::Running);
    last_report_ = platform::GetTickCount();
    unreported_entries_ = 0;
}

bool CFolderWalker::IsShown(const FindData& data) const
{
    return settings_.flags.Has(BrowserFlag::ShowHidden) ||
           !data.attributes.HasAny({FileAttribute::Hidden, FileAttribute::System, FileAttribute::InRom});
}

bool CSubfolderCollector::Filter(std::u16string_view /*folder*/, const FindData& data)
{
    return data.IsDirectory();
}

bool CSubfolderCollector::Process(std::u16string_view folder, const FindData& data)
{
    // False comes only from a failed Enqueue and ends this folder. A link or a folder too deep is
    // passed over and the listing goes on.
    return !MayDescendInto(data, depth_) || Enqueue(foundation::JoinPath(folder, data.name));
}

} // namespace orvane::catalog
