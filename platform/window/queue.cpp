/*
 * Runs the UI thread's message loop: gathers what the desktop reports, picks the next message,
 * sleeps when there is none and calls window procedures. CollectEvents only records resizes,
 * activations and close requests in the shared WindowSystem; DoDeferredWork acts on the first two
 * later, when a loop is about to dispatch. Quitting is a state of the mailbox that GetMessage
 * looks at ahead of the queue. The nesting count, raised by GetMessage and DispatchMessage,
 * singles out the outermost loop, which alone hands out the WM_CLOSE messages of a quit.
 */
#include "platform/window/queue.h"

#include "platform/base/scope_guard.h"
#include "platform/display/lost_display.h"
#include "platform/display/signal_watcher.h"
#include "platform/window/detail/window_system.h"
#include "platform/window/messages.h"

#include <chrono>

namespace orvane::platform {

using detail::GetWindowSystem;
using detail::WindowSystem;

namespace {

/// Freeing memory takes the program some time, and a machine that is short of it stays so for a while.
constexpr Milliseconds kHibernationIntervalMs = 5000;
/// What a pause leaves of the time that a signal gives, for the rest of the way out.
constexpr std::chrono::milliseconds kTimeToEndAfterPause{3000};

auto EnterNesting()
{
    ++GetWindowSystem().nesting;
    return ScopeGuard([] { --GetWindowSystem().nesting; });
}

std::optional<Milliseconds> Sooner(std::optional<Milliseconds> a, std::optional<Milliseconds> b)
{
    // Empty means no limit, yet an empty optional compares less than a full one, so std::min
    // serves only when both are set: none and 40 give 40, as do 70 and 40.
    return a && b ? std::min(a, b) : a ? a : b;
}

bool TakesAll(const MessageFilter& filter)
{
    return filter.first == 0 && filter.last == 0 && !filter.window;
}

void BeginClosing(WindowSystem& system)
{
    // The list is filled only while no quit is on record, so a second request does not bring back
    // windows that have already had their WM_CLOSE.
    if (!system.mailbox.HasQuit())
        system.to_close = GetChildWindows({});
    system.quit_pause_end.reset();
    system.mailbox.Quit();
}

std::optional<Milliseconds> GetTimeToPauseEnd(const WindowSystem& system)
{
    if (!system.quit_pause_end)
        return std::nullopt;
    // The difference is read as signed, which holds across a wrap of the tick count. An end that
    // passed 200 ms ago gives -200, then 0, not a huge wait.
    return static_cast<Milliseconds>(
        std::max<std::int32_t>(static_cast<std::int32_t>(*system.quit_pause_end - GetTickCount()), 0));
}

void EndPauseWhenDue(WindowSystem& system)
{
    if (GetTimeToPauseEnd(system) == 0U) {
        system.quit_pause_end.reset();
        system.mailbox.Quit();
    }
}

bool HasDeferredWork(const WindowSystem& system)
{
    // Keep this in step with DoDeferredWork: WaitMessage wakes its caller for what is listed here,
    // and would sleep through anything left out.
    return system.new_screen_size || system.new_foreground || system.mailbox.HasSent();
}

/// As on the device, every top-level window is told, and each decides for itself what it can give back.
void PostHibernation(WindowSystem& system)
{
    const Milliseconds now = GetTickCount();
    // The interval runs from the last posting, not the last event: after a posting at tick 12000,
    // an event at 16999 is dropped and one at 17000 posts again.
    if (system.last_hibernation && now - *system.last_hibernation < kHibernationIntervalMs)
        return;
    system.last_hibernation = now;
    for (const detail::Window* window : system.windows.GetTopLevel())
        system.mailbox.Post({window->handle, WM_HIBERNATE, 0, 0, now});
}

/// This runs window procedures, so it is left to callers that are about to dispatch anyway. A look for
/// pending input from the middle of a paint must not have the screen resized under it.
void DoDeferredWork(WindowSystem& system)
{
    system.mailbox.AnswerSent();
    // Each field is emptied before its work starts, because that work runs window procedures, and
    // a loop started by one of them comes back here and would repeat it.
    if (const auto size = std::exchange(system.new_screen_size, {}))
        detail::ResizeScreen(*size);
    if (const auto in_foreground = std::exchange(system.new_foreground, {}))
        detail::SetInForeground(*in_foreground);
}

std::optional<Message> TakeInput(WindowSystem& system, const MessageFilter& filter, PeekMode mode)
{
    if (IsQuitting())
        return {};
    const auto message = system.input.Take(filter, mode);
    if (message && mode == PM_REMOVE && message->message == WM_LBUTTONDOWN)
        detail::Activate(message->window);
    return message;
}

std::optional<Message> TakeMessage(WindowSystem& system, const MessageFilter& filter, PeekMode mode)
{
    if (auto posted = system.mailbox.Take(filter, mode)) {
        posted->point = system.input.GetStylusPoint();
        return posted;
    }
    if (const auto input = TakeInput(system, filter, mode))
        return input;
    // WM_PAINT is never queued but made from a window's invalid state, so taking it removes
    // nothing, and it comes again until the window is painted. A filter for timers alone fails the
    // test below and goes on to them.
    if (const detail::Window* invalid = system.windows.FindInvalid(filter.window)) {
        const Message paint{invalid->handle, WM_PAINT, 0, 0, GetTickCount()};
        if (detail::Passes(paint, filter))
            return paint;
    }
    return system.timers.Take(filter, mode);
}

/// A window is closed only once nothing that may still use it is under way.
Message NextQuitMessage(WindowSystem& system, bool is_outermost)
{
    while (is_outermost && !system.to_close.empty()) {
        // Each handle leaves the list before its WM_CLOSE is returned, so a window that refuses to
        // close is asked once and cannot hold up the end. For a list of A and B the loop gets B,
        // then A if it still exists, then WM_QUIT.
        const WindowHandle window = system.to_close.back();
        system.to_close.pop_back();
        if (IsWindow(window))
            return {window, WM_CLOSE};
    }
    return {{}, WM_QUIT, static_cast<WParam>(system.exit_code)};
}

} // namespace

void detail::CollectEvents()
{
    using Kind = DisplayEvent::Kind;
    WindowSystem& system = GetWindowSystem();
    while (const auto event = system.display->PollEvent()) {
        if (event->kind == Kind::CloseRequested)
            BeginClosing(system);
        else if (event->kind == Kind::Resized)
            system.new_screen_size = event->size;
        else if (event->kind == Kind::Activated || event->kind == Kind::Deactivated)
            system.new_foreground = event->kind == Kind::Activated;
        else if (event->kind == Kind::LowMemory)
            PostHibernation(system);
        else
            system.input.Add(*event);
    }
    if (system.input.GetTimeToHoldEnd() == 0U)
        system.input.EndHold();
    if (system.wants_idle_reset.exchange(false))
        system.display->ResetIdleTimer();
    EndPauseWhenDue(system);
}

void detail::WaitForEvents(std::optional<Milliseconds> timeout, WaitReason reason)
{
    WindowSystem& system = GetWindowSystem();
    PresentScreen();
    // The nearest of three moments ends the wait, so it can be shorter than asked and callers must
    // loop. No time-out, 300 ms of hold and 1200 ms of pause make it 300 ms at most.
    system.display->Wait(Sooner(Sooner(timeout, system.input.GetTimeToHoldEnd()), GetTimeToPauseEnd(system)),
                         system.input.IsPlayingHold() ? WaitReason::Pause : reason);
}

bool GetMessage(Message& message, MessageFilter filter)
{
    WindowSystem& system = GetWindowSystem();
    // Read before the guard raises the count. Procedures that DoDeferredWork runs below already
    // see the raised count, so loops they start are nested.
    const bool is_outermost = system.nesting == 0;
    const auto nested = EnterNesting();
    for (;;) {
        detail::CollectEvents();
        DoDeferredWork(system);
        // Tested after the deferred work, since a procedure run there may quit, and before the
        // queue, so messages still posted are no longer returned. The filter does not apply to
        // what a quit returns.
        if (IsQuitting()) {
            message = NextQuitMessage(system, is_outermost);
            return message.message != WM_QUIT;
        }
        if (const auto taken = TakeMessage(system, filter, PM_REMOVE)) {
            message = *taken;
            return true;
        }
        detail::WaitForEvents(system.timers.GetTimeToNext(filter), WaitReason::Idle);
    }
}

bool PeekMessage(Message& message, MessageFilter filter, PeekMode mode)
{
    // The queue is the UI thread's: to a worker that runs the same code it is always empty.
    if (!detail::IsUiThread())
        return false;
    WindowSystem& system = GetWindowSystem();
    detail::CollectEvents();
    if (mode == PM_REMOVE && TakesAll(filter))
        DoDeferredWork(system);
    const auto taken = TakeMessage(system, filter, mode);
    if (taken)
        message = *taken;
    return taken.has_value();
}

bool WaitMessage(std::uint32_t timeout_ms, MessageFilter filter)
{
    WindowSystem& system = GetWindowSystem();
    const Milliseconds start = GetTickCount();
    for (;;) {
        detail::CollectEvents();
        if (IsQuitting())
            return false;
        // Deferred work wakes only a caller whose filter takes all, as only such a PeekMessage
        // does it. That caller may then find no message.
        if (TakeMessage(system, filter, PM_NOREMOVE) || (TakesAll(filter) && HasDeferredWork(system)))
            return true;
        // Counted from the start on each round, so early wake-ups do not lengthen the wait. A
        // time-out of 0 looks once and gives up.
        const Milliseconds elapsed = GetTickCount() - start;
        const auto next_timer = system.timers.GetTimeToNext(filter);
        if (timeout_ms == kInfinite)
            detail::WaitForEvents(next_timer, WaitReason::Idle);
        else if (elapsed < timeout_ms)
            detail::WaitForEvents(Sooner(timeout_ms - elapsed, next_timer), WaitReason::Pause);
        else
            return false;
    }
}

void SleepUntil(std::uint32_t tick)
{
    detail::PresentScreen();
    for (;;) {
        detail::CollectEvents();
        const auto remaining = static_cast<std::int32_t>(tick - GetTickCount());
        if (remaining <= 0 || IsQuitting())
            return;
        detail::WaitForEvents(remaining, WaitReason::Pause);
    }
}

void TranslateMessage(const Message& message)
{
    const auto key = static_cast<KeyCode>(message.wparam);
    if (message.message == WM_KEYDOWN &&
        (key == VK_BACK || key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE))
        PostMessage(message.window, WM_CHAR, message.wparam, message.lparam);
}

LResult DispatchMessage(const Message& message)
{
    WindowSystem& system = GetWindowSystem();
    const detail::Window* window = system.windows.Find(message.window);
    if (!window)
        return 0;
    const auto nested = EnterNesting();
    const std::uint64_t paints_before = system.paints_begun;
    // The procedure may destroy its own window, so the record must not be touched after this call;
    // the lines below use the handle.
    const LResult result = window->procedure(message.window, message.message, message.wparam, message.lparam);
    // A procedure that does not paint would be asked again for ever.
    if (message.message == WM_PAINT && system.paints_begun == paints_before)
        DefWindowProc(message.window, WM_PAINT, 0, 0);
    // With three invalid windows the screen is shown after the third paint, not in three steps,
    // and not from inside a paint still under way.
    if (message.message == WM_PAINT && system.paint_nesting == 0 && !system.windows.FindInvalid())
        detail::PresentScreen();
    return result;
}

bool PostMessage(WindowHandle window, MessageId message, WParam wparam, LParam lparam)
{
    if (window && !IsWindow(window))
        return false;
    if (message == WM_QUIT)
        GetWindowSystem().mailbox.Quit();
    else
        GetWindowSystem().mailbox.Post({window, message, wparam, lparam, GetTickCount()});
    return true;
}

LResult SendMessage(WindowHandle window, MessageId message, WParam wparam, LParam lparam)
{
    const Message sent{window, message, wparam, lparam};
    // On the UI thread the procedure runs before this returns, ahead of everything queued. A
    // worker's message is answered in DoDeferredWork, so the UI thread must not be waiting for
    // that worker.
    if (detail::IsUiThread())
        return DispatchMessage(sent);
    return IsWindow(window) ? GetWindowSystem().mailbox.Send(sent) : 0;
}

void PostQuitMessage(int exit_code)
{
    GetWindowSystem().exit_code = exit_code;
    GetWindowSystem().mailbox.Quit();
}

bool IsQuitting()
{
    return GetWindowSystem().mailbox.IsQuitting();
}

QuitPause::QuitPause()
{
    WindowSystem& system = GetWindowSystem();
    const auto time_left = GetTimeLeftToEnd();
    // Pause comes last because it changes the mailbox; it must not run when one of the other tests
    // already rules a pause out.
    if (WasX11WindowLost() || (time_left && *time_left <= kTimeToEndAfterPause) || !system.mailbox.Pause())
        return;
    is_pausing_ = true;
    // With 10 seconds left the pause may last 7000 ms. Without a signal no end is set, and the
    // pause lasts as long as the object.
    if (time_left)
        system.quit_pause_end =
            GetTickCount() + static_cast<Milliseconds>((*time_left - kTimeToEndAfterPause).count());
}

QuitPause::~QuitPause()
{
    // Without this test, an object that paused nothing would make a running program quit.
    if (!is_pausing_)
        return;
    WindowSystem& system = GetWindowSystem();
    system.quit_pause_end.reset();
    system.mailbox.Quit();
}

WParam SetTimer(WindowHandle window, WParam id, std::uint32_t interval_ms)
{
    if (!IsWindow(window))
        return 0;
    GetWindowSystem().timers.Set(window, id, interval_ms);
    return id;
}

bool KillTimer(WindowHandle window, WParam id)
{
    return GetWindowSystem().timers.Kill(window, id);
}

bool IsKeyDown(KeyCode key)
{
    return GetWindowSystem().input.IsKeyDown(key);
}

} // namespace orvane::platform
