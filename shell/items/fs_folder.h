#pragma once

#include "platform/files/find.h"
#include "shell/items/make_item.h"
#include "shell/items/shell_folder.h"

namespace orvane::shell {

/// Enumerates, reads, writes and deletes in the device's file system. A file that it writes takes its name,
/// and the place of an older one, only in `CommitWrite`.
class CFsFolder : public CShellFolder {
public:
    HResult Begin(EnumFlags flags, ItemSpan items, EnumFilter filter = {}) override;
    ShellResult<ShellItemPtr> Next() override;
    Result<ItemTotals> CountFilesAndBytes(CShellItemListBase& list) override;
    void End() override;

    Result<ShellStreamPtr> OpenRead(const CShellItem& item, platform::FindData& data) override;
    Result<ShellStreamPtr> OpenWrite(const CShellItem* folder, std::u16string_view name,
                                     platform::FindData& data, platform::IfExists if_exists) override;
    ErrorCode CommitWrite(ShellStreamPtr& stream, const platform::FindData& source,
                          platform::Durability durability) override;
    ErrorCode CreateFolder(const CShellItem* folder, std::u16string_view name) override;
    ErrorCode Delete(const CShellItem& item, std::u16string_view name = {}) override;

private:
    enum class Descend { No, Yes };

    void StartRecord(const CShellItem& item);
    ErrorCode OpenSearch();
    Result<CShellItem> FindNextItem();
    bool AcceptsFile(const platform::FindData& file) const;
    bool AcceptsFolder(const platform::FindData& folder) const;
    const ExtensionIcon* FindIcon(const platform::FindData& entry) const;
    CShellItem MakeItem(const platform::FindData& entry) const;
    bool IsFoldersOnly() const;
    NameForm GetNameForm() const;
    ErrorCode CountItem(const CShellItem& item, Descend descend, CShellItemListBase& list,
                        ItemTotals& totals);
    ErrorCode CountFolder(const CShellItem& folder, CShellItemListBase& list, ItemTotals& totals);

    EnumFlags flags_;
    ItemSpan items_;
    EnumFilter filter_;
    platform::FileAttributes excluded_;

    const CShellItem* parent_ = nullptr;
    std::u16string record_path_; ///< Of the entry that the record was listed as.
    std::u16string folder_path_; ///< With its trailing backslash.
    std::u16string pattern_;     ///< Empty once the search has been opened.
    platform::FileSearch search_;
    bool is_recycle_bin_ = false;
};

} // namespace orvane::shell
