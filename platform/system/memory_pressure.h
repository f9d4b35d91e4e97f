#pragma once

#include "platform/files/desktop.h"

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
    /// `on_low` runs on the watcher's thread, at most once in each window of the stall trigger.
    explicit MemoryPressureWatcher(std::function<void()> on_low,
                                   const MemoryPressureFiles& files = MemoryPressureFiles::OfThisProcess());
    ~MemoryPressureWatcher();
    MemoryPressureWatcher(const MemoryPressureWatcher&) = delete;
    MemoryPressureWatcher& operator=(const MemoryPressureWatcher&) = delete;

    MemoryWatch GetWatch() const { return watch_; }

private:
    MemoryWatch watch_ = MemoryWatch::None;
    Descriptor stop_;
    std::jthread thread_;
};

} // namespace orvane::platform
