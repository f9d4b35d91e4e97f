// What the browser does with the selection as a whole: copy, move, delete, send and upload.

#include "browser/command_ids.h"
#include "browser/window/browser_window.h"
#include "catalog/operations/file_operations.h"
#include "catalog/thumbnails/folder_info.h"
#include "foundation/device/message_pump.h"
#include "foundation/files/file_utils.h"
#include "sharing/mail/send_pictures.h"
#include "sharing/upload/upload_session.h"
#include "shell/engine/shell_commands.h"
#include "shell/items/shell_icons.h"
#include "shell/tree/select_folder.h"
#include "skin/window/skin_window.h"
#include "viewer/not_implemented.h"
#include "viewer/window/picture_window.h"

namespace orvane::browser {

using namespace catalog;
using shell::FileOpCommand;

namespace {

// Carries out copy, move, delete, send and upload commands on a set of entries. DoSelectionCommand
// settles which entries are meant and passes their indices to FileCommand, SendCommand or
// UploadSelection. These three stop the loader, keep it suspended while the outside operation
// runs, and then resume it; with the viewer closed they also ask for a new scan of the list. After
// a move or delete, RemoveVanishedEntries compares the list with the disk, so a cancelled or
// half-finished operation removes just the entries whose files are gone.
constexpr ColorRef kIconMask = Rgb(255, 0, 255);

/// With `with_subfolders`, the dialog also asks whether the folders below are wanted.
std::optional<std::u16string> PickFolder(const skin::CSkinWindow& frame, bool* with_subfolders = nullptr)
{
    // The icons are loaded on first need; later calls find the image list in place.
    if (!shell::GetShellImageList(shell::ShellIconSize::Small))
        shell::LoadShellIcons(nullptr, nullptr, kIconMask);
    shell::SelectFolderInfo info{.owner = frame.GetHandle(), .flags = shell::SelectFolderFlag::NoNetworkRoot};
    info.flags.Set(shell::SelectFolderFlag::AskForSubfolders, with_subfolders != nullptr);
    // The path is read from info after SelectFolder has returned true; a cancelled dialog gives an
    // empty optional.
    return shell::SelectFolder(info, with_subfolders) ? std::optional(info.path) : std::nullopt;
}

} // namespace

void CBrowserWnd::BrowseDevice()
{
    // The subfolder answer is kept in a member and decides whether ShowPickedFolder opens the
    // whole tree or the one folder.
    if (const auto folder = PickFolder(*GetWindow(), &browses_subfolders_))
        ShowPickedFolder(*folder, browses_subfolders_);
}

bool CBrowserWnd::DoSelectionCommand(int command, std::vector<int> selection)
{
    // The picture in the viewer takes precedence over indices passed in, and those over the list's
    // own selection, which is collected when the caller names none.
    if (IsViewerShown())
        selection = {GetViewerIndex()};
    else if (selection.empty())
        selection = CollectSelection();
    // Just the first index is checked here; FileCommand and SendCommand skip indices without an
    // entry themselves.
    if (selection.empty() || !items_.GetItem(selection.front()))
        return false;

    switch (command) {
    case CMD_COPY_TO_FOLDER:
    case CMD_MOVE_TO_FOLDER:
        // Cancelling the folder dialog still counts as handled, so the caller does not pass the
        // command on.
        if (const auto folder = PickFolder(*GetWindow()))
            FileCommand(selection, command == CMD_COPY_TO_FOLDER ? shell::FILEOP_COPY : shell::FILEOP_MOVE,
                        *folder);
        return true;
    case CMD_DELETE:
        FileCommand(selection, shell::FILEOP_DELETE);
        return true;
    case CMD_RENAME:
        // The actions bar offers it beside the others, and must not be silent.
        viewer::ReportNotImplemented();
        return true;
    case CMD_SEND_IRDA:
    case CMD_SEND_BLUETOOTH:
    case CMD_SEND_MMS:
    case CMD_SEND_EMAIL:
        SendCommand(selection, command);
        return true;
    case CMD_UPLOAD_FACEBOOK:
    case CMD_UPLOAD_FLICKR:
        UploadSelection(selection, command == CMD_UPLOAD_FACEBOOK ? sharing::UploadService::SocialNetwork
                                                                  : sharing::UploadService::PictureSharing);
        return true;
    default:
        return false;
    }
}

void CBrowserWnd::FileCommand(std::span<const int> selection, FileOpCommand command,
                              std::optional<std::u16string_view> destination)
{
    StopLoader();
    std::vector<CItem*> items;
    // The operation dispatches messages, so afterwards the entries are looked up anew.
    std::vector<ItemId> ids;
    for (const int index : selection) {
        if (CItem* item = items_.GetItem(index)) {
            // Each entry is closed before the operation, so that its own open file does not stand
            // in the way of a move or delete.
            item->Close();
            items.push_back(item);
            ids.push_back(item->GetId());
        }
    }

    // A file that is being decoded or played can be neither moved nor deleted.
    if (IsViewerShown())
        picture_window_->StopWebPicture();
    // StopLoader ended the current decode; the suspension covers the operation itself, during
    // which dispatched messages may ask for pictures again.
    loader_.SetSuspended(true);
    RunFileOperation(GetWindow()->GetHandle(), command, items, destination);
    loader_.SetSuspended(false);
    // The destination's folder information is marked when there is some; a delete has no
    // destination.
    if (const auto target = destination ? context_.folder_infos.LookupFolderInfo(*destination) : nullptr)
        target->MarkChanged();
    // A copy leaves its sources where they are, so there is nothing to look for.
    if (command != shell::FILEOP_COPY)
        RemoveVanishedEntries(ids);
    // The viewer asks for its picture when it paints, which must wait until it has been given the next one.
    if (IsViewerShown()) {
        picture_window_->ShowEntry(picture_window_->GetEntry());
        picture_window_->Invalidate();
    } else {
        // Waiting messages, paints among them, are handled before the loader gets new work.
        foundation::PumpPendingMessages();
        ScanVisibleRange();
    }
}

void CBrowserWnd::SendCommand(std::span<const int> selection, int command)
{
    std::vector<CItem*> pictures;
    for (const int index : selection) {
        if (CItem* item = items_.GetItem(index))
            pictures.push_back(item);
    }
    const platform::WindowHandle owner = GetWindow()->GetHandle();
    // One size from the settings serves all four ways of sending, although its names mention just
    // two.
    const sharing::SendSize send_size{static_cast<int>(settings_.resize_bth_and_email_x),
                                      static_cast<int>(settings_.resize_bth_and_email_y)};
    // The engine and the composer read the files while the loader would be decoding them.
    StopLoader();
    loader_.SetSuspended(true);
    switch (command) {
    case CMD_SEND_IRDA:
        sharing::BeamPictures(owner, pictures, send_size);
        break;
    case CMD_SEND_BLUETOOTH:
        // Where the shell has no Bluetooth command nothing is sent, but the loader is still
        // resumed below.
        if (shell::IsBtSendCommandAvailable())
            sharing::SendPicturesToDevice(owner, shell::FILEOP_SEND_BLUETOOTH, pictures, send_size);
        break;
    // DoSelectionCommand lets four commands through, so what arrives here is e-mail or MMS.
    default:
        sharing::SendPicturesByMail(
            pictures, command == CMD_SEND_EMAIL ? sharing::MailKind::Email : sharing::MailKind::Mms,
            send_size);
        break;
    }
    loader_.SetSuspended(false);
    if (IsViewerShown()) {
        picture_window_->Invalidate();
    } else {
        foundation::PumpPendingMessages();
        ScanVisibleRange();
    }
}

void CBrowserWnd::UploadSelection(std::span<const int> selection, sharing::UploadService service)
{
    StopLoader();
    loader_.SetSuspended(true);
    // The upload gets the list and the indices rather than item pointers, so the indices must
    // still fit the list at this point.
    sharing::UploadPictures(service, items_, selection);
    loader_.SetSuspended(false);
    if (!IsViewerShown()) {
        foundation::PumpPendingMessages();
        ScanVisibleRange();
    }
}

void CBrowserWnd::RemoveVanishedEntries(std::span<const ItemId> ids)
{
    const auto change = BeginListChange();
    const int count = items_.GetCount();
    // Entries are found by id, as positions may have shifted during the operation and shift again
    // with each removal here. Going backwards takes the later ones first: of 3, 5 and 7, removing
    // 7 leaves 3 and 5 in place.
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        const int index = items_.IndexOf(*id);
        const CItem* const item = items_.GetItem(index);
        // An id that has already left the list has no item and is passed over, as are embedded
        // entries.
        if (!item || item->IsEmbedded())
            continue;
        // The folder is marked even if the file turns out to be still there.
        if (FolderInfo* folder = item->GetOwner() ? item->GetOwner()->GetFolderInfo() : nullptr)
            folder->MarkChanged();
        // The name was listed: a twin in another case that is still there is another file.
        if (!foundation::PathExists(item->GetPath(), platform::NameMatch::Exact))
            items_.RemoveAt(index);
    }
    if (items_.GetCount() != count) {
        items_.AddChangeFlags(ItemChange::EntriesRemoved);
        // The first selected position is passed on as the selection: when 3 to 5 have been
        // removed, the former entry 6 is now at 3.
        list_view_->SetItemCount(items_.GetCount(), list_view_->GetFirstSelected());
    }
}

} // namespace orvane::browser
