#pragma once

#include "shell/items/shell_folder.h"

namespace orvane::catalog {

class CItem;

/// The shell module of pictures that have no file of their own, as in an album. They can be read, and so
/// copied and sent, but not deleted. It must outlive its records.
class CItemFolder : public shell::CShellModule {
public:
    /// The record refers to the item, which must outlive it.
    shell::ShellItemPtr MakeRecord(CItem& item);

    shell::ShellResult<shell::ShellFolderPtr> CreateFolder(platform::WindowHandle owner) override;
    std::optional<std::u16string> GetDetailsOf(const shell::CShellItem& record,
                                               shell::ItemColumn column) override;
};

} // namespace orvane::catalog
