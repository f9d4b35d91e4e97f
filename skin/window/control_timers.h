#pragma once

#include "platform/window/types.h"

#include <vector>

namespace orvane::skin {

class CControl;

/// Remembers which control started which of a window's timers.
class CControlTimers {
public:
    /// Restarts the timer when it is running already. Answers its id.
    int Start(platform::WindowHandle window, CControl& owner, int id, int milliseconds);
    void Kill(platform::WindowHandle window, const CControl& owner, int id);
    /// Those of one control, or with null of all. True when there were any.
    bool KillAll(platform::WindowHandle window, const CControl* owner);
    CControl* FindOwner(int id) const;

private:
    struct Timer {
        CControl* owner;
        int id;
    };
    std::vector<Timer> timers_;
};

} // namespace orvane::skin
