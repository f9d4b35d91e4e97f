#pragma once

#include "platform/display/display.h"
#include "platform/window/queue.h"

#include <atomic>
#include <deque>
#include <future>
#include <mutex>

namespace orvane::platform::detail {

/// The part of the queue that other threads reach. What they leave here wakes the display's wait.
class Mailbox {
public:
    /// Starts afresh, waking that display from now on.
    void Reset(Display* display);

    void Post(const Message& message);
    std::optional<Message> Take(const MessageFilter& filter, PeekMode mode);

    /// Waits until the UI thread has called `AnswerSent`.
    LResult Send(const Message& message);
    bool HasSent() const;
    void AnswerSent();

    /// Releases the senders, whom nobody may be left to answer. Also ends a pause.
    void Quit();
    /// Quitting, and not paused.
    bool IsQuitting() const { return is_quitting_ && !is_paused_; }
    /// Paused or not.
    bool HasQuit() const { return is_quitting_; }

    /// While quitting, lets the loops run as before, until the next `Quit`. False when there is nothing to
    /// pause, or a pause runs already.
    bool Pause();

private:
    struct Sent {
        Message message;
        std::promise<LResult> answer;
    };

    void ReleaseSenders();

    mutable std::mutex mutex_;
    Display* display_ = nullptr;
    std::deque<Message> posted_;
    std::deque<Sent> sent_;
    std::atomic<bool> is_quitting_ = false;
    std::atomic<bool> is_paused_ = false;
};

} // namespace orvane::platform::detail
