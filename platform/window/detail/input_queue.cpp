/*
 * Turns display events into messages and hands them out by filter. Add queues input without a
 * window; Take addresses each message by the focus, capture and windows of that moment, and
 * NoteTaken then records what later addressing relies on. So there are two views of the keys:
 * keys_pressed_ runs ahead with the display, while keys_down_ follows what the program has taken.
 */
#include "platform/window/detail/input_queue.h"

#include "platform/window/detail/window_system.h"
#include "platform/window/gesture.h"
#include "platform/window/messages.h"
#include "platform/window/metrics.h"

#include <cstdlib>

namespace orvane::platform::detail {
namespace {

// Outlasts the tap-and-hold time, so that a played hold can be recognised before it is lifted.
constexpr Milliseconds kPlayedHoldMs = kTapAndHoldMs + 50;
constexpr Milliseconds kDoubleTapMs = 400;
constexpr int kDoubleTapUnits = 6;

bool IsStylus(const Message& message)
{
    return message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST;
}

bool IsPress(const Message& message)
{
    return message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONDBLCLK;
}

bool IsNear(Point a, Point b, int slack)
{
    return std::abs(a.x - b.x) <= slack && std::abs(a.y - b.y) <= slack;
}

WindowHandle FindPressTarget(Point point)
{
    WindowSystem& system = GetWindowSystem();
    Window* hit = system.windows.HitTest(point);
    Window* captor = system.windows.Find(system.capture);
    // The captor gets presses that hit nothing or another top-level window. Within its own
    // top-level window, the window under the stylus still wins.
    if (captor && (!hit || &hit->GetTopLevel() != &captor->GetTopLevel()))
        hit = captor;
    return hit && hit->GetTopLevel().IsEnabled() ? hit->handle : WindowHandle{};
}

} // namespace

bool Passes(const Message& message, const MessageFilter& filter)
{
    const bool takes_all = filter.first == 0 && filter.last == 0;
    return (takes_all || (message.message >= filter.first && message.message <= filter.last)) &&
           (!filter.window || message.window == filter.window || IsChild(filter.window, message.window));
}

void InputQueue::Add(const DisplayEvent& event)
{
    using Kind = DisplayEvent::Kind;
    // A hold being played does not count as pressed: a real press can replace it, and moves and
    // lifts are ignored until then.
    const bool is_pressed = keys_pressed_[VK_LBUTTON] && !hold_start_;
    if (event.kind == Kind::KeyDown || event.kind == Kind::KeyUp) {
        AddKey(event.kind == Kind::KeyDown ? WM_KEYDOWN : WM_KEYUP, event.key);
    } else if (event.kind == Kind::Text) {
        for (const char16_t unit : event.text)
            Push(WM_CHAR, unit, 0);
    } else if (!is_pressed && (event.kind == Kind::StylusDown || event.kind == Kind::Hold)) {
        // Lifts a hold that is still being played, so that the new press does not follow another
        // without a lift between them.
        EndHold();
        AddStylus(WM_LBUTTONDOWN, event.point);
        if (event.kind == Kind::Hold)
            hold_start_ = GetTickCount();
    } else if (is_pressed && event.kind == Kind::StylusMove && event.point != stylus_point_) {
        AddStylus(WM_MOUSEMOVE, event.point);
    } else if (is_pressed && event.kind == Kind::StylusUp) {
        AddStylus(WM_LBUTTONUP, event.point);
    }
}

void InputQueue::AddStylus(MessageId message, Point point)
{
    // A program that falls behind goes straight to where the stylus is.
    if (message == WM_MOUSEMOVE && !waiting_.empty() && waiting_.back().message == WM_MOUSEMOVE)
        waiting_.pop_back();
    // Set before the push, which stamps this point on the message.
    stylus_point_ = point;
    keys_pressed_[VK_LBUTTON] = message != WM_LBUTTONUP;
    Push(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, 0);
}

void InputQueue::AddKey(MessageId message, KeyCode key)
{
    if (key <= 0 || key >= kKeyCount)
        return;
    const bool was_down = keys_pressed_[key];
    keys_pressed_[key] = message == WM_KEYDOWN;
    // These keys arrive as hotkeys for both press and release, told apart by MOD_KEYUP; their
    // repeats are dropped.
    if (key == VK_F1 || key == VK_F2) {
        if (message == WM_KEYUP || !was_down)
            Push(WM_HOTKEY, key, MakeLParam(message == WM_KEYUP ? MOD_KEYUP : 0, key));
        return;
    }
    // Likewise a held key does not pile up repeats that would run on after it is let go.
    const LParam lparam = was_down ? kKeyRepeatBit | 1 : 1;
    // Three key-downs in a row leave two messages: the first has lparam 1, the second adds the
    // repeat bit, and the third equals the second and is dropped.
    const Message* last = waiting_.empty() ? nullptr : &waiting_.back();
    if (!last || last->message != message || last->wparam != static_cast<WParam>(key) ||
        last->lparam != lparam)
        Push(message, key, lparam);
}

void InputQueue::Push(MessageId message, WParam wparam, LParam lparam)
{
    waiting_.push_back({{}, message, wparam, lparam, GetTickCount(), stylus_point_});
}

std::optional<Message> InputQueue::Take(const MessageFilter& filter, PeekMode mode)
{
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        // Only this copy is addressed. A message left waiting is addressed anew next time, when
        // the focus may have moved.
        const Message message = Address(*it);
        // Input without a target is dropped only at the front, even on a mere peek. Further back
        // it stays, since handling the messages before it may still give it a window.
        if (!message.window && it == waiting_.begin()) {
            it = waiting_.erase(it);
            // Noted although no window gets it, so that keys_down_ does not miss a release.
            NoteTaken(message);
        } else if (message.window && Passes(message, filter)) {
            if (mode == PM_REMOVE) {
                waiting_.erase(it);
                NoteTaken(message);
            }
            return message;
        } else {
            ++it;
        }
    }
    return {};
}

Message InputQueue::Address(Message message) const
{
    if (!IsStylus(message)) {
        const WindowHandle target = GetFocus() ? GetFocus() : GetActiveWindow();
        message.window = IsWindowEnabled(target) ? target : WindowHandle{};
        return message;
    }
    message.window = FindStylusTarget(message);
    message.lparam = ToLParam(ScreenToClient(message.window, message.point));
    // Needs the window found above, whose class decides whether it wants double taps.
    if (message.message == WM_LBUTTONDOWN && IsDoubleTap(message))
        message.message = WM_LBUTTONDBLCLK;
    return message;
}

WindowHandle InputQueue::FindStylusTarget(const Message& message) const
{
    // Moves and the lift go to the window that was pressed, even outside its bounds, while it is
    // visible. This asks keys_down_ because the display may already have reported the lift that
    // ends this stroke.
    const bool continues_stroke =
        !IsPress(message) && keys_down_[VK_LBUTTON] && IsWindowVisible(last_press_.window);
    return continues_stroke ? last_press_.window : FindPressTarget(message.point);
}

bool InputQueue::IsDoubleTap(const Message& press) const
{
    const Window* window = GetWindowSystem().windows.Find(press.window);
    // A double tap is kept as WM_LBUTTONDBLCLK, so a quick third tap counts as a first one again.
    return window && (window->window_class.style & CS_DBLCLKS) && last_press_.window == press.window &&
           last_press_.message == WM_LBUTTONDOWN && press.time - last_press_.time <= kDoubleTapMs &&
           IsNear(press.point, last_press_.point, BorderUnits(kDoubleTapUnits));
}

void InputQueue::NoteTaken(const Message& message)
{
    if (IsPress(message))
        last_press_ = message;
    if (IsPress(message) || message.message == WM_LBUTTONUP)
        keys_down_[VK_LBUTTON] = IsPress(message);
    else if (message.message == WM_KEYDOWN || message.message == WM_KEYUP)
        keys_down_[message.wparam] = message.message == WM_KEYDOWN;
}

bool InputQueue::HasStylusLeft(Point point, int slack) const
{
    // Looks ahead at waiting input without taking it. The point is in screen coordinates, as in
    // the messages.
    return !keys_down_[VK_LBUTTON] ||
           std::any_of(waiting_.begin(), waiting_.end(), [&](const Message& message) {
               return message.message == WM_LBUTTONUP ||
                      (IsStylus(message) && !IsNear(message.point, point, slack));
           });
}

std::optional<Milliseconds> InputQueue::GetTimeToHoldEnd() const
{
    if (!hold_start_)
        return {};
    // The cap makes an overdue hold answer 0.
    return kPlayedHoldMs - std::min(GetTickCount() - *hold_start_, kPlayedHoldMs);
}

void InputQueue::EndHold()
{
    // Clears the start as it reads it, so a second call adds no second lift.
    if (std::exchange(hold_start_, {}))
        AddStylus(WM_LBUTTONUP, stylus_point_);
}

} // namespace orvane::platform::detail
