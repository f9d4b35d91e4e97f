/*
 * Runs the watcher against plain files that stand in for the kernel's, and counts how often it
 * reports low memory. The fixture hands the watcher a callback that raises a counter under a
 * mutex; a test then waits on the condition variable until the total reaches a number or time runs
 * out. Where calls are counted, the event file gets its starting numbers before the watcher
 * exists, so that only later rises count as news.
 */
#include "platform/system/memory_pressure.h"

#include "tests/support/platform/test_device.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace orvane::test {
namespace {

using namespace platform;
using namespace std::chrono_literals;

// A watcher made in a test body calls back into this fixture. Being a local there, it is gone
// before the mutex and the condition variable are.
struct MemoryPressure : testing::Test {
    MemoryPressureWatcher Watch(const std::filesystem::path& stall_file)
    {
        return MemoryPressureWatcher([this] { OnLow(); }, {stall_file, events});
    }

    void OnLow()
    {
        const std::lock_guard lock(mutex);
        ++calls;
        called.notify_all();
    }

    // The count is the total since the test began and is never reset, so a second shortage is
    // awaited as 2. A result of false after a short patience is how a test shows that no further
    // call came.
    bool AwaitCalls(int count, std::chrono::milliseconds patience = 10s)
    {
        std::unique_lock lock(mutex);
        return called.wait_for(lock, patience, [&] { return calls >= count; });
    }

    /// In place, as the kernel changes it: a file that is replaced is no longer the one watched.
    void SetEvents(int low, int high, int max)
    {
        const std::string text = "low " + std::to_string(low) + "\nhigh " + std::to_string(high) + "\nmax " +
                                 std::to_string(max) + "\noom 0\noom_kill 0\n";
        // Opened without truncation: the new text covers the old one because the numbers used here
        // all have one digit. A shorter text would leave the old tail behind it.
        const int file = open(events.c_str(), O_WRONLY);
        ASSERT_EQ(pwrite(file, text.data(), text.size(), 0), std::ssize(text));
        close(file);
    }

    TempFolder folder;
    // Built from the folder, which must therefore stay declared before it.
    std::filesystem::path events = folder.Path() / "memory.events";
    std::mutex mutex;
    std::condition_variable called;
    int calls = 0;
};

TEST_F(MemoryPressure, ArmsAStallTriggerThatTheKernelReadsWhole)
{
    const std::filesystem::path stalls = folder.Path() / "memory";
    WriteDesktopFile(stalls, "");
    const auto watcher = Watch(stalls);
    EXPECT_EQ(watcher.GetWatch(), MemoryWatch::Stalls);
    // The kernel takes the last byte for the end of the text: without the zero the window would be 200 ms.
    EXPECT_EQ(ReadDesktopFile(stalls), std::string("some 150000 2000000", 20));
}

TEST_F(MemoryPressure, TheMachinesKernelAcceptsTheTrigger)
{
    const MemoryPressureFiles files;
    if (access(files.stalls.c_str(), W_OK) != 0)
        GTEST_SKIP() << "this kernel has no stall triggers for us";
    EXPECT_EQ(MemoryPressureWatcher([] {}, files).GetWatch(), MemoryWatch::Stalls);
}

TEST_F(MemoryPressure, FallsBackOnTheGroupsEventsAndElseWatchesNothing)
{
    WriteDesktopFile(events, "");
    // The first file is missing, while /dev/full can be opened but fails at each write, so both
    // ways of failing to arm a trigger are covered.
    const std::pair<std::filesystem::path, MemoryWatch> cases[] = {
        {folder.Path() / "none", MemoryWatch::GroupEvents},
        {"/dev/full", MemoryWatch::GroupEvents},
    };
    for (const auto& [stalls, watch] : cases)
        EXPECT_EQ(Watch(stalls).GetWatch(), watch) << stalls;
    std::filesystem::remove(events);
    EXPECT_EQ(Watch(folder.Path() / "none").GetWatch(), MemoryWatch::None);
}

TEST_F(MemoryPressure, TellsOfEachNewShortageInTheGroupAndOfNothingElse)
{
    WriteDesktopFile(events, "");
    SetEvents(0, 0, 0);
    const auto watcher = Watch(folder.Path() / "none");
    ASSERT_EQ(watcher.GetWatch(), MemoryWatch::GroupEvents);

    SetEvents(0, 2, 0);
    EXPECT_TRUE(AwaitCalls(1));
    // Memory under the group's low mark was taken: that is no shortage.
    SetEvents(3, 2, 0);
    // Only max rises here, so this is the second call. Had the low mark counted too, the total
    // could reach 3, which the last wait would notice.
    SetEvents(3, 2, 1);
    EXPECT_TRUE(AwaitCalls(2));
    EXPECT_FALSE(AwaitCalls(3, 300ms));
}

TEST_F(MemoryPressure, APausedWatcherWatchesNothingUntilItIsAskedTo)
{
    WriteDesktopFile(events, "");
    SetEvents(0, 0, 0);
    MemoryPressureWatcher watcher([this] { OnLow(); }, {folder.Path() / "none", events}, false);
    SetEvents(0, 1, 0);
    EXPECT_FALSE(AwaitCalls(1, 300ms));
    EXPECT_EQ(watcher.GetWatch(), MemoryWatch::None);

    watcher.SetWatching(true);
    // The watch may begin some time after SetWatching returns, so its state is polled for up to
    // 500 times 10 ms, or 5 seconds.
    for (int tries = 0; tries < 500 && watcher.GetWatch() == MemoryWatch::None; ++tries)
        std::this_thread::sleep_for(10ms);
    ASSERT_EQ(watcher.GetWatch(), MemoryWatch::GroupEvents);
    SetEvents(0, 2, 0);
    EXPECT_TRUE(AwaitCalls(1));
}

} // namespace
} // namespace orvane::test
