// The loop over the collected records, and the deletion of what has been dealt with.

#include "platform/files/file_system.h"
#include "shell/engine/engine.h"
#include "shell/engine/recycling.h"
#include "shell/items/fs_paths.h"
#include "shell/items/make_item.h"
#include "shell/items/shell_modules.h"
#include "shell/plugins/zip_module.h"
#include "shell/string_ids.h"

namespace orvane::shell {

using namespace platform;

namespace {

/// Whether another program has written to a file since it was opened for copying.
bool HasChanged(const CShellItem& item, std::u16string_view path)
{
    if (item.GetKind() != ItemKind::FileSystem || item.IsFolder() || item.IsLink())
        return false;
    const auto now = GetFileInformation(path, NameMatch::Exact);
    return now && (now->size != item.size || now->last_write_time != item.last_write_time);
}

} // namespace

void CFileOperation::ProcessItems()
{
    TargetNames names(items_, command_);
    const bool deletes_each = flags_.Has(FileOpFlag::DeleteEachSource);
    has_arrived_.resize(list_->GetCount());
    for (std::size_t index = 0; index < list_->GetCount() && !is_cancelled_; ++index) {
        CShellItem& item = list_->GetItem(index);
        const std::u16string path = GetItemText(item, ITEMCOL_FULLPATH);
        DeleteFinishedFolders(path);
        const auto transfer = is_cancelled_ ? std::nullopt : PlanTransfer(item, path, names);
        if (!transfer)
            return;

        const MayContinue may_continue = index + 1 < list_->GetCount() ? MayContinue::Yes : MayContinue::No;
        const Outcome outcome = TransferItem(item, *transfer, may_continue);
        has_arrived_[index] = outcome == Outcome::Done;
        was_last_skipped_ = outcome == Outcome::Skipped && !deletes_each;
        if (!deletes_each || is_cancelled_)
            continue;
        if (outcome != Outcome::Done)
            kept_path_ = path;
        else if (item.IsFolder())
            open_folders_.push_back(&item);
        else
            DeleteSource(item, path, may_continue);
    }
    DeleteFinishedFolders({});
}

std::optional<CFileOperation::Transfer>
CFileOperation::PlanTransfer(const CShellItem& item, std::u16string source, TargetNames& names)
{
    if (!destination_)
        return Transfer{std::move(source)};
    const auto name = names.GetName(item, source);
    if (!name) {
        Fail(GetFailureText(), source, {ErrorCode::InvalidData}, MayContinue::No);
        return std::nullopt;
    }
    const bool is_duplicate = command_ == FILEOP_DUPLICATE && item.GetKind() == ItemKind::FileSystem;
    if (is_duplicate && (!WritesToFileSystem() || destination_path_ != names.GetRoot())) {
        if (destination_->GetKind() == ItemKind::Proxy)
            Notify(FileOpEvent::FolderChanged, ItemKind::Proxy, GetItemText(*destination_, ITEMCOL_FULLPATH));
        destination_path_ = names.GetRoot();
        duplicate_folder_ = *ItemFromPath(destination_path_);
        destination_ = duplicate_folder_.get();
    }
    return Transfer{std::move(source), *name, destination_path_ + *name};
}

CFileOperation::Outcome CFileOperation::TransferItem(CShellItem& item, const Transfer& transfer,
                                                     MayContinue may_continue)
{
    if (command_ == FILEOP_DELETE)
        return Outcome::Done;
    if (StaysALink(item, transfer))
        return TransferLink(item, transfer);
    if (!item.IsFolder())
        return CopyOneFile(item, transfer);
    return target_folder_ ? CreateTargetFolder(transfer, may_continue) : Outcome::Done;
}

CFileOperation::Outcome CFileOperation::CreateTargetFolder(const Transfer& transfer, MayContinue may_continue)
{
    ErrorCode error = target_folder_->CreateFolder(destination_, transfer.name);
    if (error == ErrorCode::AlreadyExists || error == ErrorCode::FileExists)
        error = ErrorCode::Success;
    // A flushed file is lost all the same if the name of its folder is.
    if (error == ErrorCode::Success && IsMoving() && WritesToFileSystem())
        error = FlushDirectory(GetParentPath(transfer.target));
    if (error != ErrorCode::Success)
        return Fail(IDS_CANNOT_CREATE_FOLDER, {}, {error, target_folder_.get()}, may_continue);
    if (destination_)
        Notify(FileOpEvent::FolderChanged, destination_->GetKind(), transfer.target);
    return Outcome::Done;
}

/// A link to a folder is never entered. Of a link to a file, a copy takes the data and a move the link.
bool CFileOperation::StaysALink(const CShellItem& item, const Transfer& transfer) const
{
    if (!item.IsLink() || item.GetKind() != ItemKind::FileSystem)
        return false;
    const bool is_dangling = !IsSameFile(transfer.source, transfer.source);
    return item.IsFolder() || (WritesToFileSystem() && (IsMoving() || is_dangling));
}

CFileOperation::Outcome CFileOperation::TransferLink(const CShellItem& item, const Transfer& transfer)
{
    ErrorCode error = ErrorCode::NotSupported;
    if (WritesToFileSystem())
        error = transfer.target.size() < kMaxPath ? CopyLink(transfer.source, transfer.target)
                                                  : ErrorCode::FileNameTooLong;
    if (error == ErrorCode::Success && IsMoving())
        error = FlushDirectory(GetParentPath(transfer.target));
    if (error != ErrorCode::Success)
        return Fail(GetFailureText(), transfer.source, {error}, MayContinue::Yes);
    NotifyArrived(item, transfer);
    return Outcome::Done;
}

/// Deletes the open folders that the next record is not in; with no path, all.
void CFileOperation::DeleteFinishedFolders(std::u16string_view next_path)
{
    while (!open_folders_.empty() && !is_cancelled_) {
        const CShellItem& folder = *open_folders_.back();
        const std::u16string path = GetItemText(folder, ITEMCOL_FULLPATH);
        if (ContainsPath(path, next_path))
            return;
        open_folders_.pop_back();
        DeleteSource(folder, path,
                     next_path.empty() && open_folders_.empty() ? MayContinue::No : MayContinue::Yes);
    }
}

void CFileOperation::DeleteArrivedSources()
{
    for (std::size_t index = list_->GetCount(); index-- > 0 && !is_cancelled_;) {
        const CShellItem& item = list_->GetItem(index);
        const std::u16string path = GetItemText(item, ITEMCOL_FULLPATH);
        if (has_arrived_[index])
            DeleteSource(item, path, index > 0 ? MayContinue::Yes : MayContinue::No);
        else
            kept_path_ = path;
    }
}

void CFileOperation::DeleteSource(const CShellItem& item, const std::u16string& path,
                                  MayContinue may_continue)
{
    if (item.IsFolder() && ContainsPath(path, kept_path_))
        return;
    const bool needs_consent = command_ == FILEOP_DELETE && !item.IsFolder();
    if (needs_consent && !Accept(confirmations_.ConfirmDelete(item, path, FolderContents::None))) {
        kept_path_ = path;
        return;
    }

    ErrorCode error = ErrorCode::SharingViolation;
    if (needs_consent)
        error = DeleteConfirmedFile(item, path);
    else if (!HasChanged(item, path))
        error = source_folder_->Delete(item);

    if (error == ErrorCode::Success) {
        NotifyRemoved(item, path);
    } else {
        kept_path_ = path;
        Fail(item.IsFolder() ? IDS_CANNOT_DELETE_FOLDER : IDS_CANNOT_DELETE_FILE, path,
             {error, source_folder_.get()}, may_continue);
    }
    if (needs_consent && !is_cancelled_)
        is_cancelled_ = progress_.CountFile(path);
}

ErrorCode CFileOperation::DeleteConfirmedFile(const CShellItem& item, const std::u16string& path)
{
    const bool is_binned = item.GetKind() == ItemKind::FileSystem && IsInBinFolder(path);
    if (!is_binned && !confirmations_.IsRecycling(item))
        return source_folder_->Delete(item);
    GetZipModule().ReleaseArchive(&item, path);
    return is_binned ? DeleteFromBin(path) : DeleteToBin(path, confirmations_.GetBinSettings().percent);
}

} // namespace orvane::shell
