#include "platform/files/file_system.h"
#include "platform/text/case.h"
#include "shell/items/fs_folder.h"
#include "shell/items/fs_paths.h"
#include "shell/items/make_item.h"
#include "shell/items/shell_modules.h"
#include "shell/plugins/zip_module.h"
#include "shell/recycle/recycle_bin.h"

#include <algorithm>

namespace orvane::shell {

using namespace platform;

namespace {

FileAttributes GetExcludedAttributes(EnumFlags flags)
{
    FileAttributes excluded;
    excluded.Set(kRomAttributes, !flags.Has(EnumFlag::Rom));
    excluded.Set(FileAttribute::ReadOnly, !flags.Has(EnumFlag::ReadOnly));
    excluded.Set(FileAttribute::Hidden, !flags.Has(EnumFlag::Hidden));
    excluded.Set(FileAttribute::System, !flags.Has(EnumFlag::System));
    return excluded;
}

/// With its dot.
std::u16string_view GetExtension(std::u16string_view name)
{
    return name.substr(std::min(name.rfind(u'.'), name.size()));
}

bool IsSystemFileName(std::u16string_view name)
{
    return EndsWithNoCase(name, u".dll") || EndsWithNoCase(name, u".cpl") || EndsWithNoCase(name, u".drv");
}

bool IsRecycleFolder(FileAttributes attributes, std::u16string_view name)
{
    return attributes.Has(FileAttribute::Hidden) && EqualsNoCase(name, kRecycleFolderName);
}

bool MatchPatterns(std::u16string_view name, const NamePatterns& patterns)
{
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const std::u16string& pattern) { return MatchesWildcard(name, pattern); });
}

} // namespace

HResult CFsFolder::Begin(EnumFlags flags, ItemSpan items, EnumFilter filter)
{
    if (items.empty())
        return E_FAIL;
    flags_ = flags;
    items_ = items;
    filter_ = std::move(filter);
    excluded_ = GetExcludedAttributes(flags);
    StartRecord(*items.front());
    return S_OK;
}

ShellResult<ShellItemPtr> CFsFolder::Next()
{
    if (flags_.Has(EnumFlag::UpItem)) {
        flags_.Clear(EnumFlag::UpItem);
        if (flags_.Has(EnumFlag::Files) && parent_)
            return CreateUpItem(*parent_, GetNameForm());
    }
    auto item = FindNextItem();
    if (!item) {
        End();
        return E_FAIL;
    }
    return GetItemAllocator().Alloc(std::move(*item));
}

void CFsFolder::End()
{
    search_ = {};
    pattern_.clear();
}

void CFsFolder::StartRecord(const CShellItem& item)
{
    const std::u16string path = GetItemText(item, ITEMCOL_FULLPATH);
    search_ = {};
    parent_ = item.IsFolder() ? &item : item.parent;
    record_path_ = path;
    folder_path_ = WithTrailingBackslash(item.IsFolder() ? path : GetParentPath(path));
    pattern_ = item.IsFolder() ? folder_path_ + u'*' : path;
    is_recycle_bin_ = IsRecycleFolder(item.attributes, item.GetFileName());
}

ErrorCode CFsFolder::OpenSearch()
{
    const std::u16string pattern = std::exchange(pattern_, {});
    if (pattern.size() >= kMaxPath)
        return ErrorCode::FileNameTooLong;
    // A record stands for the entry that it was listed as. Once that has gone, a twin of it in another case
    // is another entry, and nothing that it holds belongs to the record.
    if (const auto record = GetFileAttributes(record_path_, NameMatch::Exact); !record) {
        if (record.error() != ErrorCode::FileNotFound)
            return record.error();
        const bool is_folder = pattern.size() > record_path_.size();
        return is_folder ? ErrorCode::PathNotFound : ErrorCode::Success;
    }
    auto search = FindFirstFile(pattern);
    if (search)
        search_ = std::move(*search);
    return search.error() == ErrorCode::FileNotFound ? ErrorCode::Success : search.error();
}

/// `NoMoreFiles` at the end.
Result<CShellItem> CFsFolder::FindNextItem()
{
    if (const ErrorCode error = pattern_.empty() ? ErrorCode::Success : OpenSearch();
        error != ErrorCode::Success)
        return error;
    const auto* callback = std::get_if<EnumCallback>(&filter_);
    for (;;) {
        const auto entry = search_.FindNextFile();
        if (!entry)
            return entry.error();
        if (!(entry->IsDirectory() ? AcceptsFolder(*entry) : AcceptsFile(*entry)))
            continue;
        const FilterAnswer answer = callback ? (*callback)(folder_path_, *entry) : FilterAnswer::Accept;
        if (answer == FilterAnswer::Accept)
            return MakeItem(*entry);
        if (answer == FilterAnswer::Stop)
            return ErrorCode::NoMoreFiles;
    }
}

bool CFsFolder::IsFoldersOnly() const
{
    return flags_.Has(EnumFlag::Folders) && !flags_.Has(EnumFlag::Files);
}

NameForm CFsFolder::GetNameForm() const
{
    return flags_.Has(EnumFlag::FullPaths) ? NameForm::FullPath : NameForm::Component;
}

bool CFsFolder::AcceptsFile(const FindData& file) const
{
    if (file.attributes.HasAny(excluded_))
        return false;
    if (IsFoldersOnly()) {
        return FindIcon(file) || (flags_.Has(EnumFlag::ArchivesAsFolders) && !is_recycle_bin_ &&
                                  GetZipModule().IsArchiveExtension(GetExtension(file.name)));
    }
    if (is_recycle_bin_ &&
        (EqualsNoCase(file.name, kRecycleIndexName) || EqualsNoCase(file.name, kRecycleTempIndexName)))
        return false;
    if (!flags_.Has(EnumFlag::System) && IsSystemFileName(file.name))
        return false;
    const auto* patterns = std::get_if<NamePatterns>(&filter_);
    return !patterns || MatchPatterns(file.name, *patterns);
}

bool CFsFolder::AcceptsFolder(const FindData& folder) const
{
    return flags_.Has(EnumFlag::Folders) && !folder.attributes.HasAny(excluded_ & FileAttribute::Hidden) &&
           !IsRecycleFolder(folder.attributes, folder.name);
}

const ExtensionIcon* CFsFolder::FindIcon(const FindData& entry) const
{
    const auto* table = std::get_if<ExtensionIconTable>(&filter_);
    const std::u16string_view extension = GetExtension(entry.name);
    if (!table || !IsFoldersOnly() || entry.IsDirectory() || extension.empty())
        return nullptr;
    const auto row = std::find_if(table->begin(), table->end(), [&](const ExtensionIcon& candidate) {
        return EqualsNoCase(candidate.extension, extension.substr(1));
    });
    return row == table->end() ? nullptr : &*row;
}

CShellItem CFsFolder::MakeItem(const FindData& entry) const
{
    CShellItem item = GetNameForm() == NameForm::FullPath || !parent_
                          ? InitShellItem(folder_path_ + entry.name, &entry, nullptr, NameForm::FullPath)
                          : InitShellItem(entry.name, &entry, parent_, NameForm::Component);
    item.root_tag = parent_ ? parent_->root_tag : 0;
    item.item_attributes.Set(ItemAttr::InRecycleBin, is_recycle_bin_);
    if (const ExtensionIcon* row = FindIcon(entry)) {
        item.icon = row->icon;
        item.item_attributes.Set(ItemAttr::IconFromTable);
        item.flags.Set(ItemFlag::NoSubfolders);
    }
    return item;
}

Result<ItemTotals> CFsFolder::CountFilesAndBytes(CShellItemListBase& list)
{
    ItemTotals totals;
    for (const CShellItem* item : items_) {
        if (const ErrorCode error = CountItem(*item, Descend::Yes, list, totals); error != ErrorCode::Success)
            return error;
    }
    return totals;
}

ErrorCode CFsFolder::CountItem(const CShellItem& item, Descend descend, CShellItemListBase& list,
                               ItemTotals& totals)
{
    const CShellItem* listed = CloneItemId(list, item);
    if (!listed)
        return ErrorCode::NotEnoughMemory;
    if (item.IsFolder())
        return descend == Descend::Yes && !item.IsLink() ? CountFolder(*listed, list, totals)
                                                         : ErrorCode::Success;
    ++totals.files;
    totals.bytes += item.GetKind() == ItemKind::FileSystem ? item.size : 0;
    return ErrorCode::Success;
}

ErrorCode CFsFolder::CountFolder(const CShellItem& folder, CShellItemListBase& list, ItemTotals& totals)
{
    std::vector<CShellItem> subfolders;
    ErrorCode error = ErrorCode::Success;
    StartRecord(folder);
    while (error == ErrorCode::Success) {
        auto item = FindNextItem();
        if (!item)
            error = item.error();
        else if (item->IsFolder() && flags_.Has(EnumFlag::Recursive))
            subfolders.push_back(std::move(*item));
        else
            error = CountItem(*item, Descend::No, list, totals);
    }
    if (error != ErrorCode::NoMoreFiles)
        return error;
    for (const CShellItem& subfolder : subfolders) {
        if (error = CountItem(subfolder, Descend::Yes, list, totals); error != ErrorCode::Success)
            return error;
    }
    return ErrorCode::Success;
}

} // namespace orvane::shell
