#pragma once

#include "platform/graphics/device_context.h"
#include "platform/window/keys.h"
#include "platform/window/types.h"

#include <optional>

namespace orvane::platform {

/// Scrolls rows of one height through an area of a control, and tells a tap from a drag.
class RowScroller {
public:
    /// Keeps the scroll position as far as the rows allow.
    void SetLayout(const Rect& area, int row_height, int row_count);

    Rect GetRowRect(int row) const;
    /// The rows that show, the second one past the last.
    std::pair<int, int> GetVisibleRows() const;
    void EnsureVisible(int row);

    /// Takes the press, the moves and the release of a stroke, and answers the row when that was a tap on
    /// one.
    std::optional<int> OnStylus(MessageId message, Point point);

    /// The row to which an arrow, page, home or end key leads from a row.
    std::optional<int> GetRowAfterKey(KeyCode key, std::optional<int> row) const;

    /// A thin bar at the right edge, unless all rows show.
    void PaintIndicator(DeviceContext& dc) const;

private:
    struct Stroke {
        Point start;
        int start_offset = 0;
        bool is_drag = false;
    };

    void ScrollTo(int offset);

    Rect area_;
    int row_height_ = 1;
    int row_count_ = 0;
    int offset_ = 0;
    std::optional<Stroke> stroke_;
};

} // namespace orvane::platform
