#pragma once

#include "skin/scroll/letter_table.h"

#include <span>

namespace orvane::catalog {
class CItem;
}

namespace orvane::browser {

/// Fills the first letters for entries that are sorted by name, and answers how many. The folders at the
/// start are passed over, and so is what all names begin with: "IMG_0123" is under its first telling digit.
std::size_t ListInitials(std::span<catalog::CItem* const> entries, std::span<skin::LetterEntry> letters);

} // namespace orvane::browser
