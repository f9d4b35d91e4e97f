#pragma once

#include "platform/system/event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace orvane::platform {

/// A larger number is a lower priority.
enum class ThreadPriority {
    TimeCritical = 0,
    Highest = 1,
    AboveNormal = 2,
    Normal = 3,
    BelowNormal = 4,
    Lowest = 5,
    AboveIdle = 6,
    Idle = 7,
};

enum class ThreadStart { Running, Suspended };

/// Never 0 for a thread that exists, and never used twice.
using ThreadId = std::uint32_t;

/// A handle to a thread; copies are the same thread. Dropping the last handle neither stops the thread nor
/// waits for it: that is how one is abandoned, so a procedure owns (by `shared_ptr`) whatever it may touch.
class Thread {
public:
    using Procedure = std::function<std::uint32_t()>;

    /// Nothing when the system has no thread to give. A procedure that throws ends with `kFaulted`.
    static std::optional<Thread> Create(Procedure procedure, ThreadStart start = ThreadStart::Running);
    static Thread Current();

    static constexpr std::uint32_t kFaulted = 0xFFFFFFFF;

    /// Lets a thread that was created suspended run.
    void Resume() const;

    ThreadId GetId() const;

    /// Set for good once the procedure has returned and what it captured has been destroyed.
    const Event& GetEndEvent() const;

    /// Nothing while the thread runs.
    std::optional<std::uint32_t> GetExitCode() const;

    /// A thread below normal gives way to the others. The desktop lets none rise above normal, so those
    /// levels, like the quantum, are only remembered.
    void SetPriority(ThreadPriority priority) const;
    ThreadPriority GetPriority() const;

    /// The same on the scale of 256 levels, whose last eight are those above: 251 is normal.
    void SetPriority256(int level) const;
    int GetPriority256() const;

    void SetQuantum(Milliseconds quantum) const;
    Milliseconds GetQuantum() const;

private:
    struct Shared;
    explicit Thread(std::shared_ptr<Shared> shared);
    static std::shared_ptr<Shared>& OfCallingThread();

    std::shared_ptr<Shared> shared_;
};

ThreadId GetCurrentThreadId();

/// Waits for the thread to end.
WaitResult WaitForSingleObject(const Thread& thread, Milliseconds timeout);

} // namespace orvane::platform
