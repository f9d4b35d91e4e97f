#pragma once

namespace orvane::skin {

inline constexpr int kNoItem = -1;

/// From `first` to `last`, both included; empty by default.
struct ItemRange {
    int first = 0;
    int last = -1;

    bool IsEmpty() const { return last < first; }
    bool Contains(int item) const { return item >= first && item <= last; }
    friend bool operator==(const ItemRange&, const ItemRange&) = default;
};

} // namespace orvane::skin
