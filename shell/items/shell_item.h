#pragma once

#include "platform/files/file_info.h"

#include <span>
#include <string_view>

// Plug-in modules make and read these records too and link nothing of ours, so all here is inline.
namespace orvane::shell {

class CShellModule;
class IArchiveHandler;

enum class ItemAttr : std::uint32_t {
    InRecycleBin = 0x10000000,
    Virtual = 0x20000000, ///< No file, such as "..".
    IconFromTable = 0x40000000,
    Archive = 0x80000000, ///< A file that the archive module opens as a folder.
};

enum class ItemFlag : std::uint16_t {
    Root = 0x1,
    NetworkMember = 0x2, ///< A computer or a share.
    Network = 0x4,
    FileSystem = 0x10,
    Proxy = 0x400, ///< A file-system folder that another module shows under a path of its own.
    RecycleBinRoot = 0x800,
    NoSubfolders = 0x2000, ///< Also set with an icon from the extension table.
    HasSubfolders = 0x4000,
    FullPath = 0x8000, ///< The name is the whole path.
};
using ItemFlags = Flags<ItemFlag>;

/// Bits 4 to 11 of the flags, compared as a whole. Modules may use further values.
enum class ItemKind : std::uint16_t {
    None = 0,
    FileSystem = 0x10,
    Streaming = 0x30,
    WholeMoves = 0x40, ///< A target that holds what is moved into it only once the operation has ended.
    Proxy = 0x410,
    RecycleBin = 0x810,
};

/// From `kFolderIcon` up, the entries of the shell image lists in order; below, the caller's own numbers.
using IconCode = std::uint16_t;
constexpr IconCode kFolderIcon = 32768;
constexpr IconCode kOpenFolderIcon = 32769;
constexpr IconCode kStorageCardIcon = 32770;
constexpr IconCode kDeviceIcon = 32771;
constexpr IconCode kNetworkFolderIcon = 32772;
constexpr IconCode kNetworkMemberIcon = 32773;
constexpr IconCode kNetworkRootIcon = 32775;
constexpr IconCode kArchiveIcon = 32776;
constexpr IconCode kRecycleBinIcon = 32777;
constexpr IconCode kNoIcon = 0xFFFF;

constexpr platform::FileAttributes kRomAttributes{platform::FileAttribute::InRom,
                                                  platform::FileAttribute::RomModule};

/// A file, folder, card, archive or anything else that a module can describe. Every module fills in the
/// attributes, size and time that it knows; the path is to be asked of the module.
struct CShellItem {
    CShellModule* module = nullptr;
    const CShellItem* parent = nullptr; ///< Must outlive this record.
    std::uint8_t root_tag = 0;          ///< Passes from a folder to its contents.
    ItemFlags flags;
    platform::FileAttributes attributes;
    Flags<ItemAttr> item_attributes;
    IconCode icon = kNoIcon;
    platform::FileTime last_write_time;
    std::uint64_t size = 0;

    /// One component, or the whole path. `SetShellItemName` keeps the offsets in step with it.
    std::u16string name;
    std::size_t name_offset = 0;      ///< Of the last component.
    std::size_t extension_offset = 0; ///< Of the last ".", or 0. A folder has none.

    std::uintptr_t tree_item = 0;       ///< Its item's handle while a folder tree shows it.
    void* module_data = nullptr;        ///< The module's own; null for the file system.
    IArchiveHandler* handler = nullptr; ///< Set and owned by the archive plug-in.

    ItemKind GetKind() const { return static_cast<ItemKind>(flags.ToBits() & 0x0FF0); }
    bool IsFolder() const { return attributes.Has(platform::FileAttribute::Directory); }
    bool IsLink() const { return attributes.Has(platform::FileAttribute::Link); }
    bool IsStorageCard() const { return attributes.Has(platform::FileAttribute::Temporary); }
    bool IsArchive() const { return item_attributes.Has(ItemAttr::Archive); }
    bool IsVirtual() const { return item_attributes.Has(ItemAttr::Virtual); }
    bool IsInRecycleBin() const { return item_attributes.Has(ItemAttr::InRecycleBin); }

    std::u16string_view GetFileName() const { return std::u16string_view(name).substr(name_offset); }

    /// With its dot; empty without one.
    std::u16string_view GetExtension() const
    {
        return extension_offset ? std::u16string_view(name).substr(extension_offset) : u"";
    }
};

/// Records that the caller keeps alive for as long as the callee works on them.
using ItemSpan = std::span<const CShellItem* const>;

/// Set the attributes first: they decide whether there can be an extension.
inline void SetShellItemName(CShellItem& item, std::u16string_view name)
{
    item.name = name;
    item.name_offset = item.name.starts_with(u'\\') ? item.name.rfind(u'\\') + 1 : 0;
    const std::size_t dot = item.name.rfind(u'.');
    item.extension_offset = !item.IsFolder() && dot != item.name.npos && dot > item.name_offset ? dot : 0;
}

} // namespace orvane::shell
