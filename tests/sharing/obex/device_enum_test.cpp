#include "sharing/obex/device_enum.h"
#include "tests/support/platform/test_clock.h"
#include "tests/support/platform/test_device.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace orvane::sharing {
namespace {

using namespace platform;
using namespace std::chrono_literals;

/// Real time, for what happens on the search threads.
template <typename Condition>
bool WaitFor(Condition condition)
{
    for (auto waited = 0ms; waited < 10s; waited += 5ms) {
        if (condition())
            return true;
        std::this_thread::sleep_for(5ms);
    }
    return condition();
}

/// A search of a radio that hangs: it looks at no stop, and returns only when the test lets it.
struct StuckSearch {
    std::atomic<int> calls = 0;
    std::atomic<bool> released = false;
};

TEST(ObexDeviceEnum, ASearchThatOverstaysItsStopEndsByItselfAndKeepsNoLaterSearchOut)
{
    test::TestDevice device;
    test::TestClock clock;
    clock.SpeedUpWaits(100);
    auto stuck = std::make_shared<StuckSearch>();
    std::atomic<int> later_searches = 0;
    {
        // The chooser goes, and its search with it, as it does when the user has chosen.
        CObexDeviceEnum first(PeerTransport::Bluetooth, [stuck](PeerTransport, const Event&, const auto&) {
            ++stuck->calls;
            while (!stuck->released)
                std::this_thread::sleep_for(1ms);
            return true;
        });
        ASSERT_TRUE(first.Start());
        ASSERT_TRUE(WaitFor([&] { return stuck->calls == 1; }));
        first.SignalStop();
    }
    // The next choosers search, though the abandoned search still hangs.
    for (int chooser = 0; chooser < 2; ++chooser) {
        SCOPED_TRACE(chooser);
        CObexDeviceEnum next(PeerTransport::Bluetooth, [&](PeerTransport, const Event&, const auto&) {
            ++later_searches;
            return false;
        });
        const int before = later_searches;
        EXPECT_TRUE(next.Start());
        EXPECT_TRUE(WaitFor([&] { return later_searches == before + 1; }));
    }
    stuck->released = true;
    // Once its radio answers, the abandoned thread sees that it was stopped, searches no more, and lets go of
    // what it holds.
    EXPECT_TRUE(WaitFor([&] { return stuck.use_count() == 1; }));
    EXPECT_EQ(stuck->calls, 1);
}

} // namespace
} // namespace orvane::sharing
