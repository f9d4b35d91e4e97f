/*
 * Checks events, threads and the clock that tests can move. Events carry the order between
 * threads: a test sets one to let a thread go on and waits for the thread's end before it looks at
 * results.
 */
#include "platform/system/thread.h"
#include "tests/support/platform/test_clock.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace orvane::platform {
namespace {

// Twenty seconds, used where the wait is expected to succeed, so only a failing run takes that
// long.
constexpr Milliseconds kPatience = 20000;

TEST(Event, AWaitResetsOnlyTheAutomaticEventThatEndsIt)
{
    const Event first(EventReset::Auto, EventState::Set);
    const Event second(EventReset::Auto, EventState::Set);
    const Event manual(EventReset::Manual, EventState::Set);
    // All three are set at first. A wait reports the lowest index that is set and resets it if
    // automatic, so the answers go 0, 1, 2, and then 2 again because the manual event stays set.
    for (const std::size_t expected : {0, 1, 2, 2})
        EXPECT_EQ(WaitForMultipleObjects({first, second, manual}, 0), expected);
    manual.Reset();
    EXPECT_EQ(WaitForMultipleObjects({first, second, manual}, 1), std::nullopt);
}

TEST(Event, ANameMeansOneEventWhileItIsHeld)
{
    // The temporary is the only holder, so the event and its set state are gone at the end of the
    // line.
    Event::Named(u"Name").Set();
    const Event held = Event::Named(u"Name");
    EXPECT_EQ(WaitForSingleObject(held, 0), WaitResult::Timeout);
    Event::Named(u"Name").Set();
    EXPECT_EQ(WaitForSingleObject(held, 0), WaitResult::Signalled);
}

TEST(Thread, StartsWhenResumedAndKnowsItself)
{
    const auto thread = Thread::Create(
        [] {
            // Returns the thread's id only if the priority given before Resume has taken effect,
            // which the exit code then shows.
            return Thread::Current().GetPriority() == ThreadPriority::BelowNormal ? GetCurrentThreadId() : 0;
        },
        ThreadStart::Suspended);
    EXPECT_EQ(WaitForSingleObject(*thread, 20), WaitResult::Timeout);
    EXPECT_EQ(thread->GetExitCode(), std::nullopt);
    thread->SetPriority(ThreadPriority::BelowNormal);
    thread->Resume();
    ASSERT_EQ(WaitForSingleObject(*thread, kPatience), WaitResult::Signalled);
    EXPECT_EQ(thread->GetExitCode(), thread->GetId());
    EXPECT_NE(thread->GetId(), GetCurrentThreadId());
}

TEST(Thread, AnAbandonedOneKeepsWhatItCapturedUntilItEnds)
{
    const Event go;
    auto data = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = data;
    // The Thread object is a temporary and is dropped while its thread still waits for "go". The
    // end event is kept separately to learn when it finishes.
    const Event ended = Thread::Create([go, data = std::move(data)] {
                            WaitForSingleObject(go, kInfinite);
                            return ++*data;
                        })->GetEndEvent();

    EXPECT_FALSE(watch.expired());
    go.Set();
    ASSERT_EQ(WaitForSingleObject(ended, kPatience), WaitResult::Signalled);
    // Holds only if the captured data is released before the end event is set; the other order
    // would be a race.
    EXPECT_TRUE(watch.expired());
}

TEST(Thread, AnExceptionEndsOnlyItsThread)
{
    const auto thread = Thread::Create([]() -> std::uint32_t { throw std::length_error("too long"); });
    WaitForSingleObject(*thread, kPatience);
    EXPECT_EQ(thread->GetExitCode(), Thread::kFaulted);
}

TEST(TestClock, MovesOnlyWithItsOwnThreadWhileOthersStillRun)
{
    test::TestClock clock;
    const Milliseconds start = GetTickCount();
    // This sleep runs on a thread other than the clock's, so it must leave the tick count alone.
    const auto worker = Thread::Create([] { return Sleep(30), 0; });
    ASSERT_EQ(WaitForSingleObject(*worker, kPatience), WaitResult::Signalled);
    EXPECT_EQ(GetTickCount() - start, 0u);

    Sleep(3'600'000);
    clock.SpeedUpWaits(100'000);
    EXPECT_EQ(WaitForSingleObject(Event(), 600'000), WaitResult::Timeout);
    // The sleep adds 3,600,000 ms and the timed-out wait 600,000, which makes 4,200,000.
    EXPECT_EQ(GetTickCount() - start, 4'200'000u);
}

} // namespace
} // namespace orvane::platform
