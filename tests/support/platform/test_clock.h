#pragma once

#include "platform/system/clock.h"

namespace orvane::test {

/// While one exists, the device's time stands still unless the thread that made it advances it, sleeps, or
/// has a wait time out. Other threads sleep and wait in real time. One at a time.
class TestClock {
public:
    TestClock();
    ~TestClock();
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    void Advance(platform::Milliseconds duration);

    /// Hands the part of the thread that made the clock to the calling one.
    void DriveFromThisThread();

    /// Divides the real length of every time-out, and of other threads' sleeps, for tests that wait one out.
    void SpeedUpWaits(unsigned factor);

    /// How often threads other than the one that drives the clock have begun to sleep: a worker that polls
    /// for something shows so that it has begun to wait.
    unsigned CountOtherThreadsSleeps() const;
};

} // namespace orvane::test
