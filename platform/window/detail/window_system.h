#pragma once

#include "platform/window/detail/input_queue.h"
#include "platform/window/detail/mailbox.h"
#include "platform/window/detail/screen_buffer.h"
#include "platform/window/detail/timer_list.h"
#include "platform/window/detail/window_tree.h"
#include "platform/window/screen.h"

namespace orvane::platform::detail {

/// What starts afresh with each display. Only the UI thread touches it.
struct Session {
    std::vector<WindowClass> classes;
    InputQueue input;
    TimerList timers;

    WindowHandle active;
    WindowHandle focus;
    WindowHandle capture;
    bool is_in_foreground = true;

    /// What the display has reported, until the program is at a point where it can take the consequences.
    std::optional<Size> new_screen_size;
    std::optional<bool> new_foreground;
    std::optional<Milliseconds> last_hibernation;

    /// How many window procedures and `GetMessage` calls are under way.
    int nesting = 0;
    int paint_nesting = 0;
    std::uint64_t paints_begun = 0;
    /// The top-level windows that have yet to be told that the user closed the program.
    std::vector<WindowHandle> to_close;
    /// When a `QuitPause` ends by itself.
    std::optional<Milliseconds> quit_pause_end;
    int exit_code = 0;

    Cursor cursor = Cursor::None;
    DisplayOrientation orientation = DMDO_0;
    IdleTimeouts idle_timeouts;
    bool is_task_bar_hidden = false;
    bool is_input_panel_up = false;
};

/// The state behind the calls of platform/window.
struct WindowSystem : Session {
    WindowSystem();

    Display* display;
    ScreenBuffer screen;
    WindowTree windows;
    Mailbox mailbox;
    std::atomic<bool> wants_idle_reset = false;
};

WindowSystem& GetWindowSystem();
bool IsUiThread();

inline Window* FindWindowRecord(WindowHandle handle)
{
    return GetWindowSystem().windows.Find(handle);
}

// Steps that the files of platform/window share.

void PresentScreen();
void ResizeScreen(Size size);

/// Takes what the display has, without running any window procedure.
void CollectEvents();
/// Shows the screen and sleeps, for the time-out at most.
void WaitForEvents(std::optional<Milliseconds> timeout, WaitReason reason);

/// Raises the top-level window of this one and makes it the active one.
void Activate(WindowHandle window);
void SetInForeground(bool in_foreground);
/// Takes the capture, the focus and the activation away from a window that is no longer to be seen.
void Withdraw(WindowHandle window);

} // namespace orvane::platform::detail
