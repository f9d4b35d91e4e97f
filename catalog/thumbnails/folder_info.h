#pragma once

#include "foundation/containers/string_table.h"
#include "platform/system/file_time.h"

#include <mutex>
#include <string>
#include <vector>

namespace orvane::catalog {

struct FolderCounts {
    std::uint32_t pictures = 0; ///< Albums count as pictures.
    std::uint32_t subfolders = 0;

    bool IsEmpty() const { return pictures == 0 && subfolders == 0; }
    friend bool operator==(const FolderCounts&, const FolderCounts&) = default;
};

/// "3 Images | 2 Folders", either half alone, or nothing.
std::u16string FormatFolderCounts(FolderCounts counts);

/// One of the pictures that a folder's thumbnail shows.
struct KeptPicture {
    std::uint32_t name_hash = 0;
    platform::FileTime time;
};

/// What a folder's thumbnail was made from.
struct FolderSummary {
    static constexpr std::size_t kMaxKept = 3;

    FolderCounts counts;
    std::vector<KeptPicture> kept; ///< The newest first.
};

/// What is known about one folder, album or Home tile, for the rest of the run. Any thread may use it.
class FolderInfo {
public:
    FolderCounts GetCounts() const;
    FolderSummary GetSummary() const;

    /// The counts so far of a walk that is still running.
    void SetCounts(FolderCounts counts);

    /// Makes the place known.
    void SetSummary(FolderSummary summary);

    /// Back to nothing known.
    void Reset();
    bool IsKnown() const;

    /// Whether the thumbnail should be checked against the folder, because it is old or the folder has
    /// changed.
    bool IsStale() const;

    /// The program has put pictures into the folder, or taken some out.
    void MarkChanged();

    /// The thumbnail file is, or is no longer, too old to be trusted.
    void SetExpired(bool expired);

    /// Answers `IsStale` and makes it false.
    bool TakeStale();

private:
    mutable std::mutex mutex_;
    FolderSummary summary_;
    bool known_ = false;
    bool expired_ = false;
    bool changed_ = false;
};

/// The `FolderInfo` of every place that the browser has met. Any thread may use it.
class CFolderInfoTable {
public:
    /// Makes one for a new path; null without memory. The age of the place's thumbnail is forgotten: it is
    /// judged again when the file is read.
    FolderInfo* LookupFolderInfo(std::u16string_view path);

private:
    std::mutex mutex_;
    foundation::CStringTable<FolderInfo> infos_{foundation::CaseSensitive::Yes};
};

} // namespace orvane::catalog
