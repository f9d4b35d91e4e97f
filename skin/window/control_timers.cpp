/*
 * Keeps a list beside the window's timers, by which an id is traced to the control that started
 * it. An id occurs in it at most once, so the id alone is enough to find the owner.
 */
#include "skin/window/control_timers.h"

#include "platform/window/queue.h"

#include <algorithm>

namespace orvane::skin {

using namespace platform;

int CControlTimers::Start(WindowHandle window, CControl& owner, int id, int milliseconds)
{
    // The list changes only after the window has accepted the timer, so a failed start leaves an
    // earlier owner in place.
    if (SetTimer(window, id, std::max(milliseconds, 0)) == 0)
        return 0;
    // The window has one timer for each id, so it belongs to whoever started it last.
    std::erase_if(timers_, [id](const Timer& timer) { return timer.id == id; });
    timers_.push_back({&owner, id});
    return id;
}

void CControlTimers::Kill(WindowHandle window, const CControl& owner, int id)
{
    // A control whose id was since taken over by another control stops nothing.
    if (std::erase_if(timers_, [&](const Timer& timer) { return timer.owner == &owner && timer.id == id; }))
        KillTimer(window, id);
}

bool CControlTimers::KillAll(WindowHandle window, const CControl* owner)
{
    const auto is_meant = [owner](const Timer& timer) { return !owner || timer.owner == owner; };
    // Stops the timers before the entries that hold their ids are erased.
    for (const Timer& timer : timers_) {
        if (is_meant(timer))
            KillTimer(window, timer.id);
    }
    return std::erase_if(timers_, is_meant) > 0;
}

CControl* CControlTimers::FindOwner(int id) const
{
    const auto found = std::ranges::find(timers_, id, &Timer::id);
    return found == timers_.end() ? nullptr : found->owner;
}

} // namespace orvane::skin
