/*
 * Checks PlanFocusMove against a table: from the page shown, the selected item and an arrow, it
 * plans the item to select and, if the page has to move, its new top row. No list or window is
 * needed.
 */
#include "skin/list/list_navigation.h"

#include <gtest/gtest.h>

namespace orvane::skin {
namespace {

TEST(ListNavigation, ArrowsMovePageAndKeepTheSelectionNearTheMiddle)
{
    struct Case {
        const char* what;
        int per_row;
        int first_row;
        std::optional<int> selected;
        Arrow arrow;
        int item;
        // Empty if the page stays. Up and down put the new item's row two below the top: item 25
        // is in row 8, so the top is 6. The plan is not clamped, so row 0 gives -2.
        std::optional<int> top_row;
    };
    // 59 items, four rows on a page.
    const Case cases[] = {
        {"enters at the top", 3, 5, {}, Arrow::Down, 15, {}},
        {"enters at the bottom", 3, 5, {}, Arrow::Up, 26, {}},
        {"down in the upper half", 3, 5, 16, Arrow::Down, 19, {}},
        {"down past the middle", 3, 5, 22, Arrow::Down, 25, 6},
        {"up past the middle", 3, 5, 22, Arrow::Up, 19, 4},
        {"up in the first row", 3, 0, 2, Arrow::Up, 2, -2},
        {"down to the shorter last row", 3, 16, 56, Arrow::Down, 58, 17},
        {"left in a grid", 3, 5, 18, Arrow::Left, 17, {}},
        {"left in a column", 1, 5, 7, Arrow::Left, 5, {}},
        {"left pages up", 3, 5, 15, Arrow::Left, 6, 2},
        {"right in a grid", 3, 5, 17, Arrow::Right, 18, {}},
        {"right in a column", 1, 5, 5, Arrow::Right, 8, {}},
        {"right pages down", 3, 5, 26, Arrow::Right, 33, 8},
        {"right pages to the end", 3, 15, 56, Arrow::Right, 58, 16},
    };
    for (const Case& c : cases) {
        const FocusMove move = PlanFocusMove({59, c.per_row, 4, c.first_row, false, c.selected}, c.arrow, 1);
        EXPECT_EQ(move.item, c.item) << c.what;
        EXPECT_EQ(move.top_row, c.top_row) << c.what;
    }
}

} // namespace
} // namespace orvane::skin
