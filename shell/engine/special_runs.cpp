// The runs that do not go through the copy loop.

#include "foundation/files/file_utils.h"
#include "foundation/settings/language.h"
#include "platform/files/file_system.h"
#include "platform/text/format.h"
#include "shell/engine/aside_copy.h"
#include "shell/engine/engine.h"
#include "shell/engine/recycling.h"
#include "shell/items/fs_paths.h"
#include "shell/items/shell_modules.h"
#include "shell/plugins/zip_module.h"
#include "shell/string_ids.h"

namespace orvane::shell {

using namespace platform;
using foundation::LoadResString;

namespace {

std::u16string FormatCryptSummary(FileOpCommand command, int done, int skipped)
{
    const bool encrypted = command == FILEOP_ENCRYPT;
    return Format(LoadResString(encrypted ? IDS_FILES_ENCRYPTED : IDS_FILES_DECRYPTED), done) +
           Format(LoadResString(encrypted ? IDS_FILES_ENCRYPTED_BEFORE : IDS_FILES_NOT_ENCRYPTED), skipped);
}

} // namespace

void CFileOperation::RunCrypt()
{
    int done = 0;
    int skipped = 0;
    for (std::size_t index = 0; index < list_->GetCount() && !is_cancelled_; ++index) {
        const CShellItem& item = list_->GetItem(index);
        if (item.IsFolder())
            continue;
        const std::u16string source = GetItemText(item, ITEMCOL_FULLPATH);
        if (const auto target = crypt_->GetTargetPath(source))
            done += CryptFile(item, {.source = source, .target = *target}) == Outcome::Done;
        else
            ++skipped;
    }
    if (!is_cancelled_ && skipped > 0)
        dialogs_.Inform(IDS_ENCRYPTION, FormatCryptSummary(command_, done, skipped));
}

CFileOperation::Outcome CFileOperation::CryptFile(const CShellItem& item, const Transfer& transfer)
{
    is_cancelled_ |= progress_.ShowPaths({}, transfer.source);
    if (is_cancelled_)
        return Outcome::Skipped;
    if (const Outcome outcome = PrepareFileOverwrite(transfer); outcome != Outcome::Done)
        return outcome;

    GetZipModule().ReleaseArchive(&item, transfer.source);
    if (foundation::PathExists(transfer.target, NameMatch::Exact))
        GetZipModule().ReleaseArchive(nullptr, transfer.target);
    std::optional<AsideCopy> old_target(std::in_place, transfer.target, transfer.source);
    if (const ErrorCode error = old_target->SetAside(); error != ErrorCode::Success)
        return Fail(IDS_CANNOT_OVERWRITE, transfer.target, {error}, MayContinue::Yes);

    const LoomResult result = crypt_->ProcessFile(transfer.source, progress_.GetDialog());
    if (result != LoomResult::Success) {
        old_target.reset();
        ReportCryptFailure(result, transfer.source);
        return Outcome::Failed;
    }
    old_target->Drop();
    NotifyRemoved(item, transfer.source);
    Notify(FileOpEvent::FileCreated, item.GetKind(), transfer.target);
    return Outcome::Done;
}

void CFileOperation::ReportCryptFailure(LoomResult result, std::u16string_view path)
{
    const auto error = static_cast<ErrorCode>(result);
    NoteFailure(error);
    switch (result) {
    case LoomResult::Refused:
    case LoomResult::Abandoned:
        break;
    case LoomResult::SourceNotDeleted:
        dialogs_.ReportError({IDS_CANNOT_DELETE_FILE, path});
        break;
    case LoomResult::Cancelled:
        is_cancelled_ = true;
        break;
    default:
        is_cancelled_ |= !dialogs_.ReportError(
            {GetFailureText(), path, error, MayContinue::Yes, crypt_->GetErrorText(result)});
    }
}

void CFileOperation::RunWidcommSend()
{
    for (std::size_t index = 0; index < list_->GetCount() && !is_cancelled_; ++index) {
        const CShellItem& item = list_->GetItem(index);
        if (item.IsFolder())
            continue;
        const ErrorCode error =
            widcomm_->SendFile(GetItemText(item, ITEMCOL_FULLPATH), progress_.GetDialog());
        NoteFailure(error);
        is_cancelled_ = error == ErrorCode::Handled;
    }
}

void CFileOperation::RestoreFromBin()
{
    for (std::size_t index = 0; index < list_->GetCount() && !is_cancelled_; ++index)
        RestoreFile(list_->GetItem(index));
}

void CFileOperation::RestoreFile(const CShellItem& item)
{
    const std::u16string path = GetItemText(item, ITEMCOL_FULLPATH);
    const std::u16string_view name = item.GetFileName();
    const auto index = OpenRecycleIndex(GetParentPath(path), CreateIndex::Yes);
    const auto entry = index->Find(name);
    if (!entry) {
        // It stays in the bin: whatever the user chooses, the run must not answer success.
        NoteFailure(ErrorCode::FileNotFound);
        Fail(IDS_CANNOT_MOVE, path, {}, MayContinue::Yes);
        return;
    }

    const std::u16string& origin = entry->origin;
    ErrorCode error = CreateMissingFolders(GetParentPath(origin), [this](std::u16string_view folder) {
        Notify(FileOpEvent::FolderCreated, ItemKind::FileSystem, folder);
    });
    if (error == ErrorCode::Success) {
        if (PrepareFileOverwrite({.source = path, .target = origin}) != Outcome::Done)
            return;
        is_cancelled_ |= progress_.CountFile(path, origin);
        if (is_cancelled_)
            return;
        error = OverrideReadOnly(origin, [&] { return foundation::MoveOrCopyFile(path, origin); });
    }
    if (error != ErrorCode::Success) {
        Fail(IDS_CANNOT_MOVE, path, {error}, MayContinue::Yes);
        return;
    }

    ForgetBinnedFile(*index, name);
    Notify(FileOpEvent::FileDeleted, ItemKind::RecycleBin,
           Format(u"\\%s\\%s", LoadResString(IDS_RECYCLE_BIN), name));
    Notify(GetZipModule().IsArchiveExtension(item.GetExtension()) ? FileOpEvent::FolderChanged
                                                                  : FileOpEvent::FileCreated,
           ItemKind::FileSystem, origin);
}

} // namespace orvane::shell
