#pragma once

#include "platform/display/display.h"
#include "platform/system/clock.h"
#include "platform/window/queue.h"

#include <bitset>
#include <deque>

namespace orvane::platform::detail {

bool Passes(const Message& message, const MessageFilter& filter);

/// Stylus and key input. Which window gets it is decided only when it is taken, since handling one message
/// can move the focus or open a window for the next.
class InputQueue {
public:
    void Add(const DisplayEvent& event);
    std::optional<Message> Take(const MessageFilter& filter, PeekMode mode);

    bool IsKeyDown(KeyCode key) const { return key >= 0 && key < kKeyCount && keys_down_[key]; }
    Point GetStylusPoint() const { return stylus_point_; }

    /// Whether the press that is being handled has been lifted, or has moved further than `slack`.
    bool HasStylusLeft(Point point, int slack) const;

    /// The right mouse button is played as a press that lasts long enough to be held, unless it is recognised
    /// sooner.
    bool IsPlayingHold() const { return hold_start_.has_value(); }
    std::optional<Milliseconds> GetTimeToHoldEnd() const;
    void EndHold();

private:
    static constexpr int kKeyCount = 256;

    void AddStylus(MessageId message, Point point);
    void AddKey(MessageId message, KeyCode key);
    void Push(MessageId message, WParam wparam, LParam lparam);

    Message Address(Message message) const;
    WindowHandle FindStylusTarget(const Message& message) const;
    bool IsDoubleTap(const Message& press) const;
    void NoteTaken(const Message& message);

    std::deque<Message> waiting_;
    /// These three are as the display last reported them; the rest follows what has been taken.
    Point stylus_point_;
    std::bitset<kKeyCount> keys_pressed_;
    std::optional<Milliseconds> hold_start_;

    std::bitset<kKeyCount> keys_down_;
    Message last_press_;
};

} // namespace orvane::platform::detail
