/*
 * Lets threads signal and wait for events, all guarded by one lock. A wait first tries to take a
 * set event; failing that, it adds its own condition variable to the waiter list of each event and
 * sleeps. Set marks the event and wakes the listed waiters, which then try again under the lock.
 * Copies of a handle share their state through a shared pointer.
 */
#include "platform/system/event.h"

#include "platform/base/lasting.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace orvane::platform {
namespace {

/// One lock for all events, so that a wait can look at several at once.
struct EventLock : std::mutex {};

} // namespace

struct Event::Shared {
    EventReset reset;
    bool is_set;
    std::vector<std::condition_variable*> waiters;

    bool TryTake()
    {
        const bool was_set = is_set;
        // Taking an automatic event clears it: when one Set wakes three waiters, the first to get
        // the lock takes the event and the others sleep on.
        if (reset == EventReset::Auto)
            is_set = false;
        return was_set;
    }
};

Event::Event(EventReset reset, EventState state)
    : shared_(std::make_shared<Shared>(Shared{reset, state == EventState::Set, {}}))
{
}

Event::Event(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

Event Event::Named(std::u16string_view name, EventReset reset, EventState state)
{
    const std::lock_guard lock(Lasting<EventLock>());
    // The map holds weak pointers, so a name keeps no event alive. While one lives, the reset kind
    // and state passed in are ignored.
    auto& known = Lasting<std::map<std::u16string, std::weak_ptr<Shared>>>()[std::u16string(name)];
    if (auto shared = known.lock())
        return Event(std::move(shared));
    Event event(reset, state);
    known = event.shared_;
    return event;
}

void Event::Set() const
{
    const std::lock_guard lock(Lasting<EventLock>());
    shared_->is_set = true;
    for (std::condition_variable* waiter : shared_->waiters)
        waiter->notify_one();
}

void Event::Reset() const
{
    const std::lock_guard lock(Lasting<EventLock>());
    shared_->is_set = false;
}

std::optional<std::size_t> WaitForMultipleObjects(std::initializer_list<Event> events, Milliseconds timeout)
{
    std::optional<std::size_t> taken;
    const auto try_take = [&] {
        // The search stops at the first event taken, so later automatic events stay set for
        // another wait.
        for (std::size_t index = 0; index < events.size() && !taken; ++index) {
            if (events.begin()[index].shared_->TryTake())
                taken = index;
        }
        return taken.has_value();
    };

    std::condition_variable waiter;
    std::unique_lock<std::mutex> lock(Lasting<EventLock>());
    if (try_take() || timeout == 0)
        return taken;

    for (const Event& event : events)
        event.shared_->waiters.push_back(&waiter);
    if (timeout == kInfinite)
        waiter.wait(lock, try_take);
    else
        waiter.wait_for(lock, std::chrono::milliseconds(GetClock().ToRealTime(timeout)), try_take);
    // The lists hold pointers to a local variable, so these must go before the lock is released;
    // otherwise a later Set would notify a destroyed object.
    for (const Event& event : events)
        std::erase(event.shared_->waiters, &waiter);
    lock.unlock();

    if (!taken)
        GetClock().OnWaitTimedOut(timeout);
    return taken;
}

WaitResult WaitForSingleObject(const Event& event, Milliseconds timeout)
{
    return WaitForMultipleObjects({event}, timeout) ? WaitResult::Signalled : WaitResult::Timeout;
}

} // namespace orvane::platform
