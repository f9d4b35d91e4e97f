/*
 * Declares the module that file system records point to by default. Callers reach it through the
 * record's module pointer, so its overrides must cope with whatever record carries that pointer,
 * be it a root, a card, a file or "..".
 */
#pragma once

#include "shell/items/shell_module.h"

namespace orvane::shell {

/// The module of the device's files, folders and storage cards.
class CFsModule : public CShellModule {
public:
    ShellResult<RefPtr<CShellFolder>> CreateFolder(platform::WindowHandle owner) override;
    std::optional<std::u16string> GetDetailsOf(const CShellItem& item, ItemColumn column) override;
    ShellResult<IconCode> GetIconIndex(const CShellItem& item, IconUse use) override;
    ShellResult<ShellItemPtr> ParseDisplayName(std::u16string_view path, ItemCaps* caps = nullptr) override;
    ShellResult<ShellItemPtr> GetFullPathItem(const CShellItem& item) override;
    HResult SetItemName(CShellItem& item, std::u16string_view name) override;
    // Negative, zero or positive. The list multiplies the result by the sort direction, so it must
    // not depend on that direction.
    int CompareItems(ItemColumn column, FolderOrder folders, const CShellItem& a,
                     const CShellItem& b) override;
    ShellResult<ItemCaps> GetAttributesOf(ItemSpan items, ItemCaps wanted) override;
    ShellResult<UIObjectPtr> GetUIObjectOf(platform::WindowHandle owner, ItemSpan items, ShellIid iid,
                                           std::optional<std::uint32_t> option = {}) override;
};

} // namespace orvane::shell
