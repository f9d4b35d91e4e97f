/*
 * Runs the program on a thread of its own, in strict alternation with the test's thread. Run hands
 * the turn over, and the program pumps messages until it has to wait; Wait then runs a queued
 * action, moves the test clock on, or hands the turn back. Events, actions and the per-turn fields
 * have no lock, because only the thread that has the turn touches them. The mutex guards turn_ and
 * is_woken_, and Wake touches nothing else, so other threads may call it.
 */
#include "tests/support/platform/scripted_display.h"

#include "platform/graphics/blit.h"
#include "platform/window/queue.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orvane::test {

using namespace platform;

namespace {

/// No animation pauses this long. What does is waiting for a worker or a peer, and must give that some real
/// time.
constexpr std::uint64_t kLongestAnimationMs = 3000;
constexpr Milliseconds kSlowWaitSpeedUp = 20;
constexpr std::uint64_t kEndlessMs = 10 * 60 * 1000;
constexpr auto kLongestTurn = std::chrono::seconds(200);
/// A loop that polls and watches the clock would never end if that stood quite still.
constexpr int kPollsPerMillisecond = 500;

[[noreturn]] void GiveUp(const char* reason)
{
    ADD_FAILURE() << reason;
    std::fflush(nullptr);
    std::abort();
}

} // namespace

ScriptedDisplay::ScriptedDisplay(Size size, TestClock& clock) : HeadlessDisplay(size), clock_(clock)
{
    MakeShown(size);
    AttachDisplay(this);
    // The thread blocks until the first turn is passed to it. By then program_ has been assigned,
    // which IsProgramThread relies on.
    program_ = std::thread([this] { RunProgramThread(); });
}

ScriptedDisplay::~ScriptedDisplay()
{
    // A program still inside an action or a nested loop would not get back to the check of
    // is_stopping_, and join would hang.
    if (IsInsideSomething())
        GiveUp("The program goes on waiting although it has been closed");
    is_stopping_ = true;
    PostQuitMessage();
    PassTurn(Turn::Program);
    program_.join();
    AttachDisplay(nullptr);
}

/// It waits outside `GetMessage`, so that the loop of an action is the outermost one, as it is in the
/// program.
void ScriptedDisplay::RunProgramThread()
{
    std::unique_lock lock(mutex_);
    AwaitTurn(lock, Turn::Program);
    // PassTurn locks the same mutex from this thread later on, so it must not be held while
    // messages are handled.
    lock.unlock();
    ShareUiThread();
    while (!is_stopping_) {
        is_at_bottom_ = false;
        Message message;
        while (IsQuitting() ? GetMessage(message) : PeekMessage(message, {}, PM_REMOVE)) {
            TranslateMessage(message);
            DispatchMessage(message);
        }
        // Set only once the queue is drained. A handler that waits in a loop of its own gives up
        // the turn with this still false, which is how the script tells it from rest.
        is_at_bottom_ = true;
        if (IsQuitting())
            Wait({}, WaitReason::Idle);
        else
            WaitMessage(kInfinite);
    }
    // PassTurn would wait here for another turn, which never comes, and the destructor's join
    // would not return.
    lock.lock();
    turn_ = Turn::Script;
    changed_.notify_all();
}

void ScriptedDisplay::AwaitTurn(std::unique_lock<std::mutex>& lock, Turn turn)
{
    const auto has_come = [&] { return turn_ == turn; };
    // The program may wait as long as the script likes. The script's wait is bounded in real time,
    // so that a hung program ends the run.
    if (turn == Turn::Program)
        changed_.wait(lock, has_come);
    else if (!changed_.wait_for(lock, kLongestTurn, has_come))
        GiveUp("The program neither waits nor ends");
    clock_.DriveFromThisThread();
}

void ScriptedDisplay::PassTurn(Turn to)
{
    std::unique_lock lock(mutex_);
    turn_ = to;
    changed_.notify_all();
    AwaitTurn(lock, to == Turn::Program ? Turn::Script : Turn::Program);
}

void ScriptedDisplay::AddAction(std::function<void()> action)
{
    actions_.push_back(std::move(action));
    ++unfinished_actions_;
}

void ScriptedDisplay::Run(std::optional<Milliseconds> duration)
{
    // Both threads would then wait for the script's turn, with none left to run.
    if (IsProgramThread())
        GiveUp("The script's steps belong in the test's body, not in an action or a handler");
    turn_end_.reset();
    if (duration)
        turn_end_ = platform::GetClock().Now() + *duration;
    paused_in_turn_ = 0;
    was_interrupted_ = false;
    PassTurn(Turn::Program);
}

void ScriptedDisplay::Wait(std::optional<std::uint32_t> timeout_ms, WaitReason reason)
{
    polls_since_wait_ = 0;
    // A wake is consumed only when no event is pending; otherwise it stays for the next wait.
    if (!events_.empty() || TakeWake())
        return;
    if (!IsProgramThread()) {
        WaitInScript(timeout_ms);
    } else if (!actions_.empty()) {
        RunNextAction();
    } else if (turn_end_) {
        // The inner min keeps the unsigned difference from wrapping once the clock is past the
        // end. With 300 ms left, a wait of 50 moves the clock by 50 and one without a time-out by
        // 300. The turn passes only at the next wait that finds 0 left, so the program can still
        // act on what falls due at the end.
        const auto left =
            static_cast<Milliseconds>(*turn_end_ - std::min(*turn_end_, platform::GetClock().Now()));
        clock_.Advance(std::min(left, timeout_ms.value_or(left)));
        if (left == 0)
            PassTurn(Turn::Script);
    } else if (reason == WaitReason::Pause && timeout_ms) {
        PassPause(*timeout_ms);
    } else {
        PassTurn(Turn::Script);
    }
}

void ScriptedDisplay::RunNextAction()
{
    const std::function<void()> action = std::move(actions_.front());
    // Removed before it runs: an action that waits gets back to Wait, which must find the next
    // one. unfinished_actions_ goes on counting it until it returns.
    actions_.pop_front();
    action();
    --unfinished_actions_;
}

void ScriptedDisplay::WaitInScript(std::optional<std::uint32_t> timeout_ms)
{
    if (timeout_ms) {
        clock_.Advance(*timeout_ms);
        return;
    }
    ADD_FAILURE() << "The test's own thread waits for input that nobody can give: run that call with Start";
    AddEvent({DisplayEvent::Kind::CloseRequested});
}

void ScriptedDisplay::PassPause(Milliseconds duration)
{
    if (paused_in_turn_ > kEndlessMs) {
        ADD_FAILURE() << "The program never comes to rest";
        PassTurn(Turn::Script);
        return;
    }
    // After 3000 ms of pauses in a turn, each further one first gives other threads real time.
    // With pauses of 100 ms the first 30 only move the clock; the 31st sleeps for up to 100 / 20 =
    // 5 ms, and a wake in that time ends it with the clock unmoved.
    if (paused_in_turn_ + duration > kLongestAnimationMs) {
        WaitForWake(duration / kSlowWaitSpeedUp);
        if (TakeWake())
            return;
    }
    paused_in_turn_ += duration;
    clock_.Advance(duration);
}

std::optional<DisplayEvent> ScriptedDisplay::PollEvent()
{
    if (++polls_since_wait_ % kPollsPerMillisecond == 0)
        clock_.Advance(1);
    if (interrupt_ && IsProgramThread() && interrupt_()) {
        // Cleared before the turn passes, since the script may set a new condition during its
        // turn. Events it adds then are found by this same poll.
        interrupt_ = nullptr;
        was_interrupted_ = true;
        PassTurn(Turn::Script);
    }
    if (events_.empty())
        return {};
    const DisplayEvent event = events_.front();
    events_.pop_front();
    return event;
}

void ScriptedDisplay::Wake()
{
    const std::lock_guard lock(mutex_);
    is_woken_ = true;
    changed_.notify_all();
}

bool ScriptedDisplay::TakeWake()
{
    const std::lock_guard lock(mutex_);
    return std::exchange(is_woken_, false);
}

void ScriptedDisplay::WaitForWake(Milliseconds real_time)
{
    std::unique_lock lock(mutex_);
    // The flag stays set for TakeWake, so a wake that the script waited for still ends the
    // program's next wait.
    changed_.wait_for(lock, std::chrono::milliseconds(real_time), [&] { return is_woken_; });
}

void ScriptedDisplay::MakeShown(Size size)
{
    const BitmapInfo header = MakeCompatibleHeader(size);
    shown_pixels_.assign(static_cast<std::size_t>(header.Stride()) * size.height, 0);
    shown_.emplace(header, shown_pixels_.data());
}

void ScriptedDisplay::Present(const Bitmap& screen, const Rect& changed)
{
    if (shown_->GetSize() != screen.GetSize())
        MakeShown(screen.GetSize());
    DeviceContext dc(*shown_);
    BitBlt(dc, changed, screen, changed.TopLeft());
    ++desktop_.frames_shown;
}

} // namespace orvane::test
