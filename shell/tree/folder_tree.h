#pragma once

#include "platform/controls/tree/tree_view.h"
#include "shell/items/shell_folder.h"

#include <unordered_map>

namespace orvane::shell {

/// Posted to the parent with a `TreeNotify`, once the tree is done with a change of its selection.
inline constexpr int FTN_SELCHANGED = -502;
inline constexpr int FTN_SETFOCUS = -504;
inline constexpr int FTN_KILLFOCUS = -505;

/// A tree with this style gives every folder a button without looking into it.
inline constexpr platform::WindowStyle FTS_NOSUBFOLDERTEST = 0x8000;

enum class RootOption { Select = 0x1, Expand = 0x2 };
enum class ExpandPath : bool { No, Yes };
enum class SwitchArchiveModule : bool { No, Yes };

/// Fills a tree view from item records, each level when it is opened, and owns those records and the window.
/// The parent hands it the tree's notifications, and gets the tree's keys first.
class CFolderTreeCtrl {
public:
    using TreeItem = platform::TreeItem;

    CFolderTreeCtrl() = default;
    CFolderTreeCtrl(const CFolderTreeCtrl&) = delete;
    CFolderTreeCtrl& operator=(const CFolderTreeCtrl&) = delete;
    ~CFolderTreeCtrl() { Destroy(); }

    /// Without a rect it fills the parent. Both answer the tree's window, or none.
    platform::WindowHandle Create(platform::WindowStyle style, std::optional<Rect> rect,
                                  platform::WindowHandle parent, int id);
    platform::WindowHandle Attach(platform::WindowHandle tree);
    void Destroy();

    platform::WindowHandle GetWindow() const { return window_; }
    /// Null without a window.
    platform::TreeView* GetView() const { return view_; }

    /// True when it was the tree's.
    bool OnNotify(platform::NotifyHeader& notification);

    void SetEnumFlags(EnumFlags flags);
    void SetArchivesAsFolders(bool on, SwitchArchiveModule switch_module);
    /// Files with these extensions are listed too, with those icons of the small shell image list.
    void SetIconTable(ExtensionIconTable table);

    TreeItem AddRoot(ShellItemPtr record, Flags<RootOption> options = {});

    /// Null for an item that is gone.
    const CShellItem* GetRecord(TreeItem item) const;
    std::optional<std::u16string> GetFullPath(TreeItem item) const;

    /// Searches the roots of that kind, or with `ItemKind::None` all of them.
    TreeItem FindPath(std::u16string_view path, ItemKind kind, ExpandPath expand);
    /// An empty path clears the selection.
    TreeItem SelectPath(std::u16string_view path, ItemKind kind);

    /// Reads the item's children again; with `None`, those of every open or selected root.
    void Refresh(TreeItem item = TreeItem::None);
    /// Follows a rename of the selected item's folder. For another record it refreshes the selection's
    /// parent.
    void RenameSelection(const CShellItem& record, std::u16string_view name);

private:
    enum class Force : bool { No, Yes };

    static platform::LResult Procedure(platform::WindowHandle window, platform::MessageId message,
                                       platform::WParam wparam, platform::LParam lparam);
    void OnDestroy();
    platform::NotifyHeader MakeHeader(int code) const;
    void PostSelectionChange(const platform::TreeNotify& change) const;

    TreeItem Insert(TreeItem parent, ShellItemPtr record, platform::TreeChildren children);
    void SetChildState(TreeItem item, platform::TreeChildren children);
    void FillChildren(TreeItem item, Force force);
    ShellFolderPtr BeginListing(ItemSpan folder) const;
    std::vector<ShellItemPtr> ListChildren(const CShellItem& record) const;
    bool HasSubfolders(CShellItem& record) const;
    bool TestForSubfolders(const CShellItem& record) const;
    TreeItem FindBelow(TreeItem item, std::u16string_view relative_path, ExpandPath expand);
    TreeItem FindChild(TreeItem parent, std::u16string_view name) const;

    platform::WindowHandle window_;
    platform::TreeView* view_ = nullptr;
    platform::WindowProcedure previous_procedure_ = nullptr;
    std::unordered_map<TreeItem, ShellItemPtr> records_;
    EnumFlags enum_flags_ = EnumFlags(EnumFlag::Everything).Without(EnumFlag::Files);
    std::vector<ExtensionIcon> icon_table_;
};

} // namespace orvane::shell
