#pragma once

#include "platform/base/flags.h"

#include <cstdint>

namespace orvane::skin {

/// A press reaches its control as one query, at most one drag start, any number of drag steps and one
/// release.
enum class GesturePhase {
    /// The stylus went down. The control answers with the gestures it wants; with none, the press ends here.
    Query,
    DragStart,
    DragStep,
    Release,
};

enum class Gesture : std::uint32_t {
    Tap = 0x1,
    DoubleTap = 0x2,
    /// Lifted after 400 ms or more.
    LongPress = 0x4,
    /// The shell's tap-and-hold, reported while the stylus is still down.
    Hold = 0x8,
    DragRight = 0x10,
    DragLeft = 0x20,
    DragDown = 0x40,
    DragUp = 0x80,
    /// Only in the answer to a query: every move is a drag step, and no direction is decided.
    FreeDrag = 0x100,
    /// Only in the answer to a query: one pixel of movement decides the direction.
    FineThreshold = 0x200,
};

using Gestures = Flags<Gesture>;

constexpr Gestures operator|(Gesture a, Gesture b)
{
    return {a, b};
}

inline constexpr Gestures kHorizontalDrags = Gesture::DragRight | Gesture::DragLeft;
inline constexpr Gestures kVerticalDrags = Gesture::DragDown | Gesture::DragUp;
inline constexpr Gestures kAllDrags = kHorizontalDrags | kVerticalDrags;

/// What the stylus has just done.
struct GestureCode {
    GesturePhase phase = GesturePhase::Query;
    /// The drag's direction once there is one, or what a release turned out to be. Empty for a press that
    /// came to nothing.
    Gestures gestures;

    constexpr bool IsRelease(Gesture result) const
    {
        return phase == GesturePhase::Release && gestures.Has(result);
    }
    friend constexpr bool operator==(const GestureCode&, const GestureCode&) = default;
};

} // namespace orvane::skin
