/*
 * Judges one press by its travel from where it began: Move settles the direction of a drag, and
 * Lift names the gesture at the end. A direction, once settled, holds for the rest of the press
 * and is what Lift then reports.
 */
#include "skin/window/press.h"

#include <cstdlib>

namespace orvane::skin {

namespace {

// Counted in border units, so a unit of 2 pixels makes a slop of 20 pixels.
constexpr int kSlopUnits = 10;
constexpr int kDirectionRatio = 4;
constexpr std::uint32_t kTapMs = 200;
constexpr std::uint32_t kLongPressMs = 400;

Gestures DecideAxis(int along, int across, int threshold, Gesture forward, Gesture backward)
{
    // With a threshold of 10, travel of 12 along and 40 across still counts, as 40 is less than 4
    // * 12; with 48 across it does not.
    if (std::abs(along) <= threshold || std::abs(across) >= kDirectionRatio * std::abs(along))
        return {};
    return along > 0 ? forward : backward;
}

} // namespace

Press::Press(Gestures wanted, Point down, int unit) : wanted_(wanted), down_(down), slop_(kSlopUnits * unit)
{
    // A free drag would take every press for itself, leaving none for the taps.
    if (wanted.Has(Gesture::FreeDrag) &&
        wanted.HasAny({Gesture::Tap, Gesture::DoubleTap, Gesture::LongPress}))
        wanted_ = wanted.Without(Gesture::FreeDrag) | kAllDrags;
}

std::optional<GestureCode> Press::Move(Point point)
{
    if (!wanted_.HasAny(kAllDrags | Gesture::FreeDrag))
        return std::nullopt;
    // A wanted free drag counts as a drag from the outset, so its moves are all steps without a
    // direction.
    if (!IsDrag()) {
        direction_ = DecideDirection(point - down_);
        if (!direction_.IsEmpty())
            return GestureCode{GesturePhase::DragStart, direction_};
    }
    return GestureCode{GesturePhase::DragStep, direction_};
}

Gestures Press::DecideDirection(Point travel) const
{
    const int threshold = wanted_.Has(Gesture::FineThreshold) ? 1 : slop_;
    Gestures direction;
    // Both axes can be chosen at once: where both are wanted and the slop is 10, travel of (20,
    // 30) gives right and down.
    if (wanted_.HasAny(kHorizontalDrags))
        direction.Set(DecideAxis(travel.x, travel.y, threshold, Gesture::DragRight, Gesture::DragLeft));
    if (wanted_.HasAny(kVerticalDrags))
        direction.Set(DecideAxis(travel.y, travel.x, threshold, Gesture::DragDown, Gesture::DragUp));
    return direction;
}

Gestures Press::Lift(Point point, std::uint32_t elapsed_ms) const
{
    if (IsDrag())
        return direction_;
    if (wanted_.Has(Gesture::LongPress) && elapsed_ms >= kLongPressMs)
        return Gesture::LongPress;

    const Point travel = point - down_;
    if (std::abs(travel.x) >= slop_ || std::abs(travel.y) >= slop_)
        return {};
    // Where double taps are wanted, the length of the press does not matter here. Otherwise a
    // press of 300 ms is too long for a tap.
    if (wanted_.Has(Gesture::DoubleTap) || (wanted_.Has(Gesture::Tap) && elapsed_ms < kTapMs))
        return Gesture::Tap;
    return {};
}

} // namespace orvane::skin
