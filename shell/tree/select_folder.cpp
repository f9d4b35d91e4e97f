#include "shell/tree/select_folder.h"

#include "foundation/device/wait_cursor.h"
#include "foundation/files/file_utils.h"
#include "platform/window/keys.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/screen.h"
#include "shell/dialogs/file_error.h"
#include "shell/items/make_item.h"
#include "shell/plugins/shell_roots.h"
#include "shell/string_ids.h"
#include "shell/tree/folder_tree.h"
#include "skin/controls/button.h"
#include "skin/string_ids.h"
#include "skin/style/resource_styles.h"
#include "skin/window/skin_window.h"

namespace orvane::shell {

using namespace platform;
using namespace skin;

namespace {

constexpr ControlBinding kBindings[] = {
    {SkinElementType::Text, "Title", 0, IDS_SELECT_FOLDER},
    {SkinElementType::Text, "Desc", 0, IDS_CLICK_TO_SELECT_FOLDER},
    {SkinElementType::Control, "TreeCtrl", IDC_FOLDER_TREE},
    {SkinElementType::Button, "BrowseSubfolders", IDC_BROWSE_SUBFOLDERS, IDS_VIEW_SUBFOLDERS},
    {SkinElementType::Button, "Select", CMD_SELECT_FOLDER, IDS_SELECT},
    {SkinElementType::Button, "Cancel", IDCANCEL, IDS_CANCEL},
};

constexpr WindowStyle kTreeStyle =
    WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;

void StoreChoice(SelectFolderInfo& info, std::u16string path, ItemKind kind)
{
    info.path = std::move(path);
    info.kind = kind == ItemKind::FileSystem ? ItemKind::None : kind;
    info.file_offset = info.path.rfind(u'\\') + 1;
    const std::size_t dot = info.path.rfind(u'.');
    info.extension_offset = dot != info.path.npos && dot >= info.file_offset ? dot + 1 : 0;
}

class CSelectFolderDlg : public CControl {
public:
    CSelectFolderDlg(SelectFolderInfo& info, bool browse_subfolders)
        : CControl("SelectFolder"), info_(info), browse_subfolders_(browse_subfolders)
    {
        flags_.Set(CTRLF_WNDMESSAGES);
    }

    bool HasChosen() const { return has_chosen_; }
    bool BrowsesSubfolders() const { return browse_subfolders_; }

    void OnCreate(CControl*) override
    {
        const foundation::CWaitCursor wait_cursor;
        if (auto* box = FindById<CButton>(IDC_BROWSE_SUBFOLDERS)) {
            box->Show(info_.flags.Has(SelectFolderFlag::AskForSubfolders));
            box->SetChecked(browse_subfolders_);
        }
        if (CreateTree())
            AddRoots();
        info_.flags.Set(SelectFolderFlag::NoNetworkRoot);
        CallHook(WM_INITDIALOG, 0, ToLParam(&info_));
        NotifyOwner(CDN_INITDONE, info_, {});
    }

    void Layout(const Rect& parent_rect) override
    {
        CControl::Layout(parent_rect);
        if (place_)
            MoveWindow(tree_.GetWindow(), GetTreeRect());
    }

    /// The tree is a real window, and would stay on top of whatever takes the dialog's place.
    bool OnEvent(ControlEvent event, CControl* other) override
    {
        if (tree_.GetWindow() && (event == CTLEV_SHOWN || event == CTLEV_HIDDEN)) {
            const bool is_shown = event == CTLEV_SHOWN;
            ShowWindow(tree_.GetWindow(), is_shown ? SW_SHOW : SW_HIDE);
            platform::SetFocus(is_shown ? tree_.GetWindow() : GetWindow()->GetHandle());
        }
        return CControl::OnEvent(event, other);
    }

    bool OnCommand(const Command& command) override
    {
        switch (command.id) {
        case IDOK:
        case CMD_SELECT_FOLDER:
            // Select has nothing to take before a folder is tapped, and says so.
            if (!tree_.GetView() || !tree_.GetFullPath(tree_.GetView()->GetSelection()))
                platform::MessageBeep();
            else
                Choose(tree_.GetView()->GetSelection());
            return true;
        case IDC_BROWSE_SUBFOLDERS:
            browse_subfolders_ = command.code == BTNN_CHECKED;
            return true;
        default:
            return CControl::OnCommand(command);
        }
    }

    LResult OnMessage(MessageId message, WParam wparam, LParam lparam) override
    {
        if (CallHook(message, wparam, lparam))
            return CControl::OnMessage(message, wparam, lparam);
        if (message == WM_NOTIFY)
            return OnTreeNotify(*PointerFrom<NotifyHeader>(lparam));
        if (message == WM_CTLCOLORSTATIC && place_)
            return ToLResult(SetTreeColors(*PointerFrom<DeviceContext>(static_cast<LParam>(wparam))));
        if (message != WM_KEYDOWN || wparam != VK_RETURN)
            return 0;
        PostCommand({CMD_SELECT_FOLDER});
        return 1;
    }

private:
    bool CreateTree()
    {
        place_ = FindById(IDC_FOLDER_TREE);
        if (!place_ || !tree_.Create(kTreeStyle, GetTreeRect(), GetWindow()->GetHandle(), IDC_FOLDER_TREE))
            return false;
        if (const CFontStyle* font = place_->GetStyle()->GetFontStyle())
            SetWindowFont(tree_.GetWindow(), font->GetFont());
        tree_.SetArchivesAsFolders(info_.flags.Has(SelectFolderFlag::ArchivesAsFolders),
                                   SwitchArchiveModule::No);
        tree_.SetIconTable(info_.icon_table);
        platform::SetFocus(tree_.GetWindow());
        return true;
    }

    /// The tree also takes the room of a hidden check box that lies right below it.
    Rect GetTreeRect()
    {
        Rect rect = place_->GetRect();
        const CControl* const box = FindById(IDC_BROWSE_SUBFOLDERS);
        if (box && !box->IsVisible() && box->GetRect().top == rect.bottom)
            rect.bottom = box->GetRect().bottom;
        return rect;
    }

    void AddRoots()
    {
        const bool has_start =
            info_.path != u"\\" && !info_.path.empty() && foundation::PathExists(info_.path);
        AddSpecialRoot(CSIDL_DESKTOP, has_start ? Flags<RootOption>{} : RootOption::Expand);
        if (!info_.flags.Has(SelectFolderFlag::NoNetworkRoot))
            AddSpecialRoot(CSIDL_NETWORK, {});
        if (has_start)
            ShowStartFolder();
        if (info_.flags.Has(SelectFolderFlag::RegistryRoot))
            tree_.AddRoot(GetPluginRootItem(kRegistryRootModule));
        if (info_.flags.Has(SelectFolderFlag::FtpRoot))
            tree_.AddRoot(GetPluginRootItem(kFtpRootModule));
    }

    void AddSpecialRoot(ShellFolderId folder, Flags<RootOption> options)
    {
        if (auto record = GetSpecialFolderItem(GetWindow()->GetHandle(), folder))
            tree_.AddRoot(*std::move(record), options);
    }

    void ShowStartFolder()
    {
        const TreeItem item = tree_.SelectPath(info_.path, ItemKind::FileSystem);
        TreeView& view = *tree_.GetView();
        view.Expand(item, TVE_TOGGLE);
        TreeItemData data = view.GetItem(item);
        data.is_bold = true;
        view.SetItem(item, std::move(data));
    }

    Brush SetTreeColors(DeviceContext& dc) const
    {
        const auto color_of = [](const CColorStyle* style) {
            return style ? style->GetColor() : std::nullopt;
        };
        const ColorRef background = color_of(place_->GetStyle()->GetFillStyle()).value_or(Rgb(255, 255, 255));
        dc.SetBkColor(background);
        dc.SetTextColor(color_of(place_->GetStyle()->GetFontStyle()).value_or(Rgb(0, 0, 0)));
        return CreateSolidBrush(background);
    }

    bool OnTreeNotify(NotifyHeader& notification)
    {
        if (notification.from == tree_.GetWindow() &&
            (notification.code == FTN_SELCHANGED || notification.code == NM_CLICK)) {
            if (const auto& change = static_cast<TreeNotify&>(notification); change.cause == TVC_BYMOUSE)
                Choose(change.item);
        }
        return tree_.OnNotify(notification);
    }

    void Choose(TreeItem item)
    {
        const std::optional<std::u16string> path = tree_.GetFullPath(item);
        if (!path || has_chosen_)
            return;
        if (path->size() > info_.max_path_length) {
            ReportFileError(IDS_CANNOT_FIND_PATH, *path, {}, ErrorCode::FileNameTooLong, MayContinue::No);
            return;
        }
        SelectFolderInfo chosen = info_;
        StoreChoice(chosen, *path, tree_.GetRecord(item)->GetKind());
        if (NotifyOwner(CDN_FILEOK, chosen, chosen.path) != 0)
            return;
        info_ = std::move(chosen);
        has_chosen_ = true;
        EndModal(IDOK);
    }

    LResult NotifyOwner(int code, const SelectFolderInfo& info, std::u16string_view path) const
    {
        SelectFolderNotify notification{{GetWindow()->GetHandle(), kSelectFolderNotifyId, code}, &info, path};
        return SendMessage(info.owner, WM_NOTIFY, kSelectFolderNotifyId,
                           ToLParam<NotifyHeader>(&notification));
    }

    bool CallHook(MessageId message, WParam wparam, LParam lparam) const
    {
        return info_.hook && info_.hook({GetWindow()->GetHandle(), message, wparam, lparam});
    }

    SelectFolderInfo& info_;
    CFolderTreeCtrl tree_;
    /// The element that gives the tree its place, colours and font.
    CControl* place_ = nullptr;
    bool browse_subfolders_;
    bool has_chosen_ = false;
};

} // namespace

bool SelectFolder(SelectFolderInfo& info, bool* browse_subfolders)
{
    CSelectFolderDlg dialog(info, browse_subfolders && *browse_subfolders);
    if (dialog.GetStyle())
        dialog.DoModal(GetActiveView(), kBindings, UpdateNow::Yes);
    if (dialog.HasChosen() && browse_subfolders)
        *browse_subfolders = dialog.BrowsesSubfolders();
    return dialog.HasChosen();
}

} // namespace orvane::shell
