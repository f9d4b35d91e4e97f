#pragma once

#include <cstdint>

namespace orvane::catalog {

/// `None` comes only from a hand-edited registry; it sorts like `Name`.
enum class SortKey : std::uint32_t { None = 0, Name = 0x100, Date = 0x200, Size = 0x300 };

/// How a list is sorted. It is stored in three bits of the ShowFlags word.
struct SortOrder {
    static constexpr std::uint32_t kKeyBits = 0x300;
    static constexpr std::uint32_t kDescendingBit = 0x400;

    SortKey key = SortKey::Date;
    bool descending = false;

    static constexpr SortOrder FromShowFlags(std::uint32_t show_flags)
    {
        return {static_cast<SortKey>(show_flags & kKeyBits), (show_flags & kDescendingBit) != 0};
    }

    /// The word with this order in place of its own.
    constexpr std::uint32_t IntoShowFlags(std::uint32_t show_flags) const
    {
        return (show_flags & ~(kKeyBits | kDescendingBit)) | static_cast<std::uint32_t>(key) |
               (descending ? kDescendingBit : 0);
    }

    friend constexpr bool operator==(const SortOrder&, const SortOrder&) = default;
};

} // namespace orvane::catalog
