#pragma once

#include "platform/files/desktop.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace orvane::platform {

/// Where the kernel tells that the machine is short of memory.
struct MemoryPressureFiles {
    /// The pressure-stall file: a trigger written to it is signalled with POLLPRI.
    std::string stalls = "/proc/pressure/memory";
    /// The control group's memory events, read again whenever they change. For kernels without stall
    /// triggers, or that refuse them to us.
    std::string group_events;

    /// This machine's, for this process's control group.
    static MemoryPressureFiles OfThisProcess();
};

enum class MemoryWatch {
    /// Neither file can be watched: the program is never told.
    None,
    Stalls,
    GroupEvents,
};

/// Tells when the machine runs short of memory. Its thread only sleeps in `poll` until the kernel has
/// something to say, so that an idle program stays idle.
class MemoryPressureWatcher {
public:
    /// `on_low` runs on the watcher's thread, at most once in each window of the stall trigger. A watcher
    /// made paused watches nothing until `SetWatching(true)`.
    explicit MemoryPressureWatcher(std::function<void()> on_low,
                                   const MemoryPressureFiles& files = MemoryPressureFiles::OfThisProcess(),
                                   bool watching = true);
    ~MemoryPressureWatcher();
    MemoryPressureWatcher(const MemoryPressureWatcher&) = delete;
    MemoryPressureWatcher& operator=(const MemoryPressureWatcher&) = delete;

    /// What it watches, or last watched; None before it first watched.
    MemoryWatch GetWatch() const { return watch_; }

    /// Arms or takes down the kernel's watch, on the watcher's thread: taking a stall trigger down makes
    /// the kernel wait some 20 ms, and a new trigger may be signalled once for nothing, so a program that
    /// has no use for the news while it is in the foreground does not watch then.
    void SetWatching(bool watching);

private:
    std::atomic<MemoryWatch> watch_ = MemoryWatch::None;
    std::atomic<bool> is_wanted_;
    Descriptor stop_;
    Descriptor control_;
    std::jthread thread_;
};

} // namespace orvane::platform
