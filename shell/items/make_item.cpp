/*
 * Builds file system records and derives full paths and icons from them. InitShellItem does the
 * main work: it fills in the attributes, sets the name, recognises special places and finally
 * picks the module. The other creators go through it, either directly or by way of
 * CreateShellItem, which puts the result in an allocated record. A record refers to its parent by
 * pointer, and GetItemFullPath follows that chain, so parents must stay alive as long as their
 * children are used.
 */
#include "shell/items/make_item.h"

#include "foundation/device/os_version.h"
#include "foundation/files/special_folders.h"
#include "platform/files/file_system.h"
#include "platform/text/case.h"
#include "platform/window/window.h"
#include "shell/items/shell_modules.h"
#include "shell/plugins/zip_module.h"
#include "shell/recycle/recycle_bin.h"
#include "shell/recycle/recycle_root.h"

namespace orvane::shell {

using namespace platform;

namespace {

constexpr ItemFlags kNetworkMemberFlags{ItemFlag::Network, ItemFlag::NetworkMember};

/// Marks the roots and what belongs to the network.
void RecognisePlace(CShellItem& item, NetworkRoot network_root)
{
    if (network_root == NetworkRoot::Yes || item.name == u"\\") {
        // Replaces whatever was read from the disk, so a root is a folder even if reading its
        // attributes failed.
        item.attributes = FileAttribute::Directory;
        item.flags.Set(ItemFlag::Root);
        item.flags.Set(ItemFlag::Network, network_root == NetworkRoot::Yes);
    } else if (item.IsStorageCard() &&
               EqualsNoCase(GetItemFullPath(item), foundation::GetNetworkFolderName())) {
        item.attributes.Set(FileAttribute::Directory);
        item.flags.Set(ItemFlag::Network);
        // The first character stays and the rest becomes lower case: "NETWORK" turns into
        // "Network".
        item.name = item.name.front() + ToLower(std::u16string_view(item.name).substr(1));
    } else if (item.parent && (item.parent->flags & kNetworkMemberFlags) == ItemFlag::Network) {
        item.attributes.Set(FileAttribute::Directory);
        item.flags.Set(kNetworkMemberFlags);
    }
    // A dot in a folder's name does not start an extension.
    if (item.IsFolder())
        item.extension_offset = 0;
}

} // namespace

CShellItem InitShellItem(std::u16string_view name, const FindData* data, const CShellItem* parent,
                         NameForm form, NetworkRoot network_root)
{
    CShellItem item{.module = &GetFsModule(), .parent = parent, .flags = ItemFlag::FileSystem};
    item.flags.Set(ItemFlag::FullPath, form == NameForm::FullPath);
    if (data) {
        item.attributes = data->attributes;
        item.last_write_time = data->last_write_time;
        item.size = data->size;
    } else {
        // The name is looked up as it stands, so without find data it should be a full path. Size
        // and time keep their defaults, and a failed lookup leaves no attributes.
        item.attributes = GetFileAttributes(name).value_or({});
    }
    SetShellItemName(item, name);
    // Must run before the archive test, because it removes the extension of folders; a folder
    // called "x.zip" then keeps the file system module.
    RecognisePlace(item, network_root);
    if (GetZipModule().IsArchiveExtension(item.GetExtension())) {
        item.item_attributes.Set(ItemAttr::Archive);
        item.module = &GetZipModule();
    }
    return item;
}

ShellItemPtr CreateShellItem(std::u16string_view name, const FindData* data, const CShellItem* parent,
                             NameForm form, NetworkRoot network_root)
{
    return GetItemAllocator().Alloc(InitShellItem(name, data, parent, form, network_root));
}

ShellResult<ShellItemPtr> ItemFromPath(std::u16string_view path, NameMatch match)
{
    if (path.empty())
        return E_FAIL;
    // With a backslash at its end a folder would have no name, and a link would stand for what it points to.
    while (path.size() > 1 && path.ends_with(u'\\'))
        path.remove_suffix(1);
    // Empty data stands in when nothing is found. As it is still passed on, InitShellItem does not
    // look at the disk a second time.
    const FindData data = GetFileInformation(path, match).value_or({});
    return CreateShellItem(path, &data, nullptr, NameForm::FullPath);
}

ShellItemPtr CreateUpItem(const CShellItem& parent, NameForm form)
{
    // Ready-made data keeps InitShellItem from looking up ".." on the disk.
    const FindData data{.attributes = FileAttribute::Directory};
    ShellItemPtr item = CreateShellItem(u"..", &data, &parent, form);
    item->item_attributes = ItemAttr::Virtual;
    item->root_tag = parent.root_tag;
    return item;
}

std::u16string GetItemFullPath(const CShellItem& item)
{
    if (item.flags.Has(ItemFlag::FullPath))
        return item.name;
    // The parent's trailing backslash is dropped before one is added, so the root and "a" give
    // "\a", not "\\a". Without a parent, "b" gives "\b".
    std::u16string path = item.parent ? GetItemFullPath(*item.parent) : u"";
    if (path.ends_with(u'\\'))
        path.pop_back();
    return path.append(item.name.starts_with(u'\\') ? u"" : u"\\").append(item.name);
}

// The order of the tests matters. The network root also carries the Root flag, and the network
// folder is a storage card too, so the network is tested before both.
IconCode GetItemIconCode(const CShellItem& item)
{
    if (item.flags.Has(ItemFlag::Network)) {
        if (item.flags.Has(ItemFlag::NetworkMember))
            return kNetworkMemberIcon;
        return item.flags.Has(ItemFlag::Root) ? kNetworkRootIcon : kNetworkFolderIcon;
    }
    if (item.flags.Has(ItemFlag::Root))
        return kDeviceIcon;
    if (item.flags.Has(ItemFlag::RecycleBinRoot))
        return kRecycleBinIcon;
    if (item.IsArchive())
        return kArchiveIcon;
    if (item.item_attributes.Has(ItemAttr::IconFromTable))
        return item.icon;
    return item.IsStorageCard() ? kStorageCardIcon : kFolderIcon;
}

ShellResult<ShellItemPtr> GetSpecialFolderItem(WindowHandle caller, ShellFolderId folder)
{
    switch (folder) {
    case CSIDL_DESKTOP:
        return CreateShellItem(u"\\", nullptr, nullptr, NameForm::FullPath);
    case CSIDL_NETWORK:
        if (!foundation::IsNewerOs() || foundation::IsNetworkRootRegistered())
            return E_FAIL;
        // The root has to be requested explicitly: by its name alone this folder would at most be
        // recognised as the network folder, without the Root flag.
        return CreateShellItem(foundation::GetNetworkFolderName(), nullptr, nullptr, NameForm::FullPath,
                               NetworkRoot::Yes);
    case CSIDL_BITBUCKET:
        // The window class tells whether a dialog is asking.
        if (!EqualsNoCase(GetClassName(caller), u"Dialog"))
            TrimAllBins();
        return GetRecycleBinRootItem(NameForm::FullPath);
    }
    return E_FAIL;
}

} // namespace orvane::shell
