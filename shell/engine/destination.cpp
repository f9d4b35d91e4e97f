// What may be put where: the checks before a run, moving by renaming, and the way to an overwrite.

#include "foundation/device/wait_cursor.h"
#include "foundation/files/file_utils.h"
#include "platform/files/file_system.h"
#include "platform/text/case.h"
#include "shell/engine/engine.h"
#include "shell/items/fs_paths.h"
#include "shell/items/shell_modules.h"
#include "shell/plugins/zip_module.h"
#include "shell/string_ids.h"

#include <algorithm>

namespace orvane::shell {

using namespace platform;

namespace {

enum class Overlap {
    None,
    OwnFolder,  ///< The destination is where the record is.
    SameFile,   ///< What has its name there is the record itself, by a link.
    IntoItself, ///< The destination is the record or lies below it.
};

Overlap FindOverlapOnDisk(const CShellItem& item, const std::u16string& source, const std::u16string& folder)
{
    const std::u16string target = folder + std::u16string(item.GetFileName());
    const bool has_contents = item.IsFolder() || item.IsArchive();
    if (has_contents && IsWithinFolder(folder, source))
        return Overlap::IntoItself;
    // Nearly always nothing is there, and this is the only look at the disk.
    if (!GetFileAttributes(target, NameMatch::Exact))
        return Overlap::None;
    if (IsSameFile(GetParentPath(source), folder))
        return Overlap::OwnFolder;
    if (IsSameFile(target, source))
        return Overlap::SameFile;
    return has_contents && IsWithinFolder(target, source) ? Overlap::IntoItself : Overlap::None;
}

Overlap FindOverlapOfPaths(const std::u16string& source, const std::u16string& folder)
{
    if (StartsWithNoCase(folder, WithTrailingBackslash(source)))
        return Overlap::IntoItself;
    return EqualsNoCase(WithTrailingBackslash(GetParentPath(source)), folder) ? Overlap::OwnFolder
                                                                              : Overlap::None;
}

bool IsSameVolume(std::u16string_view a, std::u16string_view b)
{
    return EqualsNoCase(GetVolumePath(a), GetVolumePath(b));
}

/// The length of the longest path below the folder, links not followed; at least the folder's own.
std::size_t GetLongestPathBelow(const std::u16string& folder)
{
    std::size_t longest = folder.size();
    foundation::CFindDataArray entries;
    static_cast<void>(foundation::ListFolder(entries, folder));
    for (const FindData& entry : entries) {
        const std::u16string path = folder + u'\\' + entry.name;
        longest = std::max(longest,
                           entry.IsDirectory() && !entry.IsLink() ? GetLongestPathBelow(path) : path.size());
    }
    return longest;
}

/// A folder renamed into a longer path would take along files that no path can name any more.
bool FitsWhenRenamed(const CShellItem& item, const std::u16string& source, const std::u16string& target)
{
    if (target.size() >= kMaxPath)
        return false;
    if (!item.IsFolder() || item.IsLink() || target.size() <= source.size())
        return true;
    return GetLongestPathBelow(source) - source.size() + target.size() < kMaxPath;
}

} // namespace

bool CFileOperation::CheckDestination()
{
    return std::all_of(items_.begin(), items_.end(),
                       [this](const CShellItem* item) { return CheckDestinationOf(*item); });
}

bool CFileOperation::CheckDestinationOf(const CShellItem& item)
{
    const std::u16string source = GetItemText(item, ITEMCOL_FULLPATH);
    const bool is_on_disk = item.GetKind() == ItemKind::FileSystem;
    const bool is_same_kind = item.GetKind() == destination_->GetKind();
    Overlap overlap = Overlap::None;
    // A destination of another kind can be on the disk too, as a folder in an archive is.
    if (is_on_disk)
        overlap = FindOverlapOnDisk(item, source, destination_path_);
    else if (is_same_kind)
        overlap = FindOverlapOfPaths(source, destination_path_);

    if (overlap == Overlap::None || (overlap != Overlap::IntoItself && !is_same_kind))
        return true;
    if (overlap == Overlap::OwnFolder && is_on_disk && items_.size() == 1) {
        command_ = FILEOP_DUPLICATE;
        flags_.Clear({FileOpFlag::DeleteEachSource, FileOpFlag::DeleteSourcesLast});
        return true;
    }
    dialogs_.ReportError(
        {overlap == Overlap::IntoItself ? IDS_DESTINATION_IN_SOURCE : IDS_DESTINATION_IS_SOURCE, source});
    return false;
}

/// Stops at the first record that cannot be renamed; the rest is then moved by copying.
void CFileOperation::MoveByRenaming()
{
    if (!WritesToFileSystem() ||
        !IsSameVolume(destination_path_, GetItemText(*items_.front(), ITEMCOL_FULLPATH)))
        return;
    const foundation::CWaitCursor wait_cursor;
    bool has_moved = false;
    while (!items_.empty() && !is_cancelled_) {
        const Outcome outcome = RenameItem(*items_.front());
        if (outcome == Outcome::Failed)
            break;
        has_moved |= outcome == Outcome::Done;
        items_ = items_.subspan(1);
    }
    if (has_moved)
        Notify(FileOpEvent::FolderChanged, destination_->GetKind(),
               GetItemText(*destination_, ITEMCOL_FULLPATH));
}

/// `Failed` has not been shown: copying may yet succeed.
CFileOperation::Outcome CFileOperation::RenameItem(const CShellItem& item)
{
    const std::u16string name(item.GetFileName());
    const Transfer transfer{GetItemText(item, ITEMCOL_FULLPATH), name, destination_path_ + name};
    if (item.GetKind() != ItemKind::FileSystem || !FitsWhenRenamed(item, transfer.source, transfer.target))
        return Outcome::Failed;

    GetZipModule().ReleaseArchive(&item, transfer.source);
    const ErrorCode error = MoveFile(transfer.source, transfer.target);
    Outcome outcome = error == ErrorCode::Success ? Outcome::Done : Outcome::Failed;
    if (error == ErrorCode::AlreadyExists && !item.IsFolder() && !item.IsLink())
        outcome = RenameOver(transfer);
    if (outcome != Outcome::Done)
        return outcome;

    NoteArrival(transfer);
    if (flags_.Has(FileOpFlag::NotifyPairs))
        Notify(FileOpEvent::FileMoved, item.GetKind(), transfer.source, transfer.target);
    NotifyRemoved(item, transfer.source);
    return Outcome::Done;
}

CFileOperation::Outcome CFileOperation::RenameOver(const Transfer& transfer)
{
    if (PrepareFileOverwrite(transfer) != Outcome::Done)
        return Outcome::Skipped;
    agreed_overwrite_ = transfer;
    GetZipModule().ReleaseArchive(nullptr, transfer.target);
    const ErrorCode error = OverrideReadOnly(
        transfer.target, [&] { return DeleteAndRenameFile(transfer.target, transfer.source); });
    return error == ErrorCode::Success ? Outcome::Done : Outcome::Failed;
}

void CFileOperation::NoteArrival(const Transfer& transfer)
{
    if (IsMoving())
        moved_targets_.emplace(ToLower(transfer.target), transfer.target);
}

/// For two paths of the file system; `Done` also when nothing is in the way.
CFileOperation::Outcome CFileOperation::PrepareFileOverwrite(const Transfer& transfer)
{
    const auto existing = GetFileInformation(transfer.target, NameMatch::Exact);
    if (!existing)
        return Outcome::Done;
    return PrepareOverwrite(transfer, GetFileInformation(transfer.source, NameMatch::Exact).value_or({}),
                            *existing);
}

/// `Done` means to go ahead. Nothing is touched yet.
CFileOperation::Outcome CFileOperation::PrepareOverwrite(const Transfer& transfer, const FindData& source,
                                                         const FindData& existing)
{
    const bool is_between_files =
        items_.front()->GetKind() == ItemKind::FileSystem && (!target_folder_ || WritesToFileSystem());
    if (is_between_files && IsSameFile(transfer.source, transfer.target)) {
        NoteFailure(ErrorCode::InvalidParameter);
        return Fail(IDS_DESTINATION_IS_SOURCE, transfer.source, {}, MayContinue::Yes);
    }
    if (existing.IsDirectory())
        return Fail(IDS_CANNOT_OVERWRITE, transfer.target, {ErrorCode::AccessDenied}, MayContinue::Yes);
    // Two of the selection have one name, and the first of them is nowhere else any more. Names that differ
    // in case are one only where the file system makes them one.
    const auto [moved, end] = moved_targets_.equal_range(ToLower(transfer.target));
    if (std::any_of(moved, end, [&](const auto& entry) { return IsSameFile(entry.second, transfer.target); }))
        return Fail(IDS_CANNOT_OVERWRITE, transfer.target, {ErrorCode::FileExists}, MayContinue::Yes);

    return transfer == agreed_overwrite_ || ConfirmOverwrite(transfer, source, existing) ? Outcome::Done
                                                                                         : Outcome::Skipped;
}

bool CFileOperation::ConfirmOverwrite(const Transfer& transfer, const FindData& source,
                                      const FindData& existing)
{
    FileOpPrompt prompt{.kind = PromptBit::Overwrite,
                        .first_path = transfer.target,
                        .second_path = transfer.source,
                        .first_data = &existing,
                        .second_data = &source};
    prompt.kind.Set(PromptBit::ReadOnly, existing.attributes.Has(FileAttribute::ReadOnly));
    prompt.kind.Set(PromptBit::ResumeOffered, WritesToFileSystem() && source.size > existing.size &&
                                                  items_.front()->GetKind() == ItemKind::Streaming);
    if (!flags_.Has(FileOpFlag::OverwriteWithoutAsking) && !Accept(confirmations_.Confirm(prompt)))
        return false;
    return !existing.attributes.HasAny(kRomAttributes) || dialogs_.ConfirmRomOverwrite(transfer.target);
}

} // namespace orvane::shell
