/*
 * Keeps timers in a plain list and makes a WM_TIMER message only when one is asked for and due.
 * Take and GetTimeToNext share FindNext, so the wait is for the same timer that is taken next.
 */
#include "platform/window/detail/timer_list.h"

#include "platform/window/detail/input_queue.h"
#include "platform/window/messages.h"

namespace orvane::platform::detail {

void TimerList::Set(WindowHandle window, WParam id, Milliseconds interval)
{
    Kill(window, id);
    // With 0 the timer would be due again at once, forever.
    interval = std::max<Milliseconds>(interval, 1);
    timers_.push_back({window, id, interval, GetClock().Now() + interval});
}

bool TimerList::Kill(WindowHandle window, WParam id)
{
    return std::erase_if(timers_,
                         [&](const Timer& timer) { return timer.window == window && timer.id == id; }) != 0;
}

void TimerList::KillAll(WindowHandle window)
{
    std::erase_if(timers_, [&](const Timer& timer) { return timer.window == window; });
}

std::optional<Message> TimerList::Take(const MessageFilter& filter, PeekMode mode)
{
    Timer* timer = FindNext(filter);
    const std::uint64_t now = GetClock().Now();
    if (!timer || timer->due > now)
        return {};
    // Counts from now: with interval 100 and due at 1000, a take at 1350 sets 1450.
    if (mode == PM_REMOVE)
        timer->due = now + timer->interval;
    return Message{timer->window, WM_TIMER, timer->id, 0, GetTickCount()};
}

std::optional<Milliseconds> TimerList::GetTimeToNext(const MessageFilter& filter)
{
    const Timer* timer = FindNext(filter);
    if (!timer)
        return {};
    // An overdue timer gives 0; the unsigned difference would wrap.
    return static_cast<Milliseconds>(timer->due - std::min(timer->due, GetClock().Now()));
}

TimerList::Timer* TimerList::FindNext(const MessageFilter& filter)
{
    Timer* next = nullptr;
    for (Timer& timer : timers_) {
        // On a tie the timer set first wins.
        if ((!next || timer.due < next->due) && Passes({timer.window, WM_TIMER}, filter))
            next = &timer;
    }
    return next;
}

} // namespace orvane::platform::detail
