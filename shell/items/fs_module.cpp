/*
 * Answers questions about file system records: column texts, icons, capabilities, sort order, and
 * the record that stands for a path. Texts come from the record's fields and, where a full path is
 * needed, from its chain of parents. Capabilities work by subtraction: the caller passes the set
 * it wants, and every record takes away what it cannot do. Sorting goes through CompareItems,
 * which the item list calls while it sorts and which ranks kinds of items before it looks at the
 * column.
 */
#include "shell/items/fs_module.h"

#include "foundation/files/file_utils.h"
#include "foundation/settings/language.h"
#include "foundation/text/file_texts.h"
#include "platform/text/case.h"
#include "platform/text/format.h"
#include "shell/dialogs/prompt_ui.h"
#include "shell/items/fs_folder.h"
#include "shell/items/fs_paths.h"
#include "shell/items/shell_modules.h"
#include "shell/plugins/zip_module.h"
#include "shell/recycle/recycle_root.h"
#include "shell/string_ids.h"

namespace orvane::shell {

using namespace platform;

namespace {

std::u16string GetShownName(const CShellItem& item, ItemColumn column)
{
    // A root's name is only a path, so a label from the resources is shown instead.
    if (item.flags.Has(ItemFlag::Root))
        return foundation::LoadResString(item.flags.Has(ItemFlag::Network) ? IDS_MY_NETWORK : IDS_MY_DEVICE);
    std::u16string_view name = item.GetFileName();
    if (column == ITEMCOL_DISPLAYNAME)
        name.remove_suffix(item.GetExtension().size());
    return std::u16string(name);
}

// Whole units, rounded down, with at most four digits before M takes over: 1023 gives "1023B",
// 1024 gives "1K", 10239999 gives "9999K" and 10240000 gives "9M".
std::u16string FormatSize(std::uint64_t bytes)
{
    constexpr std::uint64_t kKilo = 1024;
    constexpr std::uint64_t kFiveDigits = 10000;
    if (bytes < kKilo)
        return Format(u"%uB", bytes);
    return bytes / kKilo < kFiveDigits ? Format(u"%uK", bytes / kKilo)
                                       : Format(u"%uM", bytes / kKilo / kKilo);
}

// The row order is the order of the letters in the text: a hidden, read-only file shows "HR". A
// new row also changes how the attributes column sorts, as GetLetteredAttributes reads the same
// table.
constexpr std::pair<FileAttributes, char16_t> kAttributeLetters[] = {
    {FileAttribute::Archive, u'A'}, {FileAttribute::Hidden, u'H'}, {FileAttribute::ReadOnly, u'R'},
    {FileAttribute::System, u'S'},  {kRomAttributes, u'M'},
};

std::u16string FormatAttributes(FileAttributes attributes)
{
    std::u16string text;
    for (const auto& [attribute, letter] : kAttributeLetters) {
        // One matching flag is enough for a row that stands for several.
        if (attributes.HasAny(attribute))
            text += letter;
    }
    return text;
}

// Keeps just the attributes that the table has a letter for, so that one without a letter cannot
// affect the order of the column.
std::uint32_t GetLetteredAttributes(const CShellItem& item)
{
    FileAttributes lettered;
    for (const auto& row : kAttributeLetters)
        lettered.Set(item.attributes & row.first);
    return lettered.ToBits();
}

template <typename T>
int Compare(const T& a, const T& b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

/// Nothing for a column that has no order.
std::optional<int> CompareColumn(ItemColumn column, const CShellItem& a, const CShellItem& b)
{
    switch (column) {
    // Zero means a tie, which CompareItems settles by file name. Records in a full-path column are
    // therefore also ordered by name.
    case ITEMCOL_NAME:
    case ITEMCOL_DISPLAYNAME:
    case ITEMCOL_FILENAME:
    case ITEMCOL_FULLPATH:
        return 0;
    case ITEMCOL_SIZE:
        return Compare(a.size, b.size);
    case ITEMCOL_DATETIME:
    case ITEMCOL_DATE:
        return Compare(a.last_write_time, b.last_write_time);
    case ITEMCOL_ATTRIBUTES:
        return Compare(GetLetteredAttributes(a), GetLetteredAttributes(b));
    case ITEMCOL_EXTENSION:
        return CompareNoCase(a.GetExtension(), b.GetExtension());
    case ITEMCOL_PARENTPATH:
        // The text before the name offset is the folder part of a full-path record; for a record
        // that holds a bare name it is empty, and the file names decide.
        return CompareNoCase(std::u16string_view(a.name).substr(0, a.name_offset),
                             std::u16string_view(b.name).substr(0, b.name_offset));
    default:
        // Not the same as a tie: CompareItems then calls two files equal without comparing names,
        // and a stable sort leaves them in place.
        return std::nullopt;
    }
}

// An archive inside the folder counts as a subfolder. The wildcard search comes first, and the
// archive module is asked only if it finds nothing.
bool HasSubfolder(const CShellItem& item)
{
    return item.IsFolder() && !item.IsInRecycleBin() &&
           (foundation::HasFolderMatch(WithTrailingBackslash(item.name) + u'*') ||
            GetZipModule().FolderHasArchives(item.name));
}

ItemCaps NarrowCaps(const CShellItem& item, ItemCaps caps)
{
    if (item.IsArchive())
        caps = CZipModule::AdjustArchiveCaps(item, caps);
    else if (caps.Has(SFGAO_HASSUBFOLDER) && item.flags.Has(ItemFlag::FullPath) && !item.IsVirtual())
        caps.Set(SFGAO_HASSUBFOLDER, HasSubfolder(item));

    const bool is_fixed =
        item.IsVirtual() || item.IsStorageCard() || item.flags.HasAny({ItemFlag::Root, ItemFlag::Network});
    // Every row whose condition holds removes its capabilities, and no row adds one, so the order
    // of the rows does not matter. A file in the recycle bin loses copying, renaming and dropping
    // but may still be moved or deleted; a folder there loses those two as well.
    const std::pair<bool, ItemCaps> losses[] = {
        {!item.IsFolder(), SFGAO_FOLDER},
        {!item.IsStorageCard(), SFGAO_REMOVABLE},
        {!item.attributes.Has(FileAttribute::ReadOnly), SFGAO_READONLY},
        {is_fixed, {SFGAO_CANMOVE, SFGAO_CANRENAME, SFGAO_CANDELETE}},
        {item.IsVirtual(), {SFGAO_CANCOPY, SFGAO_HASPROPSHEET}},
        {item.IsInRecycleBin(), {SFGAO_CANCOPY, SFGAO_CANRENAME, SFGAO_DROPTARGET}},
        {item.IsInRecycleBin() && item.IsFolder(), {SFGAO_CANMOVE, SFGAO_CANDELETE}},
        {!item.IsInRecycleBin(), SFGAO_CANRESTORE},
    };
    for (const auto& [applies, lost] : losses) {
        if (applies)
            caps.Clear(lost);
    }
    return caps;
}

} // namespace

ShellResult<ShellFolderPtr> CFsModule::CreateFolder(WindowHandle)
{
    return ShellFolderPtr(new CFsFolder);
}

std::optional<std::u16string> CFsModule::GetDetailsOf(const CShellItem& item, ItemColumn column)
{
    switch (column) {
    case ITEMCOL_NAME:
        return item.name;
    case ITEMCOL_DISPLAYNAME:
    case ITEMCOL_FILENAME:
        return GetShownName(item, column);
    case ITEMCOL_SIZE:
        return item.IsFolder() ? u"" : FormatSize(item.size);
    case ITEMCOL_DATETIME:
        return foundation::FormatFileTime(item.last_write_time, foundation::ToLocalTime::Yes);
    case ITEMCOL_DATE:
        return foundation::FormatFileDate(item.last_write_time, foundation::ToLocalTime::Yes);
    case ITEMCOL_ATTRIBUTES:
        return FormatAttributes(item.attributes);
    case ITEMCOL_EXTENSION:
    case ITEMCOL_TYPE:
        // Offset 0 means that there is no extension. Otherwise the text starts one character after
        // the offset: "b.txt" with offset 1 gives "txt".
        return item.extension_offset ? item.name.substr(item.extension_offset + 1) : u"";
    case ITEMCOL_PARENTPATH:
        // GetParentPath returns a view into the temporary full path, so it has to be copied within
        // this statement.
        return std::u16string(GetParentPath(GetItemFullPath(item)));
    case ITEMCOL_FULLPATH:
        return GetItemFullPath(item);
    }
    return std::nullopt;
}

ShellResult<IconCode> CFsModule::GetIconIndex(const CShellItem& item, IconUse use)
{
    if (use == IconUse::Stored)
        return item.icon;
    const IconCode code = GetItemIconCode(item);
    // Only the plain folder icon has an open form here; cards, archives and roots look the same
    // either way.
    return use == IconUse::Open && code == kFolderIcon ? kOpenFolderIcon : code;
}

ShellResult<ShellItemPtr> CFsModule::ParseDisplayName(std::u16string_view path, ItemCaps* caps)
{
    // The existence test is needed here because ItemFromPath also makes records for paths where
    // nothing is.
    if (!path.starts_with(u'\\') || !foundation::PathExists(path))
        return E_FAIL;
    auto item = ItemFromPath(path);
    // On input the set names the capabilities wanted, on output those the item has. The record's
    // own module answers, which for an archive is the archive module, and a failed answer becomes
    // an empty set. If no record is made, the set is left untouched.
    if (item && caps) {
        const CShellItem* items[] = {item->get()};
        *caps = items[0]->module->GetAttributesOf(items, *caps).value_or({});
    }
    return item;
}

// Makes a copy that can outlive the record's parents. The path is taken from the original, because
// the copy already has the full-path flag and no parent and would answer with its bare name.
ShellResult<ShellItemPtr> CFsModule::GetFullPathItem(const CShellItem& item)
{
    ShellItemPtr copy = GetItemAllocator().Alloc(item);
    copy->module = &GetFsModule();
    copy->parent = nullptr;
    copy->flags.Set(ItemFlag::FullPath);
    SetShellItemName(*copy, GetDetailsOf(item, ITEMCOL_FULLPATH).value_or(u""));
    return copy;
}

HResult CFsModule::SetItemName(CShellItem& item, std::u16string_view name)
{
    SetShellItemName(item, name);
    return S_OK;
}

int CFsModule::CompareItems(ItemColumn column, FolderOrder folders, const CShellItem& a, const CShellItem& b)
{
    // Virtual items such as ".." rank 0, folders 1 and files 2. With folders first, a folder
    // against a file gives 1 - 2 = -1.
    const auto rank = [](const CShellItem& item) { return item.IsVirtual() ? 0 : item.IsFolder() ? 1 : 2; };
    if (rank(a) != rank(b))
        return folders == FolderOrder::First ? rank(a) - rank(b) : rank(b) - rank(a);

    // Two folders are ordered by the column only when it is a date; for size, attributes and the
    // rest their names decide.
    const bool by_name_only = a.IsFolder() && column != ITEMCOL_DATETIME && column != ITEMCOL_DATE;
    const auto order = by_name_only ? 0 : CompareColumn(column, a, b);
    return order == 0 ? CompareNoCase(a.GetFileName(), b.GetFileName()) : order.value_or(0);
}

ShellResult<ItemCaps> CFsModule::GetAttributesOf(ItemSpan items, ItemCaps wanted)
{
    // Several items cannot share one new name. The loop then passes the shrinking set from item to
    // item, so what remains is what all of them allow.
    if (items.size() > 1)
        wanted.Clear(SFGAO_CANRENAME);
    for (const CShellItem* item : items)
        wanted = NarrowCaps(*item, wanted);
    return wanted;
}

ShellResult<UIObjectPtr> CFsModule::GetUIObjectOf(WindowHandle owner, ItemSpan items, ShellIid iid,
                                                  std::optional<std::uint32_t> option)
{
    switch (iid) {
    case IID_SHELLUI_GLOBAL:
    case IID_SHELLUI_COMMAND:
        return E_OUTOFMEMORY;
    case IID_SHELLUI_PROPPAGES:
        // The first item decides for the whole selection.
        if (!items.empty() && items.front()->IsInRecycleBin())
            return UIObjectPtr(&GetRecycleBinUI());
        if (CShellModule* plugin = GetZipModule().GetPluginModule())
            return plugin->GetUIObjectOf(owner, items, iid, option);
        return E_FAIL;
    case IID_SHELLUI_PROMPT:
        return UIObjectPtr(&GetPromptUI());
    }
    return E_NOTIMPL;
}

} // namespace orvane::shell
