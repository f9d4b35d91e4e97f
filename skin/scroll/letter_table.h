#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace orvane::skin {

/// One initial of an alphabetical list.
struct LetterEntry {
    char16_t letter = 0; ///< Upper case.
    int first_item = 0;
    int item_count = 0; ///< 0 for a letter that only labels the column.
    int position = 0;   ///< The top of its cell, once it is laid out.
};

inline constexpr std::size_t kMaxLetters = 48;

/// Makes an even column of a list's initials for `height` pixels from `top`: rare letters are dropped when
/// there are too many, missing ones filled in when there is room. Never more than `kMaxLetters` cells.
std::vector<LetterEntry> LayOutLetters(std::span<const LetterEntry> letters, int top, int height,
                                       int cell_height);

/// The cell with items that has the letter, else the one behind which the letter would stand.
std::optional<std::size_t> FindLetterCell(std::span<const LetterEntry> cells, char16_t letter);

} // namespace orvane::skin
