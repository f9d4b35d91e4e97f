/*
 * Frees decoded thumbnails and pictures of a list, either to get back under the thumbnail budget
 * or to meet a request for bytes. Thumbnails go one by one until enough is freed, the quickest to
 * decode first; pictures go in one sweep around the viewed entry.
 */
#include "browser/pictures/picture_memory.h"

#include "catalog/items/item_list.h"

#include <algorithm>

namespace orvane::browser {

using namespace catalog;
using skin::ItemRange;

namespace {

// A floor for FreeListMemory alone: a request for 100 KB of thumbnails is raised to 2 MiB.
constexpr std::size_t kLeastThumbnailBytes = std::size_t{2} << 20;
/// Of the budget, about this much stays in use after it was exceeded.
constexpr std::uint64_t kKeptThumbnailBytes = std::uint64_t{3} << 20;
constexpr int kProtectedNeighbours = 2;

std::uint64_t GetBudget(const CItemList& items)
{
    return items.GetContext().settings.GetThumbnailBudget();
}

std::size_t GetExcess(const CItemList& items)
{
    if (!IsOverThumbnailBudget(items))
        return 0;
    const std::uint64_t budget = GetBudget(items);
    // With a budget of 8 MiB that has just been reached, 5 MiB are to go and 3 MiB stay. A budget
    // of 3 MiB or less leaves nothing to keep, so all thumbnail bytes are asked for.
    return budget > kKeptThumbnailBytes ? budget - kKeptThumbnailBytes : items.GetThumbnailBytes();
}

std::vector<CItem*> ListQuickestFirst(const CItemList& items, ItemRange kept)
{
    // The times are read once: the loader may change one while they are sorted.
    std::vector<std::pair<std::uint32_t, int>> order;
    for (int index = 0; index < items.GetCount(); ++index) {
        if (!kept.Contains(index))
            order.emplace_back(items.GetItem(index)->GetThumbnailDecodeTime(), index);
    }
    // Pairs compare by time first and then by index, so equal times keep the list's order.
    std::sort(order.begin(), order.end());

    std::vector<CItem*> candidates;
    candidates.reserve(order.size());
    for (const auto& [time, index] : order)
        candidates.push_back(items.GetItem(index));
    return candidates;
}

std::size_t FreePictures(const CItemList& items, int viewed, int neighbours)
{
    // Viewing entry 7 with one neighbour keeps 6 to 8, and with none just 7.
    const ItemRange kept = viewed >= 0 ? ItemRange{viewed - neighbours, viewed + neighbours} : ItemRange{};
    std::size_t freed = 0;
    for (int index = 0; index < items.GetCount(); ++index) {
        if (!kept.Contains(index))
            freed += items.GetItem(index)->FreeImageIfIdle(LockSlot::Picture);
    }
    return freed;
}

} // namespace

bool IsOverThumbnailBudget(const CItemList& items)
{
    // Reaching the budget exactly counts as over it.
    return items.GetThumbnailBytes() >= GetBudget(items);
}

std::size_t FreeThumbnailMemory(const CItemList& items, ItemRange visible, std::size_t bytes_wanted)
{
    if (bytes_wanted == kToBudget)
        bytes_wanted = GetExcess(items);
    // Still zero here means that the thumbnails are within their budget.
    if (bytes_wanted == 0)
        return 0;

    std::size_t freed = 0;
    for (CItem* item : ListQuickestFirst(
             items, {visible.first - kProtectedNeighbours, visible.last + kProtectedNeighbours})) {
        // An entry whose picture is locked keeps its thumbnail too.
        if (!item->IsLocked(LockSlot::Picture))
            freed += item->FreeImageIfIdle(LockSlot::Thumbnail);
        // Tested after each entry, so the last one may free more than was wanted; if the
        // candidates run out, less is freed.
        if (freed >= bytes_wanted)
            break;
    }
    return freed;
}

std::size_t FreeListMemory(const CItemList& items, ItemRange visible, int viewed, std::size_t bytes_wanted,
                           MemoryLevel level)
{
    if (level == MemoryLevel::Thumbnails)
        return FreeThumbnailMemory(items, visible, std::max(bytes_wanted, kLeastThumbnailBytes));
    // Other programs are not asked to close: they have no share in the device's picture memory.
    return FreePictures(items, viewed, level == MemoryLevel::DistantPictures ? 1 : 0);
}

} // namespace orvane::browser
