#pragma once

#include <algorithm>
#include <cstdint>

namespace orvane::skin {

/// Searches records that are sorted by their `hash`. The names decide only between records that share one.
template <typename Records, typename HasName>
auto FindByHash(Records& records, std::uint32_t hash, HasName has_name)
{
    const auto first = std::partition_point(records.begin(), records.end(),
                                            [&](const auto& record) { return record.hash < hash; });
    const auto last =
        std::find_if(first, records.end(), [&](const auto& record) { return record.hash != hash; });
    const auto found = last - first == 1 ? first : std::find_if(first, last, has_name);
    return found == last ? nullptr : &*found;
}

} // namespace orvane::skin
