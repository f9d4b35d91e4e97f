// The folder tree's window, and its searches.

#include "shell/tree/folder_tree.h"

#include "foundation/device/wait_cursor.h"
#include "platform/text/case.h"
#include "platform/window/queue.h"
#include "shell/items/shell_icons.h"
#include "shell/items/shell_modules.h"
#include "shell/plugins/zip_module.h"

namespace orvane::shell {

using namespace platform;

namespace {

bool MatchesKind(ItemKind wanted, ItemKind kind)
{
    return wanted == ItemKind::None || wanted == kind ||
           (wanted == ItemKind::WholeMoves && kind == ItemKind::FileSystem);
}

bool LiesIn(std::u16string_view path, std::u16string_view root)
{
    return StartsWithNoCase(path, root) &&
           (path.size() == root.size() || root.ends_with(u'\\') || path[root.size()] == u'\\');
}

} // namespace

WindowHandle CFolderTreeCtrl::Create(WindowStyle style, std::optional<Rect> rect, WindowHandle parent, int id)
{
    return Attach(CreateWindowEx({.class_name = kTreeViewClass,
                                  .style = style,
                                  .rect = rect.value_or(GetClientRect(parent)),
                                  .parent = parent,
                                  .id = id}));
}

WindowHandle CFolderTreeCtrl::Attach(WindowHandle tree)
{
    Destroy();
    view_ = TreeView::From(tree);
    if (!view_)
        return {};
    window_ = tree;
    SetWindowUserData(window_, this);
    previous_procedure_ = SetWindowProc(window_, Procedure);
    view_->SetImageList(GetShellImageList(ShellIconSize::Small));
    return window_;
}

void CFolderTreeCtrl::Destroy()
{
    DestroyWindow(window_);
}

void CFolderTreeCtrl::OnDestroy()
{
    view_->DeleteItem(TreeItem::None);
    records_.clear();
    SetWindowProc(window_, previous_procedure_);
    view_ = nullptr;
    window_ = {};
}

LResult CFolderTreeCtrl::Procedure(WindowHandle window, MessageId message, WParam wparam, LParam lparam)
{
    auto& self = *static_cast<CFolderTreeCtrl*>(GetWindowUserData(window));
    const WindowProcedure previous = self.previous_procedure_;
    switch (message) {
    case WM_CHAR:
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
    case WM_KEYUP:
        SendMessage(GetParent(window), message, wparam, lparam);
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        NotifyHeader header = self.MakeHeader(message == WM_SETFOCUS ? FTN_SETFOCUS : FTN_KILLFOCUS);
        SendMessage(GetParent(window), WM_NOTIFY, header.id, ToLParam(&header));
        break;
    }
    case WM_DESTROY:
        self.OnDestroy();
        break;
    default:
        break;
    }
    return CallWindowProc(previous, window, message, wparam, lparam);
}

NotifyHeader CFolderTreeCtrl::MakeHeader(int code) const
{
    return {window_, static_cast<int>(GetWindowLong(window_, GWL_ID)), code};
}

bool CFolderTreeCtrl::OnNotify(NotifyHeader& notification)
{
    if (!window_ || notification.from != window_)
        return false;
    const auto details = [&]() -> TreeNotify& { return static_cast<TreeNotify&>(notification); };
    switch (notification.code) {
    case TVN_GETDISPINFO:
        details().has_children =
            records_.contains(details().item) && HasSubfolders(*records_[details().item]);
        return true;
    case TVN_ITEMEXPANDING: {
        const foundation::CWaitCursor wait_cursor;
        FillChildren(details().item, Force::Yes);
        return true;
    }
    case TVN_DELETEITEM:
        records_.erase(details().item);
        return true;
    case TVN_SELCHANGED:
        PostSelectionChange(details());
        return true;
    default:
        return false;
    }
}

void CFolderTreeCtrl::PostSelectionChange(const TreeNotify& change) const
{
    // The message may still be in the queue when the tree is gone.
    static TreeNotify posted;
    posted = {MakeHeader(FTN_SELCHANGED), change.item, change.cause};
    PostMessage(GetParent(window_), WM_NOTIFY, posted.id, ToLParam<NotifyHeader>(&posted));
}

void CFolderTreeCtrl::SetEnumFlags(EnumFlags flags)
{
    if (std::exchange(enum_flags_, flags) != flags)
        Refresh();
}

void CFolderTreeCtrl::SetArchivesAsFolders(bool on, SwitchArchiveModule switch_module)
{
    enum_flags_.Set(EnumFlag::ArchivesAsFolders, on);
    if (!on && switch_module == SwitchArchiveModule::Yes)
        GetZipModule().Disable();
}

void CFolderTreeCtrl::SetIconTable(ExtensionIconTable table)
{
    icon_table_.clear();
    for (const ExtensionIcon& row : table)
        icon_table_.push_back({ToLower(row.extension), row.icon});
}

const CShellItem* CFolderTreeCtrl::GetRecord(TreeItem item) const
{
    const auto found = records_.find(item);
    return found != records_.end() ? found->second.get() : nullptr;
}

std::optional<std::u16string> CFolderTreeCtrl::GetFullPath(TreeItem item) const
{
    const CShellItem* const record = GetRecord(item);
    return record ? record->module->GetDetailsOf(*record, ITEMCOL_FULLPATH) : std::nullopt;
}

TreeItem CFolderTreeCtrl::FindPath(std::u16string_view path, ItemKind kind, ExpandPath expand)
{
    if (!view_)
        return TreeItem::None;
    for (const TreeItem root : view_->GetChildItems(TreeItem::None)) {
        const CShellItem* const record = GetRecord(root);
        if (!record || !MatchesKind(kind, record->GetKind()) || !LiesIn(path, record->name))
            continue;
        if (const TreeItem found = FindBelow(root, path.substr(record->name.size()), expand);
            found != TreeItem::None)
            return found;
    }
    return TreeItem::None;
}

TreeItem CFolderTreeCtrl::FindBelow(TreeItem item, std::u16string_view relative_path, ExpandPath expand)
{
    const std::size_t start = relative_path.find_first_not_of(u'\\');
    if (item == TreeItem::None || start == relative_path.npos)
        return item;
    if (expand == ExpandPath::Yes)
        view_->Expand(item, TVE_EXPAND);
    const std::u16string_view name = relative_path.substr(start, relative_path.find(u'\\', start) - start);
    return FindBelow(FindChild(item, name), relative_path.substr(start + name.size()), expand);
}

/// The child of exactly that name, else the first that differs only in case.
TreeItem CFolderTreeCtrl::FindChild(TreeItem parent, std::u16string_view name) const
{
    TreeItem similar = TreeItem::None;
    for (const TreeItem child : view_->GetChildItems(parent)) {
        const std::u16string text = view_->GetItem(child).text;
        if (text == name)
            return child;
        if (similar == TreeItem::None && EqualsNoCase(text, name))
            similar = child;
    }
    return similar;
}

TreeItem CFolderTreeCtrl::SelectPath(std::u16string_view path, ItemKind kind)
{
    const TreeItem item = FindPath(path, kind, ExpandPath::Yes);
    if (view_ && (item != TreeItem::None || path.empty())) {
        view_->ScrollFullyLeft();
        view_->SelectItem(item);
    }
    return item;
}

} // namespace orvane::shell
