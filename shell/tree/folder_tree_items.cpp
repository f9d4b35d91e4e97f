// How the folder tree makes its items from records, and keeps them in step with the folders.

#include "platform/system/clock.h"
#include "shell/items/shell_icons.h"
#include "shell/tree/folder_tree.h"

#include <map>

namespace orvane::shell {

using namespace platform;

namespace {

/// A folder that took this long to list is on something so slow that its subfolders are not looked into.
constexpr Milliseconds kSlowListing = 8000;
constexpr Milliseconds kSlowSubfolderTest = 100;

int GetImage(const CShellItem& record, IconUse use)
{
    return GetImageListIndex(record.module->GetIconIndex(record, use).value_or(kFolderIcon));
}

TreeItemData Describe(const CShellItem& record, TreeItemData data)
{
    data.text = GetItemText(record, ITEMCOL_FILENAME);
    data.image = GetImage(record, IconUse::Normal);
    data.selected_image = GetImage(record, IconUse::Open);
    return data;
}

TreeChildren GuessChildren(const CShellItem& record)
{
    return record.flags.Has(ItemFlag::NoSubfolders) ? TreeChildren::None : TreeChildren::Some;
}

} // namespace

TreeItem CFolderTreeCtrl::AddRoot(ShellItemPtr record, Flags<RootOption> options)
{
    if (!view_ || !record)
        return TreeItem::None;
    const TreeChildren children = GuessChildren(*record);
    const TreeItem item = Insert(TreeItem::None, std::move(record), children);
    if (options.Has(RootOption::Expand))
        view_->Expand(item, TVE_EXPAND);
    if (options.Has(RootOption::Select))
        view_->SelectItem(item);
    return item;
}

TreeItem CFolderTreeCtrl::Insert(TreeItem parent, ShellItemPtr record, TreeChildren children)
{
    const TreeItem item = view_->InsertItem(parent, Describe(*record, {.children = children}),
                                            parent == TreeItem::None ? TVI_LAST : TVI_SORT);
    record->tree_item = static_cast<std::uintptr_t>(item);
    records_[item] = std::move(record);
    return item;
}

void CFolderTreeCtrl::SetChildState(TreeItem item, TreeChildren children)
{
    CShellItem& record = *records_.at(item);
    if (!record.item_attributes.Has(ItemAttr::IconFromTable))
        record.flags.Clear({ItemFlag::HasSubfolders, ItemFlag::NoSubfolders});
    TreeItemData data = view_->GetItem(item);
    data.children = children;
    view_->SetItem(item, Describe(record, std::move(data)));
}

void CFolderTreeCtrl::FillChildren(TreeItem item, Force force)
{
    if (!GetRecord(item))
        return;
    const Milliseconds start = GetTickCount();
    // By exact name: two folders may differ only in case.
    std::map<std::u16string, ShellItemPtr> listed;
    for (ShellItemPtr& record : ListChildren(*GetRecord(item))) {
        const std::u16string name = GetItemText(*record, ITEMCOL_FILENAME);
        listed[name] = std::move(record);
    }
    SetChildState(item, listed.empty() ? TreeChildren::None : TreeChildren::Some);

    const bool tests =
        !(GetWindowLong(window_, GWL_STYLE) & FTS_NOSUBFOLDERTEST) && GetTickCount() - start <= kSlowListing;
    const auto children_of = [tests](const CShellItem& record) {
        return tests ? TreeChildren::Callback : GuessChildren(record);
    };
    for (const TreeItem child : view_->GetChildItems(item)) {
        const auto match = listed.extract(view_->GetItem(child).text);
        if (!match)
            view_->DeleteItem(child);
        else if (view_->IsExpanded(child) || view_->GetSelection() == child)
            FillChildren(child, Force::No);
        else
            SetChildState(child, children_of(*match.mapped()));
    }

    if (force == Force::No && !view_->IsExpanded(item))
        return;
    for (auto& [name, record] : listed) {
        const TreeChildren children = children_of(*record);
        Insert(item, std::move(record), children);
    }
}

ShellFolderPtr CFolderTreeCtrl::BeginListing(ItemSpan folder) const
{
    ShellFolderPtr listing = folder.front()->module->CreateFolder(GetParent(window_)).value_or(nullptr);
    const EnumFilter filter = icon_table_.empty() ? EnumFilter() : ExtensionIconTable(icon_table_);
    return listing && !Failed(listing->Begin(enum_flags_, folder, filter)) ? listing : nullptr;
}

std::vector<ShellItemPtr> CFolderTreeCtrl::ListChildren(const CShellItem& record) const
{
    const CShellItem* const folder[] = {&record};
    std::vector<ShellItemPtr> children;
    if (const ShellFolderPtr listing = BeginListing(folder)) {
        while (auto child = listing->Next())
            children.push_back(*std::move(child));
        listing->End();
    }
    return children;
}

bool CFolderTreeCtrl::HasSubfolders(CShellItem& record) const
{
    if (record.flags.HasAny({ItemFlag::HasSubfolders, ItemFlag::NoSubfolders}))
        return record.flags.Has(ItemFlag::HasSubfolders);
    const Milliseconds start = GetTickCount();
    const bool has_subfolders = TestForSubfolders(record);
    if (GetTickCount() - start > kSlowSubfolderTest)
        record.flags.Set(has_subfolders ? ItemFlag::HasSubfolders : ItemFlag::NoSubfolders);
    return has_subfolders;
}

/// In doubt a folder gets its button: opening it settles the matter.
bool CFolderTreeCtrl::TestForSubfolders(const CShellItem& record) const
{
    if (!icon_table_.empty()) {
        const CShellItem* const folder[] = {&record};
        const ShellFolderPtr listing = BeginListing(folder);
        const bool has_entry = listing && listing->Next();
        if (listing)
            listing->End();
        return has_entry;
    }
    const auto whole = record.module->GetFullPathItem(record);
    if (!whole)
        return true;
    const CShellItem* const folder[] = {whole->get()};
    return record.module->GetAttributesOf(folder, SFGAO_HASSUBFOLDER)
        .value_or(SFGAO_HASSUBFOLDER)
        .Has(SFGAO_HASSUBFOLDER);
}

void CFolderTreeCtrl::Refresh(TreeItem item)
{
    if (item != TreeItem::None || !view_) {
        FillChildren(item, Force::No);
        return;
    }
    for (const TreeItem root : view_->GetChildItems(TreeItem::None)) {
        if (view_->IsExpanded(root) || view_->GetSelection() == root)
            FillChildren(root, Force::No);
    }
}

void CFolderTreeCtrl::RenameSelection(const CShellItem& record, std::u16string_view name)
{
    if (!view_)
        return;
    const TreeItem item = view_->GetSelection();
    const TreeItem parent = view_->GetParentItem(item);
    if (GetRecord(item) != &record) {
        Refresh(parent);
        return;
    }
    if (const TreeItem namesake = FindChild(parent, name);
        namesake != item && namesake != TreeItem::None && view_->GetItem(namesake).text == name)
        view_->DeleteItem(namesake);
    record.module->SetItemName(*records_.at(item), name);
    view_->SetItem(item, Describe(record, view_->GetItem(item)));
    view_->SortChildren(parent);
}

} // namespace orvane::shell
