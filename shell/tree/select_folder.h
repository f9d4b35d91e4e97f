#pragma once

#include "platform/window/messages.h"
#include "shell/items/shell_folder.h"

#include <functional>

namespace orvane::shell {

inline constexpr int IDC_FOLDER_TREE = 242;
inline constexpr int IDC_BROWSE_SUBFOLDERS = 243;
inline constexpr int CMD_SELECT_FOLDER = 12001;

enum class SelectFolderFlag : std::uint32_t {
    /// The dialog sets it once it has been created.
    NoNetworkRoot = 0x20000,
    /// This and `RegistryRoot` count only while the root's plug-in is loaded.
    FtpRoot = 0x400000,
    ArchivesAsFolders = 0x01000000,
    RegistryRoot = 0x04000000,
    AskForSubfolders = 0x80000000,
};

struct SelectFolderInfo {
    /// Gets a `SelectFolderNotify` with `WM_NOTIFY`.
    platform::WindowHandle owner;
    Flags<SelectFolderFlag> flags;
    ExtensionIconTable icon_table;
    /// Sees the dialog's messages first, `WM_INITDIALOG` with this record; true keeps one from the dialog.
    std::function<bool(const platform::Message&)> hook;
    /// A longer path cannot be chosen.
    std::size_t max_path_length = platform::kMaxPath - 1;

    /// The folder to start at, and then the one that was chosen.
    std::u16string path;
    /// Of the chosen record; `None` for the file system.
    ItemKind kind = ItemKind::None;
    /// Where the chosen path's last component begins, and what follows the last dot of that (else 0).
    std::size_t file_offset = 0;
    std::size_t extension_offset = 0;
};

inline constexpr int kSelectFolderNotifyId = 100;
inline constexpr int CDN_INITDONE = -601;
/// A non-zero answer refuses the path.
inline constexpr int CDN_FILEOK = -606;

struct SelectFolderNotify : platform::NotifyHeader {
    const SelectFolderInfo* info = nullptr;
    std::u16string_view path;
};

/// Lets the user pick a folder from a tree. The record and `browse_subfolders`, the state of the box that
/// `AskForSubfolders` shows, take the answer only when one was chosen.
bool SelectFolder(SelectFolderInfo& info, bool* browse_subfolders = nullptr);

} // namespace orvane::shell
