/*
 * Writes a file out of sight and gives it the target's name as the last step, so that nobody meets
 * it half written. Create makes an unnamed file or, failing that, a hidden one; the caller writes
 * through GetFile and then calls Commit, and the destructor clears away what was not committed. A
 * hidden path that is not empty means there is a name to delete. WriteFileBytes and CopyFile both
 * follow this order.
 */
#include "platform/files/pending_file.h"

#include "platform/files/file_system.h"
#include "platform/files/unnamed_file.h"
#include "platform/text/format.h"

#include <atomic>
#include <unistd.h>

namespace orvane::platform {
namespace {

constexpr std::size_t kCopyBlockSize = std::size_t{256} * 1024;

// A name can be taken only by what a crash left behind.
constexpr int kHiddenNameAttempts = 100;

std::atomic<unsigned> next_pending_number = 0;

/// With its trailing backslash.
std::u16string GetFolder(std::u16string_view path)
{
    const std::size_t last = path.rfind(u'\\');
    return std::u16string(last == path.npos ? u"\\" : path.substr(0, last + 1));
}

std::u16string MakeHiddenName(std::u16string_view target)
{
    // The process id keeps processes apart, and the counter keeps files within one apart: for
    // `\Temp\a.txt`, process 812 starts with `\Temp\.orvane-812-0.tmp`. Being in the target's
    // folder, the file can get its final name by a mere rename.
    return Format(u"%s.orvane-%d-%u.tmp", GetFolder(target), getpid(), next_pending_number++);
}

/// Clearing up after a failure is not one of the calls that the hook can fail.
void Unlink(std::u16string_view path)
{
    if (const auto desktop_path = ToDesktopPath(path, NameMatch::Exact))
        unlink(desktop_path->c_str());
}

ErrorCode CopyData(File& source, File& target)
{
    std::vector<std::uint8_t> block(kCopyBlockSize);
    for (;;) {
        const auto count = source.Read(block);
        const ErrorCode error = count ? target.Write(std::span(block).first(*count)) : count.error();
        // A block that is not full marks the end: 600 KiB are read as 256, 256 and 88. A source of
        // exactly 512 KiB takes a third read, of nothing. `*count` is reached only after success,
        // when there is a count.
        if (error != ErrorCode::Success || *count < block.size())
            return error;
    }
}

} // namespace

PendingFile::PendingFile(File file, std::u16string path, std::u16string target)
    : file_(std::move(file)), path_(std::move(path)), target_(std::move(target))
{
}

// The path is emptied explicitly, since a moved-from string need not be empty, and the old
// object's destructor would then delete the file that this one now holds.
PendingFile::PendingFile(PendingFile&& other) noexcept
    : PendingFile(std::move(other.file_), std::exchange(other.path_, {}), std::move(other.target_))
{
}

PendingFile& PendingFile::operator=(PendingFile&& other) noexcept
{
    Discard();
    file_ = std::move(other.file_);
    path_ = std::exchange(other.path_, {});
    target_ = std::move(other.target_);
    return *this;
}

PendingFile::~PendingFile()
{
    Discard();
}

Result<PendingFile> PendingFile::Create(std::u16string_view target)
{
    auto unnamed = CreateUnnamedFile(target);
    if (unnamed)
        return PendingFile(std::move(*unnamed), {}, std::u16string(target));
    // Only a file system without unnamed files is a reason to go on with a hidden name; other
    // errors go to the caller.
    if (unnamed.error() != ErrorCode::NotSupported)
        return unnamed.error();
    for (int attempt = 1;; ++attempt) {
        std::u16string path = MakeHiddenName(target);
        auto file = CreateFile(path, FileAccess::ReadWrite, FileShare::None, FileCreation::CreateNew);
        if (file)
            return PendingFile(std::move(*file), std::move(path), std::u16string(target));
        // A taken name leads to another try with the next number, up to 100 in all. Any other
        // error ends the loop.
        if (file.error() != ErrorCode::FileExists || attempt == kHiddenNameAttempts)
            return file.error();
    }
}

ErrorCode PendingFile::Commit(IfExists if_exists, Durability durability)
{
    // The data goes to the disk before the name is given, or else a crash could leave the target's
    // name on a file whose contents never arrived.
    ErrorCode error = durability == Durability::Flushed ? file_.FlushData() : ErrorCode::Success;
    if (error != ErrorCode::Success)
        return error;
    if (path_.empty()) {
        error = NameFile(file_, target_);
        // NameFile does not replace, so success means that the target's name was free and KeepName
        // may remove it again.
        if (error == ErrorCode::Success)
            return KeepName(file_.Close(), durability);
        if (error != ErrorCode::AlreadyExists)
            return error;
        if (if_exists == IfExists::Fail)
            return ErrorCode::FileExists;
        // Only a file with a name can take the place of another in one step.
        if (error = TakeHiddenName(); error != ErrorCode::Success)
            return error;
    }

    if (error = file_.Close(); error != ErrorCode::Success)
        return error;
    // If the move fails, `path_` stays set, and the destructor deletes the hidden file.
    error = MoveFile(path_, target_);
    if (error == ErrorCode::AlreadyExists)
        return if_exists == IfExists::Replace ? DeleteAndRenameFile(target_, path_) : ErrorCode::FileExists;
    if (error != ErrorCode::Success)
        return error;
    // The hidden name is no more, so the destructor must not go after it.
    path_.clear();
    return KeepName(ErrorCode::Success, durability);
}

// Gives the unnamed file a hidden name, after which Commit goes on as if it had been hidden from
// the start. Success leaves the loop by the second condition, as it is not `AlreadyExists`.
ErrorCode PendingFile::TakeHiddenName()
{
    for (int attempt = 1;; ++attempt) {
        std::u16string path = MakeHiddenName(target_);
        const ErrorCode error = NameFile(file_, path);
        if (error == ErrorCode::Success)
            path_ = std::move(path);
        if (error != ErrorCode::AlreadyExists || attempt == kHiddenNameAttempts)
            return error;
    }
}

ErrorCode PendingFile::KeepName(ErrorCode error, Durability durability)
{
    // Flushing the file does not cover its name, which is an entry of the folder, so the folder is
    // flushed too.
    if (error == ErrorCode::Success && durability == Durability::Flushed)
        error = FlushDirectory(GetFolder(target_));
    // This is reached only when the target's name was free before, so deleting it restores what
    // was there.
    if (error != ErrorCode::Success)
        Unlink(target_);
    return error;
}

void PendingFile::Discard()
{
    // Closing is enough to be rid of an unnamed file; a hidden one must also be unlinked. The path
    // is emptied on the way, so a second call does nothing.
    file_ = {};
    if (!path_.empty())
        Unlink(std::exchange(path_, {}));
}

ErrorCode WriteFileBytes(std::u16string_view path, std::span<const std::uint8_t> bytes, Durability durability)
{
    auto pending = PendingFile::Create(path);
    const ErrorCode error = pending ? pending->GetFile().Write(bytes) : pending.error();
    return error == ErrorCode::Success ? pending->Commit(IfExists::Replace, durability) : error;
}

ErrorCode CopyFile(std::u16string_view from, std::u16string_view to, IfExists if_exists)
{
    auto source = OpenFileForReading(from, NameMatch::Exact);
    const auto information = source ? source->GetInformation() : source.error();
    if (!information)
        return information.error();
    // Looking first spares a useless copy. Commit still gets `if_exists`, since the target may
    // appear while the data is copied.
    const bool exists = static_cast<bool>(GetFileAttributes(to, NameMatch::Exact));
    if (if_exists == IfExists::Fail && exists)
        return ErrorCode::FileExists;
    if (exists && IsSameFile(from, to))
        return ErrorCode::SharingViolation;

    auto pending = PendingFile::Create(to);
    ErrorCode error = pending ? CopyData(*source, pending->GetFile()) : pending.error();
    if (error != ErrorCode::Success)
        return error;
    // Not every volume keeps times and attributes, and the copy is good without them.
    pending->GetFile().SetTimes(information->last_access_time, information->last_write_time);
    // The times are set after the data, because writing would change them. The attributes are set
    // by path and so wait until the target has its name.
    error = pending->Commit(if_exists);
    if (error == ErrorCode::Success)
        SetFileAttributes(to, information->attributes);
    return error;
}

} // namespace orvane::platform
