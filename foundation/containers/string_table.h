#pragma once

#include "foundation/containers/dyn_array.h"
#include "foundation/containers/mem_pool.h"
#include "foundation/text/string_hash.h"

#include <memory>

namespace orvane::foundation {

namespace detail {
bool IsSameTableName(std::u16string_view a, std::u16string_view b, CaseSensitive case_sensitive);
}

/// The value of a table that only keeps one copy of each name.
struct NoValue {};

/// Maps names to values. The entries are ordered by the names' hashes, so an index lasts only until the next
/// `Add`; an entry and its name stay at their addresses until `RemoveAll`.
template <typename Value = NoValue>
class CStringTable {
public:
    struct Entry {
        std::u16string_view name; ///< Has a terminator.
        std::uint32_t hash = 0;
        Value value{};
    };

    struct AddResult {
        Entry* entry = nullptr; ///< Null when there was no memory.
        int index = -1;
        bool added = false;
    };

    /// Sees each entry just before it is removed.
    using Callback = void (*)(Entry& entry);

    explicit CStringTable(CaseSensitive case_sensitive = CaseSensitive::No) : case_sensitive_(case_sensitive)
    {
        entries_.SetGrowBy(kGrowBy);
    }
    ~CStringTable() { RemoveAll(); }

    void SetCallback(Callback callback) { callback_ = callback; }

    /// For what the values point to: it is emptied with the table.
    CMemPool& GetPool() { return pool_; }

    int GetCount() const { return entries_.GetCount(); }
    Entry& operator[](int index) { return *entries_[index]; }
    const Entry& operator[](int index) const { return *entries_[index]; }

    /// The entry's index, or -1.
    int Find(std::u16string_view name) const
    {
        const Place place = Locate(name, Hash(name));
        return place.found ? place.index : -1;
    }

    /// The name's value, or null.
    Value* Lookup(std::u16string_view name) { return ValueAt(Find(name)); }
    const Value* Lookup(std::u16string_view name) const { return ValueAt(Find(name)); }

    /// Finds the name's entry, or makes one with a zeroed value.
    AddResult Add(std::u16string_view name)
    {
        const std::uint32_t hash = Hash(name);
        const Place place = Locate(name, hash);
        if (place.found)
            return {entries_[place.index], place.index, false};

        const char16_t* copy = pool_.StrDup(name);
        Entry* entry = copy ? pool_.New<Entry>() : nullptr;
        if (!entry)
            return {};
        entry->name = {copy, name.size()};
        entry->hash = hash;
        if (!entries_.InsertAt(place.index, entry)) {
            std::destroy_at(entry);
            return {};
        }
        return {entry, place.index, true};
    }

    void RemoveAll()
    {
        for (Entry* entry : entries_) {
            if (callback_)
                callback_(*entry);
            std::destroy_at(entry);
        }
        entries_.RemoveAll();
        pool_.Reset();
    }

private:
    static constexpr int kGrowBy = 128;

    /// Where a name is, or where it belongs.
    struct Place {
        int index = 0;
        bool found = false;
    };

    std::uint32_t Hash(std::u16string_view name) const { return detail::HashString(name, case_sensitive_); }
    Value* ValueAt(int index) const { return index < 0 ? nullptr : &entries_[index]->value; }

    Place Locate(std::u16string_view name, std::uint32_t hash) const
    {
        const auto first = std::partition_point(entries_.begin(), entries_.end(),
                                                [hash](const Entry* entry) { return entry->hash < hash; });
        auto index = static_cast<int>(first - entries_.begin());
        for (; index < GetCount() && entries_[index]->hash == hash; ++index) {
            if (detail::IsSameTableName(entries_[index]->name, name, case_sensitive_))
                return {index, true};
        }
        return {index, false};
    }

    CaseSensitive case_sensitive_;
    Callback callback_ = nullptr;
    CPtrArray<Entry> entries_;
    CMemPool pool_;
};

} // namespace orvane::foundation
