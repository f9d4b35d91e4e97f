#pragma once

#include "platform/display/headless_display.h"
#include "platform/graphics/bitmap.h"
#include "tests/support/platform/scripted_device.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace orvane::test {

/// The display under `ScriptedDevice`. It owns the program's thread, and passes the turn between that and the
/// test's thread whenever the program waits for something that the script has yet to give.
class ScriptedDisplay final : public platform::HeadlessDisplay {
public:
    ScriptedDisplay(Size size, TestClock& clock);
    ~ScriptedDisplay() override;

    void AddEvent(platform::DisplayEvent event) { events_.push_back(std::move(event)); }
    void AddAction(std::function<void()> action);
    void InterruptWhen(ScriptedDevice::Condition condition) { interrupt_ = std::move(condition); }

    /// Gives the program the turn: for that long or, with no duration, until it is idle.
    void Run(std::optional<platform::Milliseconds> duration);

    /// Whether the program was stopped by `InterruptWhen` in its latest turn.
    bool WasInterrupted() const { return was_interrupted_; }
    bool HasActions() const { return unfinished_actions_ > 0; }
    /// Whether the program is anywhere but at the bottom of its own loop.
    bool IsInsideSomething() const { return HasActions() || !is_at_bottom_; }

    /// Sleeps in real time, until a worker posts or sends something.
    void WaitForWake(platform::Milliseconds real_time);

    const platform::Bitmap& GetShown() const { return *shown_; }
    const ScriptedDevice::Desktop& GetDesktop() const { return desktop_; }

    void Present(const platform::Bitmap& screen, const Rect& changed) override;
    std::optional<platform::DisplayEvent> PollEvent() override;
    void Wait(std::optional<std::uint32_t> timeout_ms, platform::WaitReason reason) override;
    void Wake() override;
    void SetTitle(std::u16string_view title) override { desktop_.title = title; }
    void Raise() override { ++desktop_.raises; }
    void Beep() override { ++desktop_.beeps; }
    void InhibitScreenSaver(bool inhibit) override { desktop_.is_screen_saver_inhibited = inhibit; }

private:
    enum class Turn { Script, Program };

    void RunProgramThread();
    void AwaitTurn(std::unique_lock<std::mutex>& lock, Turn turn);
    void PassTurn(Turn to);
    bool IsProgramThread() const { return std::this_thread::get_id() == program_.get_id(); }

    void RunNextAction();
    void WaitInScript(std::optional<std::uint32_t> timeout_ms);
    void PassPause(platform::Milliseconds duration);
    bool TakeWake();
    void MakeShown(Size size);

    TestClock& clock_;
    std::deque<platform::DisplayEvent> events_;
    std::deque<std::function<void()>> actions_;
    int unfinished_actions_ = 0;
    ScriptedDevice::Condition interrupt_;
    bool was_interrupted_ = false;

    /// Of the program's present turn.
    std::optional<std::uint64_t> turn_end_;
    std::uint64_t paused_in_turn_ = 0;
    int polls_since_wait_ = 0;
    bool is_at_bottom_ = true;
    bool is_stopping_ = false;

    std::vector<std::uint8_t> shown_pixels_;
    std::optional<platform::Bitmap> shown_;
    ScriptedDevice::Desktop desktop_;

    std::mutex mutex_;
    std::condition_variable changed_;
    Turn turn_ = Turn::Script;
    bool is_woken_ = false;
    std::thread program_;
};

} // namespace orvane::test
