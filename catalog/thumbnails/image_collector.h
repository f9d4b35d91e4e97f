#pragma once

#include "catalog/sources/browse_source.h"
#include "catalog/sources/folder_walker.h"
#include "catalog/thumbnails/folder_info.h"

namespace orvane::catalog {

struct FoundPicture {
    std::u16string path;
    platform::FindData data;
};

/// Counts the pictures and subfolders of a source's own folders and finds their newest pictures. The image
/// abort flag ends it.
class CImageCollector : public CSubfolderCollector {
public:
    /// The pictures of the source's own folders are counted and stacked, and their subfolders counted, but
    /// none is walked, whatever depth the source lists. A source of albums alone is walked as deep as it
    /// lists.
    static constexpr int kMaxDepth = 0;

    CImageCollector(const BrowserSettings& settings, const BrowseSource& source);

    FolderCounts GetCounts() const { return counts_; }

    /// At most three, the newest first.
    const std::vector<FoundPicture>& GetNewest() const { return newest_; }
    FolderSummary GetSummary() const;

private:
    bool Filter(std::u16string_view folder, const platform::FindData& data) override;
    bool Process(std::u16string_view folder, const platform::FindData& data) override;
    void KeepNewestPicture(std::u16string_view folder, const platform::FindData& data);

    std::u16string extension_;
    FolderCounts counts_;
    std::vector<FoundPicture> newest_;
};

} // namespace orvane::catalog
