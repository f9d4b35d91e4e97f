#pragma once

#include "foundation/containers/string_list.h"
#include "platform/files/file_info.h"
#include "platform/system/clock.h"

#include <functional>
#include <optional>

namespace orvane::catalog {

struct BrowserSettings;

enum class WalkPhase { Start = 1, Running = 2, End = 3 };

/// Told of a walk's start and end, and a few times a second in between. There, true ends the walk.
using WalkCallback = std::function<bool(WalkPhase phase)>;

/// Lists a queue of folders, breadth first, and hands what it finds to the steps of a derived class. Hidden
/// and system files are passed over unless the settings show them.
class CFolderWalker {
public:
    explicit CFolderWalker(const BrowserSettings& settings) : settings_(settings) {}
    CFolderWalker(const CFolderWalker&) = delete;
    CFolderWalker& operator=(const CFolderWalker&) = delete;
    virtual ~CFolderWalker() = default;

    void SetCallback(WalkCallback callback) { callback_ = std::move(callback); }

    /// Folders queued while one level is listed make up the next. False without memory.
    bool Enqueue(std::u16string_view folder) { return queue_.Add(folder) != nullptr; }

    void Walk();

    /// Whether the last walk was ended before its time.
    bool IsStopped() const { return stopped_; }

protected:
    virtual void Init();
    virtual std::optional<std::u16string> NextFolder();

    /// Whether the entry is to go to `Process`. The folder ends with a backslash.
    virtual bool Filter(std::u16string_view /*folder*/, const platform::FindData& /*data*/) { return false; }

    /// False skips the rest of the folder.
    virtual bool Process(std::u16string_view /*folder*/, const platform::FindData& /*data*/) { return true; }

    /// Not called for a folder that is empty or cannot be listed.
    virtual void EndFolder() {}

    void Stop() { stopped_ = true; }

    /// The place in the queue of the folder being listed.
    int GetFolderIndex() const { return folder_index_; }

    /// Whether the entry is a folder within `depth` levels of the first ones. A link could lead in circles.
    bool MayDescendInto(const platform::FindData& data, int depth) const
    {
        return data.IsDirectory() && !data.IsLink() && level_ < depth;
    }

private:
    void ListFolder(const std::u16string& folder);
    void ReportIfDue();
    bool IsShown(const platform::FindData& data) const;

    const BrowserSettings& settings_;
    WalkCallback callback_;
    foundation::CStringList queue_;
    bool stopped_ = false;
    int level_ = -1;
    int level_end_ = 0;
    int folder_index_ = -1;
    int unreported_entries_ = 0;
    platform::Milliseconds last_report_ = 0;
};

/// Queues every folder that it meets, down to a depth.
class CSubfolderCollector : public CFolderWalker {
public:
    CSubfolderCollector(const BrowserSettings& settings, int depth) : CFolderWalker(settings), depth_(depth)
    {
    }

protected:
    bool Filter(std::u16string_view folder, const platform::FindData& data) override;
    bool Process(std::u16string_view folder, const platform::FindData& data) override;

private:
    int depth_;
};

} // namespace orvane::catalog
