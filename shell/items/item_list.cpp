/*
 * Implements the record list with two containers: a deque that owns the records and the inherited
 * index of pointers that gives their order. Sorting and removal change only the index, which is
 * why pointers to records stay valid. A running byte count, not real memory use, decides when the
 * list is full.
 */
#include "shell/items/item_list.h"

#include "platform/text/case.h"

#include <algorithm>
#include <deque>

namespace orvane::shell {
namespace {

class CShellItemList : public CShellItemListBase {
public:
    explicit CShellItemList(std::size_t growth_step) : capacity_(kGrowthSteps * growth_step) {}

    CShellItem* AllocItem(CShellItem item) override
    {
        // Room is charged before the record is moved into the deque. Appending to a deque does not
        // move its existing elements, so earlier pointers hold.
        if (!MakeRoom(item.name))
            return nullptr;
        return index_.emplace_back(&records_.emplace_back(std::move(item)));
    }

    CShellItem* SetItemName(std::size_t index, std::u16string_view name) override
    {
        CShellItem& item = GetItem(index);
        const auto old_name = item.module->GetDetailsOf(item, ITEMCOL_FILENAME);
        // A name that is no longer than the old file name costs nothing. A longer one is charged
        // like a whole new record, and the old charge is not returned.
        if (!old_name || (name.size() > old_name->size() && !MakeRoom(name)))
            return nullptr;
        return Failed(item.module->SetItemName(item, name)) ? nullptr : &item;
    }

    void Clear() override
    {
        // The index goes first, as its pointers refer to the records. Every record pointer handed
        // out before is invalid after this.
        index_.clear();
        records_.clear();
        used_ = 0;
    }

    std::optional<std::size_t> FindByName(std::u16string_view name, ItemColumn column,
                                          std::size_t first) const override
    {
        for (std::size_t index = first; index < GetCount(); ++index) {
            if (platform::EqualsNoCase(GetItemText(GetItem(index), column), name))
                return index;
        }
        return std::nullopt;
    }

    void SortBy(const Comparator& compare) override
    {
        std::stable_sort(index_.begin(), index_.end(),
                         [&](const CShellItem* a, const CShellItem* b) { return compare(*a, *b) < 0; });
    }

    void Sort(ItemColumn column, FolderOrder folders, SortDirection direction) override
    {
        if (index_.empty())
            return;
        // Fetched once, before sorting starts to rearrange the index.
        CShellModule& module = *GetItem(0).module;
        SortBy([&](const CShellItem& a, const CShellItem& b) {
            // The sign turns the whole result round, including the grouping of folders and the
            // tie-break by name.
            return module.CompareItems(column, folders, a, b) * static_cast<int>(direction);
        });
    }

private:
    static constexpr std::size_t kGrowthSteps = 32;
    static constexpr std::size_t kRecordOverhead = 52;

    bool MakeRoom(std::u16string_view name)
    {
        const std::size_t size = kRecordOverhead + name.size() * sizeof(char16_t);
        // The used count never exceeds the capacity, so the subtraction cannot wrap. With a growth
        // step of 4096 the capacity is 131072; a ten-character name takes 52 + 20 = 72.
        if (size > capacity_ - used_)
            return false;
        used_ += size;
        return true;
    }

    std::deque<CShellItem> records_;
    std::size_t capacity_;
    std::size_t used_ = 0;
};

} // namespace

RefPtr<CShellItemListBase> CreateShellItemList(std::size_t growth_step)
{
    return RefPtr<CShellItemListBase>(new CShellItemList(growth_step));
}

} // namespace orvane::shell
