#pragma once

#include "platform/base/geometry.h"
#include "platform/window/cursor.h"
#include "platform/window/keys.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::platform {

class Bitmap;
struct Icon;

struct DisplayEvent {
    enum class Kind {
        StylusDown,
        StylusMove,
        StylusUp,
        /// A whole tap-and-hold in one event: the right mouse button.
        Hold,
        KeyDown,
        KeyUp,
        Text,
        Resized,
        Activated,
        Deactivated,
        CloseRequested,
        /// The machine is short of memory.
        LowMemory,
    };

    Kind kind;
    Point point;
    Size size;
    KeyCode key = 0;
    std::u16string text;
};

/// Why the program sleeps.
enum class WaitReason {
    /// It has nothing to do until the user, a worker or a timer gives it something.
    Idle,
    /// It is in the middle of something that takes time: an animation, a gesture.
    Pause,
};

/// The seam between the device's screen and whatever shows it. Only `Wake` is called from other threads.
class Display {
public:
    virtual ~Display() = default;

    virtual Size GetSize() const = 0;
    /// A request: if the outcome is another size, a `Resized` event says so.
    virtual void Resize(Size size) = 0;
    virtual void Present(const Bitmap& screen, const Rect& changed) = 0;

    virtual std::optional<DisplayEvent> PollEvent() = 0;
    /// Sleeps until there is an event, `Wake` has been called or the time has passed. May return early.
    virtual void Wait(std::optional<std::uint32_t> timeout_ms, WaitReason reason) = 0;
    virtual void Wake() = 0;

    virtual std::u16string GetClipboardText() = 0;
    virtual void SetClipboardText(std::u16string_view text) = 0;

    virtual void SetTitle(std::u16string_view /*title*/) {}
    virtual void SetIcon(const Icon& /*icon*/) {}
    virtual void SetCursor(Cursor /*cursor*/) {}
    virtual void Raise() {}
    virtual void Beep() {}
    virtual void InhibitScreenSaver(bool /*inhibit*/) {}
    virtual void ResetIdleTimer() {}
};

/// The shortest side that a window begun at the first size may be given. The layout keeps the scale that
/// the first size gave it, and one made for a large screen would be cut off in a window narrower than that.
constexpr int GetSmallestWindowSide(Size first)
{
    constexpr int kSmallestSide = 240;
    // From this shorter side on, the screens are laid out at twice the size, for good.
    constexpr int kLargeSide = 480;
    const int shorter = std::min(first.width, first.height);
    return shorter >= kLargeSide ? kLargeSide : std::min(kSmallestSide, shorter);
}

/// Makes the display the device's screen, and the calling thread the UI thread, starting afresh: no windows,
/// classes or messages, and not quitting. Null detaches it. The display stays the caller's.
void AttachDisplay(Display* display);

/// Lets the calling thread act as the UI thread too. The two must take turns.
void ShareUiThread();

} // namespace orvane::platform
