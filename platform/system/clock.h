#pragma once

#include <cstdint>

namespace orvane::platform {

/// A duration, or a reading of the tick counter. The counter wraps, so compare differences only.
using Milliseconds = std::uint32_t;

constexpr Milliseconds kInfinite = 0xFFFFFFFF;

Milliseconds GetTickCount();
void Sleep(Milliseconds duration);

/// Where the device's time comes from. This class is the desktop's clock; tests put in one of their own.
/// Every thread calls it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since some moment in the past; never wraps.
    virtual std::uint64_t Now();
    virtual void Sleep(Milliseconds duration);

    /// Threads and peers run in real time under any clock, so a wait for one of them really waits: for as
    /// long as this says.
    virtual Milliseconds ToRealTime(Milliseconds timeout) { return timeout; }

    /// Such a wait has run to its end on the calling thread.
    virtual void OnWaitTimedOut(Milliseconds /*timeout*/) {}
};

Clock& GetClock();

/// The tests' seam for time, and the copy bench's; the program keeps the desktop's clock.
/// Null puts the desktop's clock back. A clock must outlive every thread that may still read it.
void SetClock(Clock* clock);

} // namespace orvane::platform
