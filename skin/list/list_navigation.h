#pragma once

#include <optional>

namespace orvane::skin {

enum class Arrow { Left, Up, Right, Down };

/// What the arrow keys need to know of a list.
struct ListPage {
    int item_count = 0;
    int items_per_row = 1;
    int rows_per_page = 1;
    int first_row = 0;
    bool first_row_is_cut = false;
    /// None without a selection, or when it lies outside the visible rows.
    std::optional<int> selected;
};

struct FocusMove {
    int item = 0;
    /// The row to bring to the top; it may lie outside the list.
    std::optional<int> top_row;
};

/// Where an arrow key takes the selection of a list that is not empty. `step` is 1 until a held key speeds
/// up.
FocusMove PlanFocusMove(const ListPage& page, Arrow arrow, int step);

} // namespace orvane::skin
