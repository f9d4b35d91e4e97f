/*
 * Drives the message queue through a simulated device and checks the order in which messages come,
 * when waits and timers end, and what quitting does to loops and to sends from other threads. The
 * test body plays the user, while a window handler or the function given to Start plays the
 * program. A handler that returns a value answers the message; one that returns nothing lets it
 * take its usual course. The window records what it receives, and Take hands out that record for a
 * range of messages and empties it, so a later Take counts only what came since.
 */
#include "platform/window/queue.h"

#include "platform/window/gesture.h"
#include "platform/window/paint.h"
#include "tests/support/platform/scripted_device.h"
#include "tests/support/platform/test_window.h"

#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace orvane::test {
namespace {

using namespace platform;
using testing::ElementsAre;

struct Queue : testing::Test {
    // Runs once both members exist, so what creating the window causes is handled before a test
    // begins. The quit test asserts an empty queue and depends on this.
    Queue() { device.Settle(); }

    // Declared before the window, so the device is built first and destroyed last.
    ScriptedDevice device;
    TestWindow window{Rgb(0, 0, 255)};
};

// Ends when GetMessage gives false, which is how quitting shows. It serves as the outermost loop
// of a program and, called from a handler, as a nested one.
void RunLoop()
{
    for (Message message; GetMessage(message);)
        DispatchMessage(message);
}

TEST_F(Queue, GivesPostedMessagesThenPaintThenTimersAndFiltersLookPastThem)
{
    SetTimer(window, 7, 10);
    // Makes the timer due before anything else is queued: it is the oldest entry, yet it must come
    // out last.
    Sleep(10);
    InvalidateRect(window);
    PostMessage(window, WM_USER);
    PostMessage(window, WM_COMMAND);

    Message message;
    // PM_NOREMOVE leaves the timer waiting, so the loop below still finds it.
    ASSERT_TRUE(PeekMessage(message, {WM_TIMER, WM_TIMER}, PM_NOREMOVE));
    EXPECT_EQ(message.wparam, 7U);
    EXPECT_FALSE(PeekMessage(message, {WM_KEYFIRST, WM_KEYLAST}, PM_REMOVE));

    std::vector<MessageId> order;
    while (PeekMessage(message, {}, PM_REMOVE)) {
        order.push_back(message.message);
        // Dispatching lets the window paint itself. As on Windows, a window that stays invalid
        // would go on producing WM_PAINT, and the loop would not end.
        DispatchMessage(message);
    }
    EXPECT_THAT(order, ElementsAre(WM_USER, WM_COMMAND, WM_PAINT, WM_TIMER));
}

TEST_F(Queue, TimersFireOnTimeRestartAndStop)
{
    const Milliseconds start = GetTickCount();
    SetTimer(window, 1, 100);
    device.Advance(250);
    // Setting the same id again restarts the period. The timer has fired at 100 and 200; set anew
    // at 250, it fires next at 350 and not at 300. It is stopped there, so the last 1000 ms add
    // nothing.
    SetTimer(window, 1, 100);
    device.Advance(100);
    KillTimer(window, 1);
    device.Advance(1000);

    std::vector<Milliseconds> times;
    for (const Message& message : window.Take(WM_TIMER))
        times.push_back(message.time - start);
    EXPECT_THAT(times, ElementsAre(100, 200, 350));
}

TEST_F(Queue, AWorkerPostsInOrderAndItsSendIsAnsweredOnTheUiThread)
{
    std::thread::id handled_on;
    window.SetHandler([&](const Message& message) -> std::optional<LResult> {
        if (message.message != WM_APP)
            return {};
        handled_on = std::this_thread::get_id();
        return 42;
    });
    std::atomic<LResult> answer = 0;
    const std::jthread worker([&] {
        for (WParam i = 0; i < 500; ++i)
            PostMessage(window, WM_USER, i);
        answer = SendMessage(window, WM_APP);
    });
    // The send can only be answered while this thread runs its queue, so the wait has to handle
    // messages and not just sleep.
    device.WaitUntil([&] { return answer == 42; });

    // The worker is not joined yet, so get_id() still names its thread; after a join it would give
    // the empty id and the comparison would prove nothing.
    EXPECT_NE(handled_on, worker.get_id());
    const std::vector<Message> posted = window.Take(WM_USER);
    ASSERT_EQ(posted.size(), 500U);
    EXPECT_TRUE(
        std::is_sorted(posted.begin(), posted.end(), [](auto& a, auto& b) { return a.wparam < b.wparam; }));
}

/// Polls, bounded by real time, without handling anything: what is waiting stays where it is.
bool LooksUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Sleeps outside the device, because a wait of the device would handle the queue and so
        // answer the send under test.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST_F(Queue, QuittingReleasesAWorkerThatWaitsForAnAnswer)
{
    ASSERT_FALSE(WaitMessage(0)) << "the queue must be empty, so that the send is all that waits";
    std::atomic<bool> answered = false;
    std::jthread worker([&] {
        // A send that is given up because of the quit returns 0, which is also what an unhandled
        // message gives here.
        EXPECT_EQ(SendMessage(window, WM_APP), 0);
        answered = true;
    });
    // The send waits for the UI thread, which has not looked at its queue.
    ASSERT_TRUE(LooksUntil([] { return WaitMessage(0); }));
    ASSERT_FALSE(answered);

    PostQuitMessage();
    EXPECT_TRUE(LooksUntil([&] { return answered.load(); })) << "the quit left the worker waiting";
    // Answers it by running the queue, so that the worker can end in either case.
    device.Settle();
}

TEST_F(Queue, ClosingEndsEveryNestedLoopBeforeTheWindowGoes)
{
    std::vector<std::string> events;
    window.SetHandler([&](const Message& message) -> std::optional<LResult> {
        if (message.message == WM_KEYDOWN) {
            // The first key starts a loop inside the handler, and that loop dispatches the second
            // key, which starts another. With the one from Start, three loops are then nested, and
            // no event is recorded until the inner ones return.
            RunLoop();
            events.push_back(IsWindow(window) ? "loop ended" : "loop lost its window");
            // While the program is quitting, even an endless wait must return at once with false;
            // otherwise the handler would block here and the outer loops could not end.
            EXPECT_FALSE(WaitMessage(kInfinite));
        } else if (message.message == WM_DESTROY) {
            events.push_back("destroyed");
        }
        return {};
    });
    device.Start(RunLoop);
    device.PressKey('A');
    device.PressKey('B');
    ASSERT_TRUE(events.empty());

    device.Close();
    EXPECT_THAT(events, ElementsAre("loop ended", "loop ended", "destroyed"));
    EXPECT_FALSE(device.IsRunning());
    EXPECT_FALSE(PostMessage(window, WM_USER));
}

TEST(QuitPause, LetsAWindowThatIsClosedWaitForTheUserUntilTheProgramIsClosedAgain)
{
    for (const bool is_closed_again : {false, true}) {
        ScriptedDevice device;
        TestWindow asking(Rgb(0, 255, 0));
        std::vector<std::string> events;
        asking.SetHandler([&](const Message& message) -> std::optional<LResult> {
            if (message.message != WM_CLOSE)
                return {};
            // Holds the quit back until the handler returns. Without it GetMessage would give
            // false at once and the user could not answer.
            const QuitPause pause;
            Message next;
            while (GetMessage(next) && next.message != WM_KEYDOWN)
                DispatchMessage(next);
            // Both ways out of the loop come here: a key leaves WM_KEYDOWN in next, while a second
            // close ends GetMessage.
            events.push_back(next.message == WM_KEYDOWN ? "answered" : "closed again");
            // Leaves WM_CLOSE to its usual handling, so the window is gone in both rounds once the
            // question is settled.
            return {};
        });
        device.Start(RunLoop);
        device.Close();
        ASSERT_TRUE(IsWindow(asking));
        EXPECT_FALSE(IsQuitting());
        EXPECT_TRUE(events.empty());
        is_closed_again ? device.Close() : device.PressKey('A');
        EXPECT_THAT(events, ElementsAre(is_closed_again ? "closed again" : "answered"));
        EXPECT_FALSE(IsWindow(asking));
    }
}

TEST_F(Queue, AWaitEndsWithItsMessageOrItsTime)
{
    std::vector<std::pair<bool, Milliseconds>> waits;
    window.SetHandler([&](const Message& message) -> std::optional<LResult> {
        if (message.message == WM_LBUTTONDOWN) {
            const bool arrived = WaitMessage(200, {WM_LBUTTONUP, WM_LBUTTONUP});
            // Counts from the time stamp of the press. The first release comes after 70 ms, so the
            // wait ends early with true; Hold keeps the pen down past 200 ms, so the second runs
            // out with false.
            waits.emplace_back(arrived, GetTickCount() - message.time);
        }
        return {};
    });
    device.Press({5, 5});
    device.Advance(70);
    device.Release();
    device.Hold({5, 5});
    EXPECT_THAT(waits, ElementsAre(std::pair(true, 70U), std::pair(false, 200U)));
}

TEST_F(Queue, ALongOperationThatPumpsCanBeInterruptedAndTapped)
{
    int step = 0;
    bool is_cancelled = false;
    window.SetHandler([&](const Message& message) -> std::optional<LResult> {
        is_cancelled |= message.message == WM_LBUTTONUP;
        return {};
    });
    // Set before Start because the operation never waits for a message, so the script needs a
    // stated point at which to step in.
    device.InterruptWhen([&] { return step == 30; });
    device.Start([&] {
        for (; step < 100 && !is_cancelled; ++step) {
            for (Message message; PeekMessage(message, {}, PM_REMOVE);)
                DispatchMessage(message);
        }
    });
    device.Tap({5, 5});
    // The tap is pumped during step 30 and sets is_cancelled; the increment still runs before the
    // condition is checked, which gives 31.
    EXPECT_EQ(step, 31);
}

TEST_F(Queue, LowMemoryIsPostedToEachTopLevelWindowAtMostEveryFewSeconds)
{
    TestWindow other(Rgb(0, 255, 0), Rect{0, 0, 100, 100});
    TestWindow child(Rgb(255, 0, 0), Rect{0, 0, 10, 10}, window);
    // Taking empties the records, so the second count shows one new message and not two in total.
    // The child has a parent and is therefore told nothing.
    const auto count_told = [&] {
        return std::array{window.Take(WM_HIBERNATE).size(), other.Take(WM_HIBERNATE).size(),
                          child.Take(WM_HIBERNATE).size()};
    };
    device.ReportLowMemory();
    device.ReportLowMemory();
    EXPECT_THAT(count_told(), ElementsAre(1, 1, 0));
    device.Advance(5000);
    device.ReportLowMemory();
    EXPECT_THAT(count_told(), ElementsAre(1, 1, 0));
}

TEST_F(Queue, TapAndHoldIsAStillPressOrTheRightButton)
{
    int gesture = -1;
    window.SetHandler([&](const Message& message) -> std::optional<LResult> {
        if (message.message == WM_LBUTTONDOWN)
            gesture = SHRecognizeGesture(window, PointFrom(message.lparam));
        return {};
    });
    const std::tuple<const char*, std::function<void()>, int> cases[] = {
        {"tap",
         [&] {
             device.Tap({50, 50});
         },
         0},
        {"hold",
         [&] {
             device.Hold({50, 50});
         },
         GN_CONTEXTMENU},
        {"drag",
         [&] {
             device.Drag({50, 50}, {200, 50});
         },
         0},
        {"tremble",
         [&] {
             // Moves by 3 and 2 pixels, which still counts as holding still, unlike the 150 pixels
             // of the drag.
             device.Drag({50, 50}, {53, 52});
         },
         GN_CONTEXTMENU},
        {"right button",
         [&] {
             device.RightClick({50, 50});
         },
         GN_CONTEXTMENU},
    };
    for (const auto& [name, act, expected] : cases) {
        // A value that no case expects, so a press that never reaches the handler fails instead of
        // passing on the result before it.
        gesture = -1;
        act();
        EXPECT_EQ(gesture, expected) << name;
        // Recognizing a gesture must not swallow the release: the window still gets it exactly
        // once.
        EXPECT_EQ(window.Take(WM_LBUTTONUP).size(), 1U) << name;
    }
}

TEST_F(Queue, TheRightButtonIsNeverATapEvenWhereNobodyAsksForAHold)
{
    device.RightClick({50, 50});
    // A right click arrives as a left press and release. No handler asks for a gesture here, so
    // the time between the two comes from the device alone.
    const std::vector<Message> press = window.Take(WM_LBUTTONDOWN, WM_LBUTTONUP);
    ASSERT_EQ(press.size(), 2U);
    EXPECT_GE(press[1].time - press[0].time, kTapAndHoldMs);
}

TEST(ScriptedDevice, EndsAProgramThatTheScriptLeavesInALoop)
{
    // Declared outside the block, since the program sets it while the device is being destroyed.
    bool has_ended = false;
    {
        ScriptedDevice device;
        device.Start([&] {
            RunLoop();
            has_ended = true;
        });
        EXPECT_TRUE(device.IsRunning());
    }
    EXPECT_TRUE(has_ended);
}

} // namespace
} // namespace orvane::test
