/*
 * Routes ticks and sleeps through one replaceable Clock, the shared default while none is
 * installed.
 */
#include "platform/system/clock.h"

#include "platform/base/lasting.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace orvane::platform {
namespace {

std::atomic<Clock*> installed_clock = nullptr;

} // namespace

std::uint64_t Clock::Now()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void Clock::Sleep(Milliseconds duration)
{
    if (duration == 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(duration));
}

Clock& GetClock()
{
    // Loaded once, so the test and the use see the same pointer even if SetClock runs in between.
    Clock* clock = installed_clock;
    return clock ? *clock : Lasting<Clock>();
}

void SetClock(Clock* clock)
{
    installed_clock = clock;
}

Milliseconds GetTickCount()
{
    // Keeps the low 32 bits, so the count wraps after about 49.7 days.
    return static_cast<Milliseconds>(GetClock().Now());
}

void Sleep(Milliseconds duration)
{
    GetClock().Sleep(duration);
}

} // namespace orvane::platform
