#pragma once

#include "platform/window/messages.h"

namespace orvane::skin {

/// The notification codes of the base control.
enum ControlCommand {
    CTLN_TAP = 1,
    /// Carries the point: see `Command::GetPoint`.
    CTLN_DOUBLETAP = 2,
    CTLN_HOLD = 4,
};

/// A `WM_COMMAND`, taken apart. Id and code have 16 bits each on the way.
struct Command {
    /// The control's id, or the command's.
    int id = 0;
    /// What happened to the control; each class has its own codes.
    int code = 0;
    platform::LParam data = 0;

    static constexpr Command FromMessage(platform::WParam wparam, platform::LParam lparam)
    {
        return {platform::LowWord(wparam), platform::HighWord(wparam), lparam};
    }
    constexpr platform::WParam ToWParam() const { return platform::MakeWParam(id, code); }
    Point GetPoint() const { return platform::PointFrom(data); }

    friend constexpr bool operator==(const Command&, const Command&) = default;
};

} // namespace orvane::skin
