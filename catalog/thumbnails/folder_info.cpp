/*
 * Holds what is known about folders and puts their counts into words. A FolderInfo guards its
 * summary and three flags with its own mutex: SetSummary makes the place known, while SetExpired
 * and MarkChanged give two separate reasons to call it stale. The table hands out pointers to its
 * entries, whose methods lock for themselves.
 */
#include "catalog/thumbnails/folder_info.h"

#include "platform/text/format.h"

namespace orvane::catalog {

std::u16string FormatFolderCounts(FolderCounts counts)
{
    if (counts.IsEmpty())
        return {};
    if (counts.subfolders == 0)
        return platform::Format(u"%d Images", counts.pictures);
    if (counts.pictures == 0)
        return platform::Format(u"%d Folders", counts.subfolders);
    return platform::Format(u"%d Images | %d Folders", counts.pictures, counts.subfolders);
}

FolderCounts FolderInfo::GetCounts() const
{
    const std::lock_guard lock(mutex_);
    return summary_.counts;
}

FolderSummary FolderInfo::GetSummary() const
{
    const std::lock_guard lock(mutex_);
    return summary_;
}

void FolderInfo::SetCounts(FolderCounts counts)
{
    const std::lock_guard lock(mutex_);
    // The known flag is left alone, since these counts need not be final.
    summary_.counts = counts;
}

void FolderInfo::SetSummary(FolderSummary summary)
{
    const std::lock_guard lock(mutex_);
    summary_ = std::move(summary);
    known_ = true;
}

void FolderInfo::Reset()
{
    const std::lock_guard lock(mutex_);
    summary_ = {};
    known_ = expired_ = changed_ = false;
}

bool FolderInfo::IsKnown() const
{
    const std::lock_guard lock(mutex_);
    return known_;
}

bool FolderInfo::IsStale() const
{
    const std::lock_guard lock(mutex_);
    return expired_ || changed_;
}

void FolderInfo::MarkChanged()
{
    const std::lock_guard lock(mutex_);
    changed_ = true;
}

void FolderInfo::SetExpired(bool expired)
{
    const std::lock_guard lock(mutex_);
    expired_ = expired;
}

bool FolderInfo::TakeStale()
{
    const std::lock_guard lock(mutex_);
    // Reading and clearing under one lock keeps a MarkChanged from another thread from being wiped
    // unseen.
    const bool stale = expired_ || changed_;
    expired_ = changed_ = false;
    return stale;
}

FolderInfo* CFolderInfoTable::LookupFolderInfo(std::u16string_view path)
{
    const std::lock_guard lock(mutex_);
    auto* entry = infos_.Add(path).entry;
    if (!entry)
        return nullptr;
    // Takes the entry's lock while the table's is held; FolderInfo never takes the table's, so the
    // two cannot deadlock. An earlier MarkChanged stays in force.
    entry->value.SetExpired(false);
    return &entry->value;
}

} // namespace orvane::catalog
