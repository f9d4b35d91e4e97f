#include "tests/support/platform/test_clock.h"

#include "platform/base/lasting.h"

#include <atomic>
#include <thread>

namespace orvane::test {
namespace {

using platform::Milliseconds;

/// Far from zero, as on a device that has been on for a while.
constexpr std::uint64_t kStartTime = 1'000'000;

/// Outlives each `TestClock`, for the threads that a test abandons.
struct SteppedClock : platform::Clock {
    std::uint64_t Now() override { return now; }

    void Sleep(Milliseconds duration) override
    {
        if (IsOwner())
            now += duration;
        else
            ++others_sleeps;
        // Even the owner lets go for a moment: it often sleeps while it polls for another thread's work.
        Clock::Sleep(IsOwner() ? 0 : ToRealTime(duration));
    }

    Milliseconds ToRealTime(Milliseconds timeout) override
    {
        return static_cast<Milliseconds>((std::uint64_t{timeout} + speed - 1) / speed);
    }

    void OnWaitTimedOut(Milliseconds timeout) override
    {
        if (IsOwner())
            now += timeout;
    }

    bool IsOwner() const { return owner == std::this_thread::get_id(); }

    std::atomic<std::uint64_t> now = 0;
    std::atomic<unsigned> speed = 1;
    std::atomic<unsigned> others_sleeps = 0;
    std::atomic<std::thread::id> owner;
};

SteppedClock& GetSteppedClock()
{
    return platform::Lasting<SteppedClock>();
}

} // namespace

TestClock::TestClock()
{
    SteppedClock& clock = GetSteppedClock();
    clock.now = kStartTime;
    clock.speed = 1;
    clock.owner = std::this_thread::get_id();
    platform::SetClock(&clock);
}

TestClock::~TestClock()
{
    platform::SetClock(nullptr);
}

void TestClock::Advance(Milliseconds duration)
{
    GetSteppedClock().now += duration;
}

void TestClock::DriveFromThisThread()
{
    GetSteppedClock().owner = std::this_thread::get_id();
}

unsigned TestClock::CountOtherThreadsSleeps() const
{
    return GetSteppedClock().others_sleeps;
}

void TestClock::SpeedUpWaits(unsigned factor)
{
    GetSteppedClock().speed = factor;
}

} // namespace orvane::test
