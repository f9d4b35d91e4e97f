// What the stylus and the keys do to a tree view.

#include "platform/controls/tree/tree_window.h"
#include "platform/window/metrics.h"
#include "platform/window/queue.h"

#include <algorithm>
#include <cmath>

namespace orvane::platform {
namespace {

constexpr int kDragThresholdUnits = 6;

constexpr WParam kGlideTimer = 1;
constexpr Milliseconds kGlideFrame = 16;
constexpr double kSpeedKeptPerFrame = 0.95;
// In pixels per millisecond. At 0.07 a frame of 16 ms moves 1.12 pixels, cut to 1, so a fling that
// starts at all also moves.
constexpr double kSlowestGlide = 0.07;
/// A stylus that has rested for this long is lifted, not flung.
constexpr Milliseconds kRest = 80;

} // namespace

void TreeWindow::OnPress(Point at)
{
    // The speed is read into the stroke before StopGliding clears it; the other order would turn
    // every catch into a tap.
    SetFocus(GetWindow());
    // A press that catches the gliding rows is no tap on whichever happens to be there.
    stroke_ = Stroke{at, scroll_, at, GetTickCount(), speed_ != 0};
    StopGliding();
}

void TreeWindow::OnMove(Point to)
{
    if (!stroke_)
        return;
    const Point moved = to - stroke_->down;
    stroke_->is_drag |= std::max(std::abs(moved.x), std::abs(moved.y)) > BorderUnits(kDragThresholdUnits);
    if (!stroke_->is_drag)
        return;
    // Measured from the press, not from the last move, so rounding and limits at the ends don't
    // add up to a drift.
    ScrollTo(stroke_->scroll_at_down - moved);

    // Moves within one clock tick are left out to avoid dividing by zero; their distance counts in
    // the next measured move.
    if (const Milliseconds elapsed = GetTickCount() - stroke_->last_time; elapsed > 0) {
        // Averages the old speed with the newest. From rest, 20 pixels upwards in 10 ms is 2, so
        // the speed becomes 1, and 1.5 after another such move.
        speed_ = (speed_ + static_cast<double>(stroke_->last.y - to.y) / elapsed) / 2;
        stroke_->last = to;
        stroke_->last_time += elapsed;
    }
}

void TreeWindow::OnRelease()
{
    // The stroke is cleared first, because a tap notifies the parent, whose handler may run
    // further code on this window.
    const std::optional<Stroke> stroke = std::exchange(stroke_, std::nullopt);
    if (!stroke)
        return;
    if (!stroke->is_drag)
        OnTap(stroke->down);
    else if (GetTickCount() - stroke->last_time < kRest && std::abs(speed_) >= kSlowestGlide)
        SetTimer(GetWindow(), kGlideTimer, kGlideFrame);
    else
        StopGliding();
}

void TreeWindow::Glide()
{
    const int before = scroll_.y;
    ScrollTo({scroll_.x, before + static_cast<int>(speed_ * kGlideFrame)});
    speed_ *= kSpeedKeptPerFrame;
    // Ends the glide at either end of the content, and also when the step has shrunk below one
    // pixel and is cut to 0.
    if (scroll_.y == before)
        StopGliding();
}

void TreeWindow::StopGliding()
{
    speed_ = 0;
    KillTimer(GetWindow(), kGlideTimer);
}

void TreeWindow::OnTap(Point at)
{
    const Point point = at + scroll_;
    const int row = point.y / GetRowHeight();
    // Tests the point and not the row, since division rounds a small negative y to row 0.
    if (point.y < 0 || point.y >= GetContentHeight())
        return;
    const TreeItem item = model_.GetRows()[row].item;
    // A button is small for a finger, so all that lies left of the icon counts as the button.
    if (point.x < LayOutRow(row).icon.left)
        Toggle(item);
    else if (item == selection_)
        Notify(NM_CLICK, item, TVC_BYMOUSE);
    else
        Select(item, TVC_BYMOUSE);
}

void TreeWindow::Toggle(TreeItem item)
{
    if (!HasChildren(item))
        return;
    Expand(item, TVE_TOGGLE);
    RevealChildren(item);
}

void TreeWindow::OnKey(KeyCode key)
{
    StopGliding();
    const int count = static_cast<int>(model_.GetRows().size());
    // With nothing selected this is -1, so both down and up arrive at the first row.
    const int current = model_.FindRow(selection_).value_or(-1);
    // One row less than fits, so a row of the old page stays in view: 320 high with rows of 32
    // gives 9.
    const int page = std::max(GetClientRect(GetWindow()).Height() / GetRowHeight() - 1, 1);
    const auto go_to = [&](int row) {
        // An empty tree would hand clamp an upper bound of -1, below its lower one.
        if (count > 0)
            Select(model_.GetRows()[std::clamp(row, 0, count - 1)].item, TVC_BYKEYBOARD);
    };

    switch (key) {
    case VK_UP:
        return go_to(current - 1);
    case VK_DOWN:
        return go_to(current + 1);
    case VK_PRIOR:
        return go_to(current - page);
    case VK_NEXT:
        return go_to(current + page);
    case VK_HOME:
        return go_to(0);
    case VK_END:
        return go_to(count - 1);
    case VK_LEFT:
        if (IsExpanded(selection_))
            return Toggle(selection_);
        // A top-level item's parent has no row, so the selection stays where it is.
        return go_to(model_.FindRow(GetParentItem(selection_)).value_or(current));
    case VK_RIGHT:
        // An item without children stays put, as Toggle ignores it; an open one leads on to its
        // first child.
        if (current >= 0 && !IsExpanded(selection_))
            return Toggle(selection_);
        return go_to(current + 1);
    default:
        return;
    }
}

} // namespace orvane::platform
