#pragma once

#include "skin/list/item_range.h"

#include <cstddef>

namespace orvane::catalog {
class CItemList;
}

// What a list gives up when memory runs short. Any thread may call, while the list's entries stay as they
// are. Pixels whose lock is held are passed over.
namespace orvane::browser {

/// In the order in which they are tried.
enum class MemoryLevel {
    /// The decoded pictures, except the viewer's and its two neighbours.
    DistantPictures = 0,
    /// The thumbnails that are out of view.
    Thumbnails = 1,
    /// The neighbours too.
    AllOtherPictures = 2,
};

inline constexpr std::size_t kAsMuchAsPossible = std::size_t{16} << 20;
/// As many bytes as bring the thumbnails well below their budget; none while they are within it.
inline constexpr std::size_t kToBudget = 0;

bool IsOverThumbnailBudget(const catalog::CItemList& items);

/// Frees thumbnails outside the visible entries, first those that are quickest to decode again. Answers the
/// bytes freed.
std::size_t FreeThumbnailMemory(const catalog::CItemList& items, skin::ItemRange visible,
                                std::size_t bytes_wanted);

/// Answers the bytes freed. Pictures go all at once, however few bytes are wanted.
std::size_t FreeListMemory(const catalog::CItemList& items, skin::ItemRange visible, int viewed,
                           std::size_t bytes_wanted, MemoryLevel level);

} // namespace orvane::browser
