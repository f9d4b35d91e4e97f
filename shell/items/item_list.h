#pragma once

#include "shell/items/shell_module.h"
#include "shell/items/shell_object.h"

#include <functional>
#include <vector>

namespace orvane::shell {

enum class SortDirection { Ascending = 1, Descending = -1 };

/// The records of one operation. They never move, and live until the list is cleared or released, so they can
/// be each other's parents. Plug-in modules fill it through this interface.
class CShellItemListBase : public CShellObject {
public:
    using Comparator = std::function<int(const CShellItem& a, const CShellItem& b)>;

    /// Appends a record; null when the list is full.
    virtual CShellItem* AllocItem(CShellItem item) = 0;

    /// Has the record's module rename it; null when it has no name or there is no room for the new one.
    virtual CShellItem* SetItemName(std::size_t index, std::u16string_view name) = 0;

    virtual void Clear() = 0;

    /// The first record from `first` on with that text in the column, in any case.
    virtual std::optional<std::size_t> FindByName(std::u16string_view name, ItemColumn column,
                                                  std::size_t first = 0) const = 0;

    virtual void SortBy(const Comparator& compare) = 0;

    /// By the first record's module.
    virtual void Sort(ItemColumn column, FolderOrder folders, SortDirection direction) = 0;

    std::size_t GetCount() const { return index_.size(); }
    CShellItem& GetItem(std::size_t index) const { return *index_[index]; }

    /// The record itself stays valid.
    void RemoveAt(std::size_t index) { index_.erase(index_.begin() + static_cast<std::ptrdiff_t>(index)); }

    void MoveToEnd(std::size_t index)
    {
        index_.push_back(index_[index]);
        RemoveAt(index);
    }

protected:
    std::vector<CShellItem*> index_;
};

/// A list holds 32 growth steps of records, each counted as 52 bytes and two for each character of its name.
RefPtr<CShellItemListBase> CreateShellItemList(std::size_t growth_step);

inline CShellItem* CloneItemId(CShellItemListBase& list, const CShellItem& item)
{
    return list.AllocItem(item);
}

} // namespace orvane::shell
