/*
 * Carries messages from other threads to the UI thread under one mutex. Post leaves a message and
 * returns, while Send blocks on a future until AnswerSent, Quit or Reset fulfils its promise. Both
 * wake the display, so that a sleeping UI thread comes to look.
 */
#include "platform/window/detail/mailbox.h"

#include "platform/window/detail/input_queue.h"
#include "platform/window/window.h"

namespace orvane::platform::detail {

void Mailbox::Reset(Display* display)
{
    const std::lock_guard lock(mutex_);
    display_ = display;
    posted_.clear();
    ReleaseSenders();
    is_quitting_ = false;
    is_paused_ = false;
}

void Mailbox::Post(const Message& message)
{
    const std::lock_guard lock(mutex_);
    posted_.push_back(message);
    display_->Wake();
}

std::optional<Message> Mailbox::Take(const MessageFilter& filter, PeekMode mode)
{
    const std::lock_guard lock(mutex_);
    for (auto it = posted_.begin(); it != posted_.end();) {
        const Message message = *it;
        // Messages to windows that are gone are discarded on the way, even on a peek.
        if (message.window && !IsWindow(message.window)) {
            it = posted_.erase(it);
        } else if (Passes(message, filter)) {
            if (mode == PM_REMOVE)
                posted_.erase(it);
            return message;
        } else {
            ++it;
        }
    }
    return {};
}

LResult Mailbox::Send(const Message& message)
{
    std::unique_lock lock(mutex_);
    // Checked under the lock, so that Quit cannot release the senders just before this one joins
    // them.
    if (is_quitting_)
        return 0;
    sent_.push_back({message, {}});
    std::future<LResult> answer = sent_.back().answer.get_future();
    display_->Wake();
    // AnswerSent needs the mutex, so waiting with it held would never end.
    lock.unlock();
    return answer.get();
}

bool Mailbox::HasSent() const
{
    const std::lock_guard lock(mutex_);
    return !sent_.empty();
}

void Mailbox::AnswerSent()
{
    std::unique_lock lock(mutex_);
    while (!sent_.empty()) {
        Sent sent = std::move(sent_.front());
        sent_.pop_front();
        // The window procedure runs unlocked, as it may post messages itself. The entry is already
        // out of the queue, so Quit cannot answer it twice.
        lock.unlock();
        sent.answer.set_value(DispatchMessage(sent.message));
        lock.lock();
    }
}

void Mailbox::Quit()
{
    const std::lock_guard lock(mutex_);
    is_quitting_ = true;
    is_paused_ = false;
    ReleaseSenders();
    display_->Wake();
}

bool Mailbox::Pause()
{
    const std::lock_guard lock(mutex_);
    return is_quitting_ && !is_paused_.exchange(true);
}

// The caller holds the mutex.
void Mailbox::ReleaseSenders()
{
    for (Sent& sent : sent_)
        sent.answer.set_value(0);
    sent_.clear();
}

} // namespace orvane::platform::detail
