/*
 * Waits in a loop, while events keep being collected, until the stylus leaves the point, the
 * program quits or the hold is complete.
 */
#include "platform/window/gesture.h"

#include "platform/window/detail/window_system.h"
#include "platform/window/metrics.h"

namespace orvane::platform {

int SHRecognizeGesture(WindowHandle window, Point point)
{
    constexpr int kSlackUnits = 4;
    detail::InputQueue& input = detail::GetWindowSystem().input;
    const Point on_screen = ClientToScreen(window, point);
    const Milliseconds start = GetTickCount();
    for (;;) {
        detail::CollectEvents();
        // Tested before the time, so a stylus that has left wins even when the hold time has also
        // passed.
        if (IsQuitting() || input.HasStylusLeft(on_screen, BorderUnits(kSlackUnits)))
            return 0;
        const Milliseconds held = GetTickCount() - start;
        if (held >= kTapAndHoldMs || input.IsPlayingHold()) {
            input.EndHold();
            return GN_CONTEXTMENU;
        }
        // Only the rest is waited for: after 200 ms, 300 remain.
        detail::WaitForEvents(kTapAndHoldMs - held, WaitReason::Pause);
    }
}

} // namespace orvane::platform
