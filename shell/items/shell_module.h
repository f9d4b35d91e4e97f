#pragma once

#include "platform/window/types.h"
#include "shell/items/shell_ui_object.h"

#include <memory>
#include <optional>

namespace orvane::shell {

class CShellFolder;

/// A record's size and time are read from its fields, and so have no column.
enum class ItemColumn : std::uint8_t {
    ITEMCOL_NAME = 1,
    ITEMCOL_DISPLAYNAME = 2,
    ITEMCOL_SIZE = 3,
    ITEMCOL_DATETIME = 4,
    ITEMCOL_ATTRIBUTES = 5,
    ITEMCOL_EXTENSION = 6,
    ITEMCOL_FILENAME = 7,
    ITEMCOL_DATE = 8,
    ITEMCOL_PARENTPATH = 9,
    ITEMCOL_FULLPATH = 16,
    ITEMCOL_TYPE = 17,
};
using enum ItemColumn;

enum class ItemCap : std::uint32_t {
    SFGAO_CANCOPY = 0x1,
    SFGAO_CANMOVE = 0x2,
    SFGAO_CANLINK = 0x4,
    SFGAO_CANRENAME = 0x10,
    SFGAO_CANDELETE = 0x20,
    SFGAO_HASPROPSHEET = 0x40,
    SFGAO_DROPTARGET = 0x100,
    SFGAO_READONLY = 0x40000,
    SFGAO_CANRESTORE = 0x01000000,
    SFGAO_REMOVABLE = 0x02000000,
    SFGAO_FOLDER = 0x20000000,
    SFGAO_HASSUBFOLDER = 0x80000000,
};
using enum ItemCap;
using ItemCaps = Flags<ItemCap>;

enum class IconUse { Stored = 0, Normal = 2, Open = 4 };

/// Where folders and virtual records go in an order.
enum class FolderOrder { Last, First };

struct ItemDeleter {
    void operator()(CShellItem* item) const;
};

/// A record that is in no list. Its module is told when it goes.
using ShellItemPtr = std::unique_ptr<CShellItem, ItemDeleter>;

/// Interprets the records that name it. A module overrides what it can do. For the UI thread only.
class CShellModule {
public:
    virtual ~CShellModule() = default;

    /// A new folder object for this module's records.
    virtual ShellResult<RefPtr<CShellFolder>> CreateFolder(platform::WindowHandle owner) = 0;

    /// Nothing for a column that the module does not know.
    virtual std::optional<std::u16string> GetDetailsOf(const CShellItem& item, ItemColumn column) = 0;

    virtual ShellResult<IconCode> GetIconIndex(const CShellItem&, IconUse) { return E_NOTIMPL; }

    /// A full-path record of what exists at the path. `caps` is narrowed as by `GetAttributesOf`.
    virtual ShellResult<ShellItemPtr> ParseDisplayName(std::u16string_view /*path*/,
                                                       ItemCaps* /*caps*/ = nullptr)
    {
        return E_NOTIMPL;
    }

    /// A copy that holds its whole path and needs no parent.
    virtual ShellResult<ShellItemPtr> GetFullPathItem(const CShellItem&) { return E_NOTIMPL; }

    /// Renames the record, not the file.
    virtual HResult SetItemName(CShellItem&, std::u16string_view /*name*/) { return E_NOTIMPL; }

    /// Negative, zero or positive.
    virtual int CompareItems(ItemColumn, FolderOrder, const CShellItem&, const CShellItem&) { return 0; }

    /// Those of the wanted capabilities that all the records have.
    virtual ShellResult<ItemCaps> GetAttributesOf(ItemSpan, ItemCaps /*wanted*/) { return E_NOTIMPL; }

    /// The option's meaning is the module's.
    virtual ShellResult<UIObjectPtr> GetUIObjectOf(platform::WindowHandle /*owner*/, ItemSpan, ShellIid,
                                                   std::optional<std::uint32_t> /*option*/ = {})
    {
        return E_NOTIMPL;
    }

    /// Not called for the copies in a `CShellItemList`.
    virtual void OnItemFree(CShellItem&) {}
};

/// Where the records come from that are in no list.
struct CItemAllocator {
    ShellItemPtr Alloc(CShellItem item) const { return ShellItemPtr(new CShellItem(std::move(item))); }
    void Free(CShellItem* item) const { delete item; }
};

constexpr CItemAllocator GetItemAllocator()
{
    return {};
}

inline void FreeShellItem(CShellItem* item)
{
    if (item->module)
        item->module->OnItemFree(*item);
    GetItemAllocator().Free(item);
}

inline void ItemDeleter::operator()(CShellItem* item) const
{
    FreeShellItem(item);
}

/// A column's text by the record's own module; empty when that has none.
inline std::u16string GetItemText(const CShellItem& item, ItemColumn column)
{
    return item.module->GetDetailsOf(item, column).value_or(u"");
}

} // namespace orvane::shell
