#pragma once

#include <algorithm>
#include <cstdint>

namespace orvane::skin {

/// Whether the only record of a hash is taken without its name being looked at. The element registry does so,
/// so that a tag in another case finds its element; a package must not, or a missing entry would be answered
/// with another one that happens to share its hash.
enum class LoneRecord : bool { NameCompared, TakenOnHash };

/// Searches records that are sorted by their `hash`.
template <typename Records, typename HasName>
auto FindByHash(Records& records, std::uint32_t hash, HasName has_name,
                LoneRecord lone = LoneRecord::NameCompared)
{
    const auto first = std::partition_point(records.begin(), records.end(),
                                            [&](const auto& record) { return record.hash < hash; });
    const auto last =
        std::find_if(first, records.end(), [&](const auto& record) { return record.hash != hash; });
    const bool take_lone = lone == LoneRecord::TakenOnHash && last - first == 1;
    const auto found = take_lone ? first : std::find_if(first, last, has_name);
    return found == last ? nullptr : &*found;
}

} // namespace orvane::skin
