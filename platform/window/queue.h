#pragma once

#include "platform/window/types.h"

#include <cstdint>
#include <optional>

// The one message queue, the UI thread's. Messages come in this order: posted ones, input, `WM_PAINT`,
// `WM_TIMER`. Only `PostMessage`, `SendMessage` and `IsQuitting` may be called from other threads.

namespace orvane::platform {

/// Selects messages by number, both ends included, and by window, children included. The default takes all.
struct MessageFilter {
    MessageId first = 0;
    MessageId last = 0;
    WindowHandle window;
};

enum PeekMode { PM_NOREMOVE, PM_REMOVE };

/// Sleeps until there is a message. False, with `WM_QUIT` in `message`, once the program is quitting, and
/// from then on every time: a nested loop just ends, and has nothing to post again.
bool GetMessage(Message& message, MessageFilter filter = {});

/// Never waits and never answers `WM_QUIT`: a long operation that pumps asks `IsQuitting`.
bool PeekMessage(Message& message, MessageFilter filter, PeekMode mode);

/// Sleeps until a message that passes the filter is waiting (true; it stays queued), or until the time has
/// passed or the program is quitting (false).
bool WaitMessage(std::uint32_t timeout_ms, MessageFilter filter = {});

/// Shows what has been drawn and sleeps until `GetTickCount` reaches the tick, handling no message: the pause
/// between two frames of an animation. Returns at once when the program is quitting.
void SleepUntil(std::uint32_t tick);

/// Posts the `WM_CHAR` of backspace, tab, return and escape. Typed text arrives as `WM_CHAR` by itself.
void TranslateMessage(const Message& message);
LResult DispatchMessage(const Message& message);

/// False when the window is gone: whatever the message carries is then still the caller's. With no window,
/// the message is for the loop itself.
bool PostMessage(WindowHandle window, MessageId message, WParam wparam = 0, LParam lparam = 0);

/// From another thread it waits until the UI thread looks at its queue; 0 when the program quits first.
LResult SendMessage(WindowHandle window, MessageId message, WParam wparam = 0, LParam lparam = 0);

void PostQuitMessage(int exit_code = 0);

/// True after `PostQuitMessage`, and once the user has closed the desktop window or sent SIGINT or SIGTERM.
/// In those cases every nested loop ends first; then the outermost one gets `WM_CLOSE` for each top-level
/// window, and ends.
bool IsQuitting();

/// Once the program is quitting, lets it tell the user one last thing in its window before it goes on: for
/// as long as this is kept, loops run as they did before, and `IsQuitting` is false. Another request to close
/// ends the pause, and so does the time that a signal gives the program to end in. Nothing changes while the
/// program is not quitting, or once its window can show nothing. The UI thread's; not nested.
class QuitPause {
public:
    QuitPause();
    ~QuitPause();
    QuitPause(const QuitPause&) = delete;
    QuitPause& operator=(const QuitPause&) = delete;

private:
    bool is_pausing_ = false;
};

/// Starts the timer, or starts it again. Answers the id, or 0 when the window is gone. A timer dies with its
/// window.
WParam SetTimer(WindowHandle window, WParam id, std::uint32_t interval_ms);
bool KillTimer(WindowHandle window, WParam id);

} // namespace orvane::platform
