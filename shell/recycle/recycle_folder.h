#pragma once

#include "shell/items/fs_folder.h"
#include "shell/items/fs_module.h"

#include <deque>

namespace orvane::shell {

/// Lists the files of the main store's bin, and then those of each storage card's.
class CRecycleFolder final : public CFsFolder {
public:
    /// Takes the bin root alone. `E_FAIL` also when there is nothing to list.
    HResult Begin(EnumFlags flags, ItemSpan items, EnumFilter filter = {}) override;
    ShellResult<ShellItemPtr> Next() override;
    void End() override;

private:
    std::optional<platform::FindData> FindNextBinnedFile();
    bool NextVolume();

    EnumFlags listing_flags_;
    const CShellItem* root_ = nullptr;
    std::deque<std::u16string> bins_to_come_;
    std::u16string bin_;
    platform::FileSearch bin_search_;
    std::optional<platform::FindData> next_file_;
};

/// The module of the bin root. The records below it are the file system's.
class CRecycleModule final : public CFsModule {
public:
    ShellResult<ShellFolderPtr> CreateFolder(platform::WindowHandle owner) override;
};

} // namespace orvane::shell
