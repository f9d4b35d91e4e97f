#include "shell/engine/engine.h"

#include "platform/window/queue.h"
#include "shell/items/fs_paths.h"
#include "shell/string_ids.h"

namespace orvane::shell {
namespace {

constexpr FileOpFlags kMoveFlags{FileOpFlag::DeleteEachSource, FileOpFlag::DeleteSourcesLast};

bool TakesWholeMoves(const CShellItem* destination)
{
    return destination && (destination->GetKind() == ItemKind::WholeMoves || destination->IsArchive());
}

FileOpFlags GetInitialFlags(const FileOpRequest& request)
{
    FileOpFlags flags = request.flags;
    if (request.command == FILEOP_MOVE)
        flags.Set(FileOpFlag::DeleteEachSource);
    if (flags.Has(FileOpFlag::DeleteSourcesLast) ||
        (flags.Has(FileOpFlag::DeleteEachSource) && TakesWholeMoves(request.destination)))
        return flags.Without(kMoveFlags) | FileOpFlag::DeleteSourcesLast;
    return flags;
}

} // namespace

CFileOperation::CFileOperation(const FileOpRequest& request, FileOpDialogs& dialogs)
    : command_(request.command), flags_(GetInitialFlags(request)), owner_(request.owner),
      items_(request.items), destination_(request.destination_stream ? nullptr : request.destination),
      destination_stream_(request.destination_stream), dialogs_(dialogs),
      confirmations_(request.owner, dialogs)
{
}

CFileOperation::~CFileOperation()
{
    for (CShellFolder* begun : {begun_target_, begun_source_}) {
        try {
            if (begun)
                begun->EndOperation(ErrorCode::Handled);
        } catch (...) {
            // Only a run that has failed already leaves an operation open.
            continue;
        }
    }
}

ErrorCode CFileOperation::Run()
{
    if (destination_)
        destination_path_ = WithTrailingBackslash(GetItemText(*destination_, ITEMCOL_FULLPATH));
    if (destination_ && (command_ == FILEOP_COPY || command_ == FILEOP_MOVE) && !CheckDestination())
        return ErrorCode::InvalidParameter;
    if (command_ == FILEOP_MOVE)
        MoveByRenaming();
    if (items_.empty() || is_cancelled_)
        return GetResult();

    NoteFailure(CollectItems());
    if (!list_ || is_cancelled_)
        return GetResult();

    if (command_ == FILEOP_RESTORE)
        RestoreFromBin();
    else if (crypt_)
        RunCrypt();
    else if (widcomm_)
        RunWidcommSend();
    else
        RunTransfer();
    return GetResult() == ErrorCode::Success && was_last_skipped_ ? ErrorCode::InvalidParameter : GetResult();
}

void CFileOperation::RunTransfer()
{
    if (destination_ && !BeginOperation(*target_folder_, {}, begun_target_))
        return;
    if (flags_.HasAny(kMoveFlags) && !BeginOperation(*source_folder_, kMoveFlags, begun_source_))
        return;
    ProcessItems();
    // Until the target has said so, what it took may be nowhere but in its memory.
    if (EndOperation(begun_target_) && flags_.Has(FileOpFlag::DeleteSourcesLast))
        DeleteArrivedSources();
    EndOperation(begun_source_);
}

bool CFileOperation::BeginOperation(CShellFolder& folder, FileOpFlags flags, CShellFolder*& begun)
{
    const ErrorCode error = folder.BeginOperation(flags);
    if (error == ErrorCode::Success)
        begun = &folder;
    else
        Fail(GetFailureText(), GetItemText(*items_.front(), ITEMCOL_FULLPATH), {error, &folder},
             MayContinue::No);
    return begun != nullptr;
}

bool CFileOperation::EndOperation(CShellFolder*& begun)
{
    CShellFolder* folder = std::exchange(begun, nullptr);
    const ErrorCode so_far = GetResult();
    const ErrorCode result = folder ? folder->EndOperation(so_far) : so_far;
    if (result != ErrorCode::Success && so_far == ErrorCode::Success)
        Fail(GetFailureText(), GetItemText(*items_.front(), ITEMCOL_FULLPATH), {result, folder},
             MayContinue::No);
    return result == ErrorCode::Success;
}

ErrorCode CFileOperation::GetResult() const
{
    return first_failure_ == ErrorCode::Success && is_cancelled_ ? ErrorCode::Handled : first_failure_;
}

bool CFileOperation::IsMoving() const
{
    return command_ != FILEOP_DELETE && flags_.HasAny(kMoveFlags);
}

bool CFileOperation::WritesToFileSystem() const
{
    return destination_ && destination_->GetKind() == ItemKind::FileSystem && !destination_->IsArchive();
}

int CFileOperation::GetFailureText() const
{
    switch (command_) {
    case FILEOP_DELETE:
        return IDS_CANNOT_DELETE_FILE;
    case FILEOP_ENCRYPT:
        return IDS_CANNOT_ENCRYPT;
    case FILEOP_DECRYPT:
        return IDS_CANNOT_DECRYPT;
    default:
        return command_ == FILEOP_RESTORE || flags_.Has(FileOpFlag::DeleteEachSource) ? IDS_CANNOT_MOVE
                                                                                      : IDS_CANNOT_COPY;
    }
}

MayContinue CFileOperation::MayContinueSelection() const
{
    return items_.size() > 1 ? MayContinue::Yes : MayContinue::No;
}

void CFileOperation::NoteFailure(ErrorCode error)
{
    if (first_failure_ == ErrorCode::Success)
        first_failure_ = error;
}

CFileOperation::Outcome CFileOperation::Fail(int string_id, std::u16string_view path, Fault fault,
                                             MayContinue may_continue)
{
    NoteFailure(fault.error);
    is_cancelled_ |= fault.error == ErrorCode::Handled ||
                     !dialogs_.ReportError({string_id, path, fault.error, may_continue,
                                            fault.folder ? fault.folder->GetErrorText(fault.error) : u""});
    return Outcome::Failed;
}

bool CFileOperation::Accept(Decision decision)
{
    is_cancelled_ |= decision == Decision::Cancel;
    return decision == Decision::Yes;
}

void CFileOperation::Notify(FileOpEvent event, ItemKind kind, std::u16string_view path,
                            std::u16string_view second_path)
{
    if (!owner_ || flags_.Has(FileOpFlag::NoNotify))
        return;
    const FileOpNotify notify{.event = event, .path = path, .second_path = second_path, .kind = kind};
    platform::SendMessage(owner_, WM_FILEOP_NOTIFY, 0, platform::ToLParam(&notify));
}

void CFileOperation::NotifyRemoved(const CShellItem& item, std::u16string_view path)
{
    Notify(item.IsFolder() || item.IsArchive() ? FileOpEvent::FolderDeleted : FileOpEvent::FileDeleted,
           item.GetKind(), path);
}

} // namespace orvane::shell
