// Up to the first file: finds the folders that will do the work, and lists what they will work on.

#include "foundation/device/message_pump.h"
#include "foundation/device/wait_cursor.h"
#include "shell/dialogs/progress_texts.h"
#include "shell/engine/engine.h"
#include "shell/items/fs_module.h"
#include "shell/items/shell_modules.h"

namespace orvane::shell {
namespace {

constexpr std::size_t kListGrowthStep = 0x20000;
// From this many files on, a dialog is due whatever their size, unless the request forbids one.
constexpr std::uint64_t kFewestFilesForProgress = 8;
// Serves as the least amount of data that is worth a dialog and as the step handed to progress_.
// With a buffer of 64 KiB both are 256 KiB.
constexpr std::uint64_t kBuffersPerProgressStep = 4;

// For delete and restore, which are measured in files instead of bytes and get a single bar.
constexpr FileOpFlags kPerFileFlags{FileOpFlag::NoBuffer, FileOpFlag::CountFiles, FileOpFlag::NoTargetLine,
                                    FileOpFlag::OneBar};

} // namespace

/// Leaves no list unless all of the selection is in it.
ErrorCode CFileOperation::CollectItems()
{
    // Binding comes first, because the listing and the buffer size both depend on source_folder_.
    // The selection must not be empty, since its first item picks the module. A failure to bind is
    // returned without a call to Fail.
    ErrorCode error = BindFolders();
    if (error != ErrorCode::Success)
        return error;

    const foundation::CWaitCursor wait_cursor;
    list_ = CreateShellItemList(kListGrowthStep);
    // The item that a failure message names: the first of the selection or, for a delete, the one
    // being collected.
    const CShellItem* item = items_.front();
    // Other commands list the whole selection in one pass. A delete goes item by item, because
    // each folder may need a question of its own.
    if (command_ != FILEOP_DELETE)
        error = CountItems({EnumFlag::Everything, EnumFlag::Recursive, EnumFlag::ForTransfer}, items_);
    for (std::size_t i = 0; command_ == FILEOP_DELETE && i < items_.size(); ++i) {
        item = items_[i];
        error = CollectForDelete(*item);
        if (error != ErrorCode::Success || is_cancelled_)
            break;
    }
    if (error != ErrorCode::Success) {
        list_ = nullptr;
        Fail(GetFailureText(), GetItemText(*item, ITEMCOL_FULLPATH), {error, source_folder_.get()},
             MayContinue::No);
    } else if (!is_cancelled_) {
        // The buffer has to be sized before progress starts, because the decision to show a dialog
        // and the step between updates are both worked out from its size.
        AllocateBuffer();
        StartProgress();
    }
    return error;
}

ErrorCode CFileOperation::BindFolders()
{
    const CShellItem& first = *items_.front();
    // An archive is treated as an ordinary file unless it is being extracted. Otherwise the module
    // of the first item serves the entire selection.
    CShellModule& module = first.IsArchive() && command_ != FILEOP_EXTRACT ? GetFsModule() : *first.module;
    source_folder_ = module.CreateFolder(owner_).value_or(nullptr);
    if (!source_folder_)
        return ErrorCode::NotSupported;

    switch (command_) {
    case FILEOP_DELETE:
        destination_ = nullptr;
        destination_stream_ = nullptr;
        flags_ = flags_.Without(FileOpFlag::DeleteSourcesLast) | kPerFileFlags | FileOpFlag::DeleteEachSource;
        return ErrorCode::Success;
    case FILEOP_RESTORE:
        destination_ = nullptr;
        flags_.Set(kPerFileFlags);
        return ErrorCode::Success;
    case FILEOP_ENCRYPT:
    case FILEOP_DECRYPT:
        // No target folder is bound for these two commands; success depends on the crypt module
        // alone.
        crypt_ = CreateCryptModule(owner_, command_, dialogs_);
        return crypt_ ? ErrorCode::Success : kEncryptionFailed;
    case FILEOP_SEND_BLUETOOTH:
        return BindBluetooth();
    case FILEOP_SEND_IRDA:
        return BindObexTarget(ISenders::Transport::Irda);
    default:
        return BindDestination();
    }
}

ErrorCode CFileOperation::BindDestination()
{
    // A stream can take the place of a destination item, and then no target folder is bound.
    if (!destination_)
        return destination_stream_ ? ErrorCode::Success : ErrorCode::NotSupported;
    // A duplicate of a file system item, or one whose destination is an archive or a proxy, goes
    // through the file system module instead of the destination's own.
    const bool is_plain_duplicate =
        command_ == FILEOP_DUPLICATE &&
        (destination_->IsArchive() || destination_->GetKind() == ItemKind::Proxy ||
         items_.front()->GetKind() == ItemKind::FileSystem);
    CShellModule& module = is_plain_duplicate ? GetFsModule() : *destination_->module;
    target_folder_ = module.CreateFolder(owner_).value_or(nullptr);
    return target_folder_ ? ErrorCode::Success : ErrorCode::NotSupported;
}

ErrorCode CFileOperation::BindBluetooth()
{
    ISenders* senders = GetSenders();
    if (!senders || !senders->IsWidcommAvailable()) {
        // OBEX is the second choice, taken only when the first stack is not available but Winsock
        // is.
        return senders && senders->IsWinsock2Available() ? BindObexTarget(ISenders::Transport::Bluetooth)
                                                         : ErrorCode::NotSupported;
    }
    // That stack is given paths, and reads the files itself.
    if (items_.front()->GetKind() != ItemKind::FileSystem)
        return ErrorCode::NotSupported;
    destination_ = nullptr;
    flags_.Set(FileOpFlag::NoBuffer);
    widcomm_ = senders->OpenWidcommSender(owner_);
    if (widcomm_)
        return ErrorCode::Success;
    foundation::PumpPendingMessages();
    // Differs from NotSupported on purpose of meaning: the stack is there, but no sender was
    // opened.
    return ErrorCode::Handled;
}

ErrorCode CFileOperation::BindObexTarget(ISenders::Transport transport)
{
    // A missing senders object becomes an error value too, so one test below covers both cases.
    auto target = GetSenders() ? GetSenders()->OpenObexTarget(owner_, transport) : ErrorCode::NotSupported;
    if (!target)
        return target.error();
    target_folder_ = std::move(*target);
    // The files now go to target_folder_, so a destination or stream from the request is dropped.
    destination_ = nullptr;
    destination_stream_ = nullptr;
    flags_.Set(FileOpFlag::NoTargetLine);
    return ErrorCode::Success;
}

ErrorCode CFileOperation::CountItems(EnumFlags flags, ItemSpan items)
{
    if (Failed(source_folder_->Begin(flags, items)))
        return ErrorCode::NotSupported;
    const auto counted = source_folder_->CountFilesAndBytes(*list_);
    // The result is examined only after End, so that a failed count closes the enumeration as
    // well.
    source_folder_->End();
    // Added up instead of assigned, because a delete comes here once for each accepted folder. A
    // failed count adds nothing.
    totals_.files += counted.value_or({}).files;
    totals_.bytes += counted.value_or({}).bytes;
    return counted.error();
}

/// A folder is asked about now, a file when its turn comes.
ErrorCode CFileOperation::CollectForDelete(const CShellItem& item)
{
    if (!item.IsFolder()) {
        ++totals_.files;
        totals_.bytes += item.size;
        return CloneItemId(*list_, item) ? ErrorCode::Success : ErrorCode::NotEnoughMemory;
    }
    // A refused folder stays out of the list but is no error, so the loop in CollectItems can go
    // on to the next item.
    if (!Accept(
            confirmations_.ConfirmDelete(item, GetItemText(item, ITEMCOL_FULLPATH), GetFolderContents(item))))
        return ErrorCode::Success;
    const CShellItem* folder[] = {&item};
    return CountItems({EnumFlag::Everything, EnumFlag::Recursive}, folder);
}

FolderContents CFileOperation::GetFolderContents(const CShellItem& folder)
{
    const CShellItem* items[] = {&folder};
    // None is also the answer where the folder is not looked into: for a link, for a question that
    // is already settled, and when the listing cannot begin.
    if (folder.IsLink() || confirmations_.IsSettled(PromptBit::NotEmpty) ||
        Failed(source_folder_->Begin(EnumFlag::Everything, items)))
        return FolderContents::None;
    // One entry is enough to know, so a large folder costs no more than a small one.
    const bool has_entry = static_cast<bool>(source_folder_->Next());
    source_folder_->End();
    return has_entry ? FolderContents::Some : FolderContents::None;
}

void CFileOperation::AllocateBuffer()
{
    // Whoever has something to write to needs one, whatever the request says.
    if (flags_.Has(FileOpFlag::NoBuffer) && !target_folder_ && !destination_stream_)
        return;
    std::size_t size = source_folder_->GetBufferSize();
    // The smaller size suits both sides: 64 KiB at the source and 16 KiB at the target give 16
    // KiB. A zero from either side makes the result zero, and the default size is used.
    if (target_folder_)
        size = std::min(size, target_folder_->GetBufferSize());
    buffer_.resize(size ? size : CShellFolder::kDefaultBufferSize);
}

bool CFileOperation::NeedsProgress() const
{
    if (flags_.Has(FileOpFlag::NoProgress))
        return false;
    if (totals_.files >= kFewestFilesForProgress)
        return true;
    // What is counted in files ends here below the limit: deleting 7 files shows no dialog,
    // deleting 8 does.
    if (flags_.Has(FileOpFlag::CountFiles))
        return false;
    // A small job still gets a dialog if either end is streaming or if there is no destination
    // item, as when sending to a device. With an empty buffer the limit is zero, and any amount
    // reaches it.
    return totals_.bytes >= kBuffersPerProgressStep * buffer_.size() || !destination_ ||
           destination_->GetKind() == ItemKind::Streaming || items_.front()->GetKind() == ItemKind::Streaming;
}

void CFileOperation::StartProgress()
{
    if (!NeedsProgress())
        return;
    const bool counts_files = flags_.Has(FileOpFlag::CountFiles);
    // OneBar wins over TwoBars. With neither flag, the second bar appears as soon as there is more
    // than one file.
    const bool has_two_bars =
        !flags_.Has(FileOpFlag::OneBar) && (flags_.Has(FileOpFlag::TwoBars) || totals_.files > 1);
    auto dialog =
        dialogs_.OpenProgress(static_cast<std::int64_t>(counts_files ? totals_.files : totals_.bytes),
                              has_two_bars ? ProgressBars::Two : ProgressBars::One);
    // The operation goes on without a display if no dialog can be had.
    if (!dialog)
        return;

    // The target folder is asked first; the source gets its turn only if there is no target or it
    // sets no texts, and the defaults come last.
    const bool has_texts = (target_folder_ && target_folder_->SetProgressTexts(*dialog, command_)) ||
                           source_folder_->SetProgressTexts(*dialog, command_);
    if (!has_texts)
        SetDefaultProgressTexts(*dialog, command_);
    if (widcomm_)
        dialog->SetText(PROGRESS_TEXT_SOURCE, widcomm_->GetDeviceName());
    // Until a file says how far it has gone.
    if (command_ == FILEOP_SEND_BLUETOOTH && has_two_bars)
        dialog->SetValue(PROGRESS_RANGE_BAR2, 100, 100);
    // Restarts the clock so that the time spent on setting up does not lower the first reading;
    // the zero keeps the interval. A count of files has no speed to show.
    if (!counts_files)
        dialog->SetValue(PROGRESS_RESET_SPEED, 0, 0);
    // Or-ing takes in a cancel reported by Start without losing one that was noted earlier.
    is_cancelled_ |= progress_.Start(std::move(dialog), kBuffersPerProgressStep * buffer_.size());
}

} // namespace orvane::shell
