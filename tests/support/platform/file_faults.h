#pragma once

#include "platform/files/file_hook.h"

#include <atomic>
#include <functional>

namespace orvane::test {

/// While it exists, the device's Nth file call (from 1) fails. To fail each in turn:
///
///     for (int n = 1;; ++n) {
///         FileFaults faults(n, ErrorCode::DiskFull);
///         ... run, check ...
///         if (!faults.HasStruck())
///             break;
///     }
class FileFaults {
public:
    enum class Lasting { Once, FromThenOn };

    /// `DiskFull` counts and strikes only the calls that need room.
    FileFaults(int nth, ErrorCode error, Lasting lasting = Lasting::Once);

    /// Fails nothing, but runs the action before the Nth call: to cancel there, or to look at the disk.
    FileFaults(int nth, std::function<void()> action);

    ~FileFaults();

    bool HasStruck() const { return calls_ >= nth_; }

    /// From now on the disk is one whose file system keeps no file without a name, as a card's may be.
    void RefuseUnnamedFiles() { refuses_unnamed_files_ = true; }

private:
    bool IsRefused(platform::FileCall call) const
    {
        return call == platform::FileCall::CreateUnnamed && refuses_unnamed_files_;
    }

    int nth_;
    std::atomic<int> calls_ = 0;
    std::atomic<bool> refuses_unnamed_files_ = false;
};

} // namespace orvane::test
