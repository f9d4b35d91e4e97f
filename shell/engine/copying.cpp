// The copy of one file.

#include "platform/window/screen.h"
#include "shell/engine/engine.h"
#include "shell/string_ids.h"

namespace orvane::shell {

using namespace platform;

namespace {

ErrorCode GetErrorOr(const CShellStream& stream, ErrorCode fallback)
{
    return stream.GetError() == ErrorCode::Success ? fallback : stream.GetError();
}

} // namespace

CFileOperation::Outcome CFileOperation::CopyOneFile(CShellItem& item, const Transfer& transfer)
{
    FindData data;
    auto source = source_folder_->OpenRead(item, data);
    if (!source)
        return Fail(IDS_CANNOT_FIND_PATH, transfer.source, {source.error(), source_folder_.get()},
                    MayContinueSelection());
    // A move deletes the source only if it is still what was copied.
    item.size = data.size;
    item.last_write_time = data.last_write_time;

    const Outcome outcome = CopyFileData(**source, transfer, data);
    const ErrorCode error = source_folder_->CloseStream(*source);
    if (outcome != Outcome::Done)
        return outcome;
    NotifyArrived(item, transfer);
    // A module may learn only now, by a checksum, that what it gave was damaged.
    if (error != ErrorCode::Success)
        return Fail(GetFailureText(), transfer.source, {error, source_folder_.get()}, MayContinueSelection());
    return Outcome::Done;
}

CFileOperation::Outcome CFileOperation::CopyFileData(CShellStream& source, const Transfer& transfer,
                                                     const FindData& data)
{
    auto target = OpenTarget(transfer, data);
    SystemIdleTimerReset();
    if (!target) {
        if (target.error() == Outcome::Skipped)
            is_cancelled_ |= progress_.SkipFile(data.size);
        return target.error();
    }

    const std::u16string_view target_line =
        flags_.Has(FileOpFlag::NoTargetLine) ? u"" : transfer.target.c_str();
    Fault fault = progress_.BeginFile(transfer.source, target_line, data.size)
                      ? Fault{ErrorCode::Handled}
                      : CopyBytes(source, **target, data.size);
    fault = CloseTarget(*target, data, fault);
    return fault ? Fail(GetFailureText(), transfer.source, fault, MayContinueSelection()) : Outcome::Done;
}

Result<ShellStreamPtr, CFileOperation::Outcome> CFileOperation::OpenTarget(const Transfer& transfer,
                                                                           const FindData& data)
{
    if (!target_folder_)
        return ShellStreamPtr(destination_stream_);

    const std::u16string& name = destination_ ? transfer.name : data.name;
    FindData existing;
    const auto open = [&](IfExists if_exists) {
        existing = data;
        return target_folder_->OpenWrite(destination_, name, existing, if_exists);
    };
    auto target = open(IfExists::Fail);
    if (target.error() == ErrorCode::FileExists && destination_) {
        if (const Outcome outcome = PrepareOverwrite(transfer, data, existing); outcome != Outcome::Done)
            return outcome;
        target = open(IfExists::Replace);
    }
    if (target.error() == ErrorCode::FileExists && destination_) {
        if (const ErrorCode error = target_folder_->Delete(*destination_, name); error != ErrorCode::Success)
            return Fail(IDS_CANNOT_DELETE_FILE, transfer.target, {error, target_folder_.get()},
                        MayContinue::Yes);
        target = open(IfExists::Fail);
    }
    if (!target)
        return Fail(GetFailureText(), transfer.source, {target.error(), target_folder_.get()},
                    MayContinueSelection());
    return std::move(*target);
}

CFileOperation::Fault CFileOperation::CopyBytes(CShellStream& source, CShellStream& target,
                                                std::uint64_t size)
{
    std::uint64_t copied = 0;
    // What is about to be deleted is read to its end, whatever size was announced.
    do {
        const std::size_t count = std::min(source.Read(buffer_), buffer_.size());
        if (count == 0)
            return {GetErrorOr(source, copied < size ? ErrorCode::ReadFault : ErrorCode::Success),
                    source_folder_.get()};
        if (target.Write(std::span(buffer_).first(count)) != count)
            return {GetErrorOr(target, ErrorCode::WriteFault), target_folder_.get()};
        copied += count;
        if (progress_.AddBytes(count))
            return {ErrorCode::Handled};
    } while (copied < size || IsMoving());
    return {};
}

/// Commits the target unless there has been a fault, and answers the first fault.
CFileOperation::Fault CFileOperation::CloseTarget(ShellStreamPtr& target, const FindData& data, Fault fault)
{
    if (!target_folder_)
        return fault;
    // The source goes only after the copy has reached the disk: a card can be pulled at any moment.
    const Durability durability = IsMoving() ? Durability::Flushed : Durability::Cached;
    if (!fault)
        fault = {target_folder_->CommitWrite(target, data, durability), target_folder_.get()};
    const ErrorCode error = target ? target_folder_->CloseStream(target) : ErrorCode::Success;
    return fault ? fault : Fault{error, target_folder_.get()};
}

void CFileOperation::NotifyArrived(const CShellItem& item, const Transfer& transfer)
{
    if (destination_) {
        NoteArrival(transfer);
        Notify(item.IsArchive() || item.IsFolder() ? FileOpEvent::FolderChanged : FileOpEvent::FileCreated,
               destination_->GetKind(), transfer.target);
    }
    if (flags_.Has(FileOpFlag::NotifyPairs)) {
        Notify(flags_.Has(FileOpFlag::DeleteEachSource) ? FileOpEvent::FileMoved : FileOpEvent::FileCopied,
               items_.front()->GetKind(), transfer.source, transfer.target);
    }
}

} // namespace orvane::shell
