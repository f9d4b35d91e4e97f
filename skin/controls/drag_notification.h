#pragma once

namespace orvane::skin {

/// The codes that a slider or a drag grip sends with its id.
enum DragNotification {
    DRAGN_MOVED = 0,
    DRAGN_PRESSED = 1,
    DRAGN_RELEASED = 2,
};

} // namespace orvane::skin
