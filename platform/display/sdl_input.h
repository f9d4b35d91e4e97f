#pragma once

#include "platform/display/display.h"

#include <deque>

union SDL_Event;

namespace orvane::platform {

/// Makes the device's stylus and keys of the desktop's mouse, touch screen, wheel and keyboard.
class SdlInput {
public:
    void Add(const SDL_Event& event);
    void Push(DisplayEvent event);
    std::optional<DisplayEvent> Take();

    /// How soon `Take` has something without any new input; never, when this is empty.
    std::optional<std::uint32_t> GetTimeToNext() const;

private:
    void AddButton(const SDL_Event& event);
    void AddWheel(int notches);
    void ReleaseMove();

    std::deque<DisplayEvent> events_;
    /// A mouse can report a thousand moves a second. The latest is held back until it is due, so that the few
    /// samples that a fling is measured from span a useful time.
    std::optional<Point> held_move_;
    std::uint32_t last_move_time_ = 0;
};

} // namespace orvane::platform
