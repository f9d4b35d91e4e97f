/*
 * Opens, reads, writes, flushes and names files through handles that must agree on sharing.
 * CreateFile locates the path, opens a descriptor and has Claim check and register the file before
 * anything is emptied. CreateUnnamedFile takes a similar path for a file without a name, which
 * NameFile links into a folder later. Reads and changes made through a handle ask the hook first
 * by way of Begin, and a refused write or close leaves the file as a failing disk might. Close
 * moves the shared state out of the handle, so later calls answer InvalidHandle.
 */
#include "platform/files/file.h"

#include "platform/files/desktop.h"
#include "platform/files/location.h"
#include "platform/files/name_index.h"
#include "platform/files/sharing.h"
#include "platform/files/unnamed_file.h"

#include <atomic>
#include <fcntl.h>
#include <unistd.h>

namespace orvane::platform {

// The state behind one handle. Members are destroyed in reverse order, so the claim in `use` is
// dropped before the descriptor closes, the same order that File::Close follows.
struct File::Open {
    Descriptor descriptor;
    std::shared_ptr<FileUse> use;
    std::u16string path;
    // For an unnamed file this is the place intended for it, where nothing need exist yet;
    // NameFile replaces it with the real one.
    std::string desktop_path;
    bool is_writable = false;
    bool has_unflushed_name = false;
    // How much of the file counts as being on the disk: its size when opened, 0 once emptied, then
    // the size at the last successful FlushData. File::Close cuts back to it when the hook makes
    // the close fail.
    std::uint64_t flushed_size = 0;
};

namespace {

// The process's umask is taken off this: with 022 a new file gets 0644.
constexpr mode_t kNewFileMode = 0666;

/// What every call does first.
ErrorCode Begin(const File::Open* open, FileCall call)
{
    return open ? AskFileCallHook(call, open->path) : ErrorCode::InvalidHandle;
}

Result<std::uint64_t> MovePointer(const File::Open* open, std::int64_t offset, int whence)
{
    if (!open)
        return ErrorCode::InvalidHandle;
    const off_t position = lseek(open->descriptor.Get(), offset, whence);
    // `lseek` answers EINVAL when the position would fall before the start; the general table
    // would call that InvalidParameter.
    if (position < 0)
        return errno == EINVAL ? ErrorCode::NegativeSeek : ErrorFromErrno(errno);
    return static_cast<std::uint64_t>(position);
}

timespec ToTimespec(FileTime time)
{
    // UTIME_OMIT makes `futimens` leave this time alone, whatever the seconds say.
    if (time.IsZero())
        return {0, UTIME_OMIT};
    // A tick is 100 nanoseconds, so 5 ticks beyond the full second become 500.
    return {FileTimeToUnix(time), static_cast<long>(time.ticks % FileTime::kTicksPerSecond * 100)};
}

bool MayCreate(FileCreation creation)
{
    return creation != FileCreation::OpenExisting && creation != FileCreation::TruncateExisting;
}

bool Empties(FileCreation creation)
{
    return creation == FileCreation::CreateAlways || creation == FileCreation::TruncateExisting;
}

/// Opens the file that is there, or creates one; it never empties, since that must wait for the sharing test.
Result<Descriptor> OpenDescriptor(const Location& location, FileAccess access, FileCreation creation)
{
    const int flags = access == FileAccess::Read ? O_RDONLY : access == FileAccess::Write ? O_WRONLY : O_RDWR;
    if (!location.Exists()) {
        if (const ErrorCode error = MayCreate(creation) ? CheckVacant(location) : location.absence;
            error != ErrorCode::Success)
            return error;
        // O_EXCL makes this fail if the file has appeared since it was located. AlreadyExists then
        // falls through to the code for a file that is there: CreateNew reports FileExists, the
        // others open it.
        auto created = Descriptor::Open(location.desktop_path, flags | O_CREAT | O_EXCL, kNewFileMode);
        if (created)
            NoteNameAdded(location.desktop_path);
        if (created.error() != ErrorCode::AlreadyExists)
            return created;
    }
    if (creation == FileCreation::CreateNew)
        return ErrorCode::FileExists;
    return Descriptor::Open(location.desktop_path, flags);
}

ErrorCode Claim(File::Open& open, FileAccess access, FileShare share, FileCreation creation)
{
    struct stat status;
    if (fstat(open.descriptor.Get(), &status) != 0)
        return ErrorFromErrno(errno);
    // Descriptor::Open does not block on pipes and devices, so they get this far and are refused
    // here. The caller must have set `is_writable` before this test.
    if (!S_ISREG(status.st_mode) || (open.is_writable && IsReadOnlyFile(status)))
        return ErrorCode::AccessDenied;
    open.use = ClaimFile(status, access, share);
    if (!open.use)
        return ErrorCode::SharingViolation;
    // Emptying waits until the claim is granted; otherwise an open that ends in SharingViolation
    // would already have destroyed content that another handle is using. `flushed_size` stays 0 on
    // this path.
    if (Empties(creation) && status.st_size != 0)
        return CheckCall(ftruncate(open.descriptor.Get(), 0));
    open.flushed_size = static_cast<std::uint64_t>(status.st_size);
    return ErrorCode::Success;
}

Result<Descriptor> OpenUnnamed(const std::string& folder)
{
    // Such a file is named through its descriptor's entry in /proc, where the kernel will not take the
    // descriptor itself.
    static const bool can_be_named = access("/proc/self/fd", X_OK) == 0;
    if (!can_be_named)
        return ErrorCode::NotSupported;
    // O_EXCL is left out on purpose of O_TMPFILE's rules: with it, the file could never be given a
    // name by `linkat`.
    const int number = RetryInterrupted(
        [&] { return open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC | O_NOCTTY, kNewFileMode); });
    if (number >= 0)
        return Descriptor(number);
    // A kernel that knows no such files opens the folder itself, which cannot be written; some file systems
    // refuse the flag as invalid.
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOSYS)
        return ErrorCode::NotSupported;
    // ENOENT is about the folder here, hence PathNotFound, which tells CreateUnnamedFile to try
    // again with a located folder.
    return errno == ENOENT || errno == ENOTDIR ? ErrorCode::PathNotFound : ErrorFromErrno(errno);
}

/// Naming a file by its descriptor alone is refused to those who may not look up any path, unless the
/// kernel trusts whoever opened it; the descriptor's entry in /proc can always be named.
ErrorCode LinkDescriptor(int descriptor, const std::string& desktop_path)
{
    static std::atomic<bool> may_link_descriptors = true;
    if (may_link_descriptors && linkat(descriptor, "", AT_FDCWD, desktop_path.c_str(), AT_EMPTY_PATH) == 0)
        return ErrorCode::Success;
    // ENOENT can mean that the kernel refuses the descriptor or that the target's folder is
    // missing, so both it and EPERM go on to the second way. Others, such as EEXIST, are final.
    if (may_link_descriptors && errno != ENOENT && errno != EPERM)
        return ErrorFromErrno(errno);
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    // The entry in /proc is a link, so it must be followed to reach the file itself.
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, desktop_path.c_str(), AT_SYMLINK_FOLLOW) != 0)
        return ErrorFromErrno(errno);
    // Only a success by the second way proves that the first was at fault, so only then do later
    // calls skip it.
    may_link_descriptors = false;
    return ErrorCode::Success;
}

} // namespace

// These are defined here because the unique pointer needs the complete File::Open to destroy it,
// and the header only declares that type.
File::File() = default;
File::File(std::unique_ptr<Open> open) : open_(std::move(open)) {}
File::File(File&& other) noexcept = default;
File& File::operator=(File&& other) noexcept = default;
File::~File() = default;

Result<std::size_t> File::Read(std::span<std::uint8_t> buffer)
{
    if (const ErrorCode error = Begin(open_.get(), FileCall::Read); error != ErrorCode::Success)
        return error;
    return open_->descriptor.Read(buffer);
}

ErrorCode File::Write(std::span<const std::uint8_t> bytes)
{
    const ErrorCode error = Begin(open_.get(), FileCall::Write);
    if (error == ErrorCode::Success)
        return open_->descriptor.Write(bytes);
    // A refused write still puts down the first half, 2 bytes out of 5, and the hook's error is
    // what the caller sees.
    if (open_)
        open_->descriptor.Write(bytes.first(bytes.size() / 2));
    return error;
}

Result<std::uint64_t> File::Seek(std::int64_t offset, SeekOrigin origin)
{
    const int whence = origin == SeekOrigin::Begin     ? SEEK_SET
                       : origin == SeekOrigin::Current ? SEEK_CUR
                                                       : SEEK_END;
    return MovePointer(open_.get(), offset, whence);
}

Result<std::uint64_t> File::Tell() const
{
    return MovePointer(open_.get(), 0, SEEK_CUR);
}

Result<std::uint64_t> File::GetSize() const
{
    if (!open_)
        return ErrorCode::InvalidHandle;
    struct stat status;
    if (fstat(open_->descriptor.Get(), &status) != 0)
        return ErrorFromErrno(errno);
    return static_cast<std::uint64_t>(status.st_size);
}

Result<FindData> File::GetInformation() const
{
    if (!open_)
        return ErrorCode::InvalidHandle;
    struct stat status;
    if (fstat(open_->descriptor.Get(), &status) != 0)
        return ErrorFromErrno(errno);
    const EntryDescriber describer(AT_FDCWD);
    // Size and times come from the descriptor, but a descriptor knows no name, so that is taken
    // from the stored path.
    return describer.Describe(status, describer.GetDeviceName(open_->desktop_path));
}

ErrorCode File::SetEndOfFile()
{
    if (const ErrorCode error = Begin(open_.get(), FileCall::SetEnd); error != ErrorCode::Success)
        return error;
    const auto position = Tell();
    // `ftruncate` fills with zeros and does not move the position: at position 10, a file of 4
    // bytes grows by six zeros.
    return position ? CheckCall(ftruncate(open_->descriptor.Get(), static_cast<off_t>(*position)))
                    : position.error();
}

ErrorCode File::SetTimes(FileTime last_access, FileTime last_write)
{
    if (const ErrorCode error = Begin(open_.get(), FileCall::SetTimes); error != ErrorCode::Success)
        return error;
    const timespec times[] = {ToTimespec(last_access), ToTimespec(last_write)};
    return CheckCall(futimens(open_->descriptor.Get(), times));
}

ErrorCode File::FlushData()
{
    ErrorCode error = Begin(open_.get(), FileCall::Flush);
    if (error == ErrorCode::Success)
        error = open_->descriptor.Sync();
    // If the size cannot be read, nothing counts as flushed.
    if (error == ErrorCode::Success)
        open_->flushed_size = GetSize().value_or(0);
    return error;
}

ErrorCode File::Flush()
{
    ErrorCode error = FlushData();
    if (error == ErrorCode::Success && open_->has_unflushed_name) {
        error = SyncDesktopPath(GetDesktopParent(open_->desktop_path));
        // The mark stays when the folder could not be synced, so the next Flush tries again.
        open_->has_unflushed_name = error != ErrorCode::Success;
    }
    return error;
}

ErrorCode File::Close()
{
    if (!open_)
        return ErrorCode::InvalidHandle;
    const ErrorCode fault = open_->is_writable ? Begin(open_.get(), FileCall::Close) : ErrorCode::Success;
    // With 100 bytes flushed and 150 in the file, the last 50 are cut off. This needs the
    // descriptor, so it comes before the state is moved out.
    if (fault != ErrorCode::Success && GetSize().value_or(0) > open_->flushed_size)
        CheckCall(ftruncate(open_->descriptor.Get(), static_cast<off_t>(open_->flushed_size)));

    const std::unique_ptr<Open> open = std::move(open_);
    open->use.reset();
    // Closed explicitly, since the destructor would drop the error. The hook's fault takes
    // precedence over it.
    const ErrorCode error = open->descriptor.Close();
    return fault != ErrorCode::Success ? fault : error;
}

Result<File> CreateFile(std::u16string_view path, FileAccess access, FileShare share, FileCreation creation,
                        NameMatch match)
{
    // CreateAlways and OpenAlways count as creating even when the file exists, so they ignore
    // `match` and take the name as written.
    const bool opens = creation == FileCreation::OpenExisting || creation == FileCreation::TruncateExisting;
    const auto location =
        Locate(path, opens ? FileCall::Open : FileCall::Create, opens ? match : NameMatch::Exact);
    if (!location)
        return location.error();
    auto descriptor = OpenDescriptor(*location, access, creation);
    if (!descriptor)
        return descriptor.error();

    auto open = std::make_unique<File::Open>();
    open->descriptor = std::move(*descriptor);
    open->path = path;
    open->desktop_path = location->desktop_path;
    open->is_writable = access != FileAccess::Read;
    // The location still describes the state before the open, so this is true for a file that was
    // not there when it was located.
    open->has_unflushed_name = !location->Exists();
    if (const ErrorCode error = Claim(*open, access, share, creation); error != ErrorCode::Success)
        return error;
    return File(std::move(open));
}

Result<File> CreateUnnamedFile(std::u16string_view target)
{
    if (const ErrorCode error = AskFileCallHook(FileCall::CreateUnnamed, target); error != ErrorCode::Success)
        return error;
    const std::size_t last = target.rfind(u'\\');
    if (last == target.npos)
        return ErrorCode::NotSupported;
    // "\Temp\a.txt" has its last separator at 5, giving the folder "\Temp"; a separator at 0 means
    // the root, which must keep it.
    const std::u16string_view folder = last == 0 ? std::u16string_view(u"\\") : target.substr(0, last);
    auto folder_path = GetWrittenDesktopPath(folder);
    auto descriptor = folder_path ? OpenUnnamed(*folder_path) : folder_path.error();
    // The folder is first tried as written. Only if that fails is it looked up with Locate, which
    // can find a name in another case.
    if (descriptor.error() == ErrorCode::PathNotFound || descriptor.error() == ErrorCode::InvalidName) {
        const auto location = Locate(folder);
        if (!location || !location->Exists())
            return location ? ErrorCode::PathNotFound : location.error();
        folder_path = location->desktop_path;
        descriptor = OpenUnnamed(*folder_path);
    }
    if (!descriptor)
        return descriptor.error();

    auto open = std::make_unique<File::Open>();
    open->descriptor = std::move(*descriptor);
    open->path = target;
    open->desktop_path = JoinDesktopPath(*folder_path, GetStoredName(target.substr(last + 1)).value_or(""));
    open->is_writable = true;
    open->has_unflushed_name = true;
    // CreateNew keeps Claim from emptying anything, and None shuts out other handles.
    if (const ErrorCode error = Claim(*open, FileAccess::ReadWrite, FileShare::None, FileCreation::CreateNew);
        error != ErrorCode::Success)
        return error;
    return File(std::move(open));
}

ErrorCode NameFile(File& file, std::u16string_view path)
{
    File::Open* const open = file.open_.get();
    if (!open)
        return ErrorCode::InvalidHandle;
    const auto target = Locate(path, FileCall::Move, NameMatch::Exact);
    if (const ErrorCode error = target ? CheckVacant(*target) : target.error(); error != ErrorCode::Success)
        return error;
    // `linkat` never replaces an entry, so a name taken since the check above gives AlreadyExists.
    if (const ErrorCode error = LinkDescriptor(open->descriptor.Get(), target->desktop_path);
        error != ErrorCode::Success)
        return error;
    NoteNameAdded(target->desktop_path);
    // The paths change only after the link exists. `has_unflushed_name` is still set if only
    // FlushData was called before, so a Flush from here on syncs the new folder.
    open->path = path;
    open->desktop_path = target->desktop_path;
    return ErrorCode::Success;
}

Result<std::vector<std::uint8_t>> ReadFileBytes(std::u16string_view path)
{
    // Whoever wants more than this must read in pieces.
    constexpr std::uint64_t kLargestFile = std::uint64_t{1} << 30;

    auto file = OpenFileForReading(path);
    const auto size = file ? file->GetSize() : file.error();
    if (!size)
        return size.error();
    if (*size > kLargestFile)
        return ErrorCode::NotEnoughMemory;
    std::vector<std::uint8_t> bytes(*size);
    const auto count = file->Read(bytes);
    if (!count)
        return count.error();
    // The file may have shrunk since its size was taken: 60 bytes read out of 100 leave 60.
    bytes.resize(*count);
    return bytes;
}

} // namespace orvane::platform
