#pragma once

#include "platform/base/geometry.h"
#include "skin/control/gesture.h"

#include <cstdint>
#include <optional>

namespace orvane::skin {

/// The rules that make a gesture of one press of the stylus.
class Press {
public:
    /// How long after a release a second press still makes a double tap.
    static constexpr std::uint32_t kDoubleTapMs = 200;

    /// `unit` is the screen's border unit in pixels.
    Press(Gestures wanted, Point down, int unit);

    /// What the control is to hear of a move, if anything.
    std::optional<GestureCode> Move(Point point);

    /// A drag's release reports its direction, however the press ends.
    bool IsDrag() const { return wanted_.Has(Gesture::FreeDrag) || !direction_.IsEmpty(); }
    Gestures GetDirection() const { return direction_; }

    /// What lifting the stylus there makes of the press. A tap may yet turn into a double tap.
    Gestures Lift(Point point, std::uint32_t elapsed_ms) const;

private:
    Gestures DecideDirection(Point travel) const;

    Gestures wanted_;
    Point down_;
    int slop_;
    Gestures direction_;
};

} // namespace orvane::skin
