#pragma once

#include "shell/items/shell_module.h"

// The records of the file system.
namespace orvane::shell {

enum class NameForm { Component, FullPath };
enum class NetworkRoot { No, Yes };

/// Without find data the attributes are read from the disk. An archive's record names the archive module.
CShellItem InitShellItem(std::u16string_view name, const platform::FindData* data, const CShellItem* parent,
                         NameForm form, NetworkRoot network_root = NetworkRoot::No);

ShellItemPtr CreateShellItem(std::u16string_view name, const platform::FindData* data,
                             const CShellItem* parent, NameForm form,
                             NetworkRoot network_root = NetworkRoot::No);

/// A full-path record, also of a path where nothing is. `E_FAIL` for an empty one. `match` is how the entry
/// that it describes is found.
ShellResult<ShellItemPtr> ItemFromPath(std::u16string_view path,
                                       platform::NameMatch match = platform::NameMatch::AnyCase);

/// The ".." entry of a folder.
ShellItemPtr CreateUpItem(const CShellItem& parent, NameForm form);

/// From the names of the record and its ancestors.
std::u16string GetItemFullPath(const CShellItem& item);

IconCode GetItemIconCode(const CShellItem& item);

enum class ShellFolderId { CSIDL_DESKTOP = 0, CSIDL_BITBUCKET = 10, CSIDL_NETWORK = 18 };
using enum ShellFolderId;

/// The device root, the recycle bin or the network root. Unless a dialog asks, the bins are trimmed first.
ShellResult<ShellItemPtr> GetSpecialFolderItem(platform::WindowHandle caller, ShellFolderId folder);

} // namespace orvane::shell
