/*
 * Lays out groups of a window's items by moving or stretching them as one. Both operations take
 * the rectangle around the group in screen coordinates, work out where the rules put it, and let
 * `AdjustItems` carry the change over to the items. The arithmetic is written once for a pair of
 * edges, and `Horizontal` and `Vertical` pick the pair for an axis. `Align::Keep` leaves both
 * edges where they are, so one axis can be changed alone.
 */
#include "foundation/device/screen_utils.h"
#include "platform/window/metrics.h"
#include "shell/native/wnd_base.h"

namespace orvane::shell {

using namespace platform;

namespace {

/// A rectangle's two edges along one axis.
struct Extent {
    int near = 0;
    int far = 0;
};

Extent Horizontal(const Rect& rect)
{
    return {rect.left, rect.right};
}

Extent Vertical(const Rect& rect)
{
    return {rect.top, rect.bottom};
}

/// How far the rule moves the group. `item` is the one that the rule may name.
int GetShift(GroupRule rule, Extent group, Extent area, std::optional<Extent> item)
{
    // For an area from 0 to 240 and a group from 20 to 120, `Near` with 10 gives -10, `Far` with 8
    // gives 240 - 8 - 120 = 112, and `Center` gives (240 - 100) / 2 - 20 = 50. When the named item
    // is missing, the group stands in for it and the shift is 0.
    switch (rule.align) {
    case Align::Near:
        return area.near + rule.value - group.near;
    case Align::Far:
        return area.far - rule.value - group.far;
    case Align::Center:
        return area.near + (area.far - area.near - (group.far - group.near)) / 2 - group.near;
    case Align::NearItem:
        return item.value_or(group).near - group.near;
    case Align::FarItem:
        return item.value_or(group).far - group.far;
    case Align::Keep:
        break;
    }
    return 0;
}

Extent Stretch(GroupRule rule, Extent group, Extent area)
{
    // At most one edge is replaced: `Far` with 8 turns a group from 20 to 120, in an area that
    // ends at 240, into 20 to 232. `Center` and the item rules change nothing here.
    return {rule.align == Align::Near ? area.near + rule.value : group.near,
            rule.align == Align::Far ? area.far - rule.value : group.far};
}

} // namespace

bool CWndBase::MoveGroup(GroupRule horizontal, GroupRule vertical, std::span<const int> item_ids)
{
    const Rect group = GetGroupRect(item_ids);
    const auto shift_along = [&](GroupRule rule, Extent (*axis)(const Rect&)) {
        // The value is looked up even when it is a margin; `GetShift` uses the item only for the
        // two rules that name one.
        const WindowHandle item = GetDlgItem(rule.value);
        return GetShift(rule, axis(group), axis(GetLayoutArea()),
                        item ? std::optional(axis(GetWindowRect(item))) : std::nullopt);
    };
    const Rect moved = group.Offset({shift_along(horizontal, Horizontal), shift_along(vertical, Vertical)});
    return AdjustItems(item_ids, group, moved);
}

bool CWndBase::StretchGroup(GroupRule horizontal, GroupRule vertical, std::span<const int> item_ids)
{
    const Rect group = GetGroupRect(item_ids);
    const Extent x = Stretch(horizontal, Horizontal(group), Horizontal(GetLayoutArea()));
    const Extent y = Stretch(vertical, Vertical(group), Vertical(GetLayoutArea()));
    return AdjustItems(item_ids, group, {x.near, y.near, x.far, y.far});
}

bool CWndBase::StretchItem(GroupRule horizontal, GroupRule vertical, int item_id)
{
    return StretchGroup(horizontal, vertical, {&item_id, 1});
}

Rect CWndBase::GetLayoutArea() const
{
    Rect area = GetWindowRect(handle_);
    // On a screen 320 high with a bar of 26, a window that reaches 320 counts as ending at 294,
    // while one that ends at 200 keeps its own bottom.
    area.bottom = std::min(area.bottom, GetScreenSize().height - foundation::GetTaskBarHeight());
    return area;
}

/// An item that a small screen has squeezed to nothing still counts, so that it can grow again.
Rect CWndBase::GetGroupRect(std::span<const int> item_ids) const
{
    std::optional<Rect> group;
    for (const int id : item_ids) {
        if (const WindowHandle item = GetDlgItem(id)) {
            const Rect rect = GetWindowRect(item);
            // The first item found is compared with itself. Starting from a zero rectangle instead
            // would pull the group's corner to 0, 0.
            const Rect others = group.value_or(rect);
            group = Rect{std::min(rect.left, others.left), std::min(rect.top, others.top),
                         std::max(rect.right, others.right), std::max(rect.bottom, others.bottom)};
        }
    }
    // With no item there, `AdjustItems` finds nothing to move either and answers false.
    return group.value_or(Rect{});
}

/// Moves each edge of every item as far as that edge of the group moves.
bool CWndBase::AdjustItems(std::span<const int> item_ids, const Rect& from, const Rect& to)
{
    bool has_changed = false;
    for (const int id : item_ids) {
        const WindowHandle item = GetDlgItem(id);
        if (!item || from == to)
            continue;
        // The rectangles are in screen coordinates, but a child is placed relative to its parent,
        // so this window's corner is taken off first.
        const Rect rect = GetWindowRect(item).Offset(-GetWindowRect(handle_).TopLeft());
        MoveWindow(item, {rect.left + to.left - from.left, rect.top + to.top - from.top,
                          rect.right + to.right - from.right, rect.bottom + to.bottom - from.bottom});
        has_changed = true;
    }
    return has_changed;
}

} // namespace orvane::shell
