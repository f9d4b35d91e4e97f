/*
 * Works out where an arrow key takes the selection, from a description of the page alone, without
 * touching the view. A helper is chosen by the arrow and by whether a selected item is on the
 * page. Helpers may name items before the first or past the last; `PlanFocusMove` clamps the item
 * at the end, but not the top row, which the caller's scrolling has to bound.
 */
#include "skin/list/list_navigation.h"

#include <algorithm>

namespace orvane::skin {
namespace {

int FirstItemOf(const ListPage& page, int row)
{
    return row * page.items_per_row;
}

int LastItemOnPage(const ListPage& page)
{
    return FirstItemOf(page, page.first_row + page.rows_per_page) - 1;
}

FocusMove EnterPage(const ListPage& page, Arrow arrow)
{
    if (arrow == Arrow::Left || arrow == Arrow::Up)
        return {LastItemOnPage(page)};
    // Skips a row that shows only in part, and makes the next one the top row.
    if (page.first_row_is_cut)
        return {FirstItemOf(page, page.first_row + 1), page.first_row + 1};
    return {FirstItemOf(page, page.first_row)};
}

FocusMove MoveLeft(const ListPage& page, int selected, int step)
{
    const int first_visible = FirstItemOf(page, page.first_row);
    if (selected == first_visible) {
        // Turning back keeps one row in common: from row 10 with five rows per page the new top is
        // row 6.
        const int row = std::max(page.first_row - page.rows_per_page + 1, 0);
        return {FirstItemOf(page, row), row};
    }
    return {page.items_per_row > 1 ? selected - step : first_visible};
}

FocusMove PageDown(const ListPage& page)
{
    const int rows = (page.item_count - 1) / page.items_per_row + 1;
    // The old last row becomes the top one: from row 10 with five rows per page that is row 14,
    // and row 18 gets the selection.
    const int top_row = page.first_row + page.rows_per_page - 1;
    const int last_top_row = rows - page.rows_per_page;
    if (top_row > last_top_row)
        return {page.item_count - 1, last_top_row};
    return {FirstItemOf(page, top_row + page.rows_per_page - 1), top_row};
}

FocusMove MoveRight(const ListPage& page, int selected, int step)
{
    const int last = LastItemOnPage(page);
    if (selected >= last)
        return PageDown(page);
    if (page.items_per_row == 1)
        return {last};
    const int target = selected + step;
    if (target <= last)
        return {target};
    return {target, target / page.items_per_row - page.rows_per_page + 1};
}

FocusMove MoveByRows(const ListPage& page, int selected, int rows)
{
    const int row = std::max(selected / page.items_per_row + rows, 0);
    FocusMove move{FirstItemOf(page, row) + selected % page.items_per_row};
    const int half_page = page.rows_per_page / 2;
    const bool in_lower_half = row >= page.first_row + half_page;
    // Scrolls only when the target lies in the half towards which the focus moves, and then puts
    // it in the middle. With row 10 on top and six rows, moving down to row 14 makes row 11 the
    // top.
    if (in_lower_half == (rows > 0))
        move.top_row = row - half_page;
    return move;
}

FocusMove Plan(const ListPage& page, Arrow arrow, int step)
{
    if (!page.selected)
        return EnterPage(page, arrow);
    if (arrow == Arrow::Left)
        return MoveLeft(page, *page.selected, step);
    if (arrow == Arrow::Right)
        return MoveRight(page, *page.selected, step);
    return MoveByRows(page, *page.selected, arrow == Arrow::Down ? step : -step);
}

} // namespace

FocusMove PlanFocusMove(const ListPage& page, Arrow arrow, int step)
{
    FocusMove move = Plan(page, arrow, step);
    move.item = std::clamp(move.item, 0, page.item_count - 1);
    return move;
}

} // namespace orvane::skin
