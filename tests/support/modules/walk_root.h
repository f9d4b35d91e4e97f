/*
 * Serves a folder tree of two levels out of strings held in memory. MakeRoot gives the top item,
 * and CreateFolder gives an enumerator that Begin points at one parent item; Next then turns one
 * stored name at a time into an item and fails once the names run out. A null parent is what tells
 * the root from its children throughout. The enumerator reads the module's own list of names, so
 * the module must outlive it.
 */
#pragma once

// A shell-root module for tests, built from our own shell headers as a plug-in is: one root, full path
// "\<root>", whose folders are named in the module and hold nothing further.

#include "shell/items/shell_folder.h"
#include "shell/items/shell_module.h"

#include <vector>

namespace test_modules {

using namespace orvane;
using namespace orvane::shell;

/// Ours alone, so that no other module takes these records for its own.
constexpr ItemKind kWalkKind = static_cast<ItemKind>(0xA0);

class CWalkModule;

class CWalkFolder : public CShellFolder {
public:
    CWalkFolder(CWalkModule& module, const std::vector<std::u16string>& children)
        : module_(module), children_(children)
    {
    }

    HResult Begin(EnumFlags, ItemSpan items, EnumFilter) override
    {
        if (items.empty())
            return E_FAIL;
        // Only the pointer is kept, and the new items get it as their parent, so the item must
        // outlive both.
        parent_ = items.front();
        // A child starts at the end of the list, so its first Next fails and the folder looks
        // empty.
        next_ = parent_->parent ? children_.size() : 0;
        return S_OK;
    }

    ShellResult<ShellItemPtr> Next() override;

private:
    CWalkModule& module_;
    const std::vector<std::u16string>& children_;
    const CShellItem* parent_ = nullptr;
    std::size_t next_ = 0;
};

class CWalkModule : public CShellModule {
public:
    CWalkModule(std::u16string root, std::vector<std::u16string> children)
        : root_(std::move(root)), children_(std::move(children))
    {
    }

    CShellItem MakeItem(const CShellItem* parent, std::u16string_view name)
    {
        CShellItem item{.module = this, .parent = parent, .flags = static_cast<ItemFlag>(kWalkKind)};
        if (!parent)
            item.flags.Set(ItemFlag::FullPath);
        item.attributes.Set(platform::FileAttribute::Directory);
        SetShellItemName(item, name);
        return item;
    }

    // The caller owns the item, since release() gives up the smart pointer.
    CShellItem* MakeRoot() { return GetItemAllocator().Alloc(MakeItem(nullptr, u"\\" + root_)).release(); }

    ShellResult<RefPtr<CShellFolder>> CreateFolder(platform::WindowHandle) override
    {
        return RefPtr<CShellFolder>(new CWalkFolder(*this, children_));
    }

    std::optional<std::u16string> GetDetailsOf(const CShellItem& item, ItemColumn column) override
    {
        switch (column) {
        case ITEMCOL_NAME:
        case ITEMCOL_DISPLAYNAME:
        case ITEMCOL_FILENAME:
            return std::u16string(item.GetFileName());
        case ITEMCOL_FULLPATH:
            // For a child this gives "\FTP Sites" + "\" + "ftp.example.org"; the root's name
            // already starts with its backslash.
            return item.parent ? GetItemText(*item.parent, ITEMCOL_FULLPATH) + u'\\' + item.name : item.name;
        default:
            return std::nullopt;
        }
    }

    ShellResult<ItemCaps> GetAttributesOf(ItemSpan items, ItemCaps wanted) override
    {
        const bool has_subfolders = items.size() == 1 && !items.front()->parent;
        return has_subfolders ? wanted : wanted.Without(SFGAO_HASSUBFOLDER);
    }

private:
    std::u16string root_;
    std::vector<std::u16string> children_;
};

// Defined down here because it calls MakeItem, which needs the whole of CWalkModule.
inline ShellResult<ShellItemPtr> CWalkFolder::Next()
{
    if (next_ >= children_.size())
        return E_FAIL;
    return GetItemAllocator().Alloc(module_.MakeItem(parent_, children_[next_++]));
}

} // namespace test_modules
