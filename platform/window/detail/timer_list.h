#pragma once

#include "platform/system/clock.h"
#include "platform/window/queue.h"

#include <vector>

namespace orvane::platform::detail {

class TimerList {
public:
    void Set(WindowHandle window, WParam id, Milliseconds interval);
    bool Kill(WindowHandle window, WParam id);
    void KillAll(WindowHandle window);

    /// However many periods were missed, a timer that is due makes one message.
    std::optional<Message> Take(const MessageFilter& filter, PeekMode mode);
    std::optional<Milliseconds> GetTimeToNext(const MessageFilter& filter);

private:
    struct Timer {
        WindowHandle window;
        WParam id;
        Milliseconds interval;
        std::uint64_t due;
    };

    Timer* FindNext(const MessageFilter& filter);

    std::vector<Timer> timers_;
};

} // namespace orvane::platform::detail
