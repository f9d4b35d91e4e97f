#include "catalog/items/item_list.h"

#include "platform/text/case.h"

#include <algorithm>

namespace orvane::catalog {

namespace {

bool SortsByName(const CItem& item, SortKey key)
{
    return item.IsFolder() || key == SortKey::Name || key == SortKey::None;
}

std::uint64_t GetNumber(const CItem& item, SortKey key)
{
    return key == SortKey::Date ? item.GetFileTime().ticks : item.GetFileSize();
}

int CompareByKey(const CItem& a, const CItem& b, SortKey key)
{
    if (SortsByName(a, key))
        return platform::CompareNoCase(a.GetName(), b.GetName());
    const std::uint64_t first = GetNumber(a, key);
    const std::uint64_t second = GetNumber(b, key);
    return first < second ? -1 : first > second ? 1 : 0;
}

/// Ties are broken by name and then by the order of finding, so that a list never reshuffles itself.
bool IsListedBefore(const CItem& a, const CItem& b, SortOrder order)
{
    int comparison = CompareItems(a, b, order);
    if (comparison == 0)
        comparison = platform::CompareNoCase(a.GetName(), b.GetName());
    return comparison != 0 ? comparison < 0 : a.GetId() < b.GetId();
}

} // namespace

int CompareItems(const CItem& a, const CItem& b, SortOrder order)
{
    if (a.IsFolder() != b.IsFolder())
        return a.IsFolder() ? -1 : 1;
    const int comparison = CompareByKey(a, b, order.key);
    return order.descending && !a.IsFolder() ? -comparison : comparison;
}

void CItemList::Sort()
{
    std::sort(entries_.begin(), entries_.end(),
              [this](const CItem* a, const CItem* b) { return IsListedBefore(*a, *b, sort_order_); });
}

} // namespace orvane::catalog
