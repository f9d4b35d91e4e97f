/*
 * Wraps the POSIX file calls for the rest of the platform layer. Failures travel as an ErrorCode
 * that ErrorFromErrno makes from `errno`, so the number must be read before another call can
 * overwrite it. Descriptor owns an open file and hides interrupted and partial transfers; the
 * functions for whole files and folders are built on it and on the small path helpers. Those
 * helpers work on the text of a path alone, except where they ask for its real path.
 */
#include "platform/files/desktop.h"

#include "platform/base/scope_guard.h"
#include "platform/text/convert.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane::platform {
namespace {

// Several numbers share one code: ENOSPC, EDQUOT and EFBIG all become DiskFull. ENOENT becomes
// FileNotFound even where a folder is what is missing, so a caller to whom that matters translates
// it first.
constexpr std::pair<int, ErrorCode> kErrors[] = {
    {ENOENT, ErrorCode::FileNotFound},
    {ENOTDIR, ErrorCode::PathNotFound},
    {ELOOP, ErrorCode::PathNotFound},
    {EACCES, ErrorCode::AccessDenied},
    {EPERM, ErrorCode::AccessDenied},
    {EISDIR, ErrorCode::AccessDenied},
    {EROFS, ErrorCode::WriteProtect},
    {EEXIST, ErrorCode::AlreadyExists},
    {ENOTEMPTY, ErrorCode::DirNotEmpty},
    {EXDEV, ErrorCode::NotSameDevice},
    {ENOSPC, ErrorCode::DiskFull},
    {EDQUOT, ErrorCode::DiskFull},
    {EFBIG, ErrorCode::DiskFull},
    {ENAMETOOLONG, ErrorCode::FileNameTooLong},
    {EMFILE, ErrorCode::TooManyOpenFiles},
    {ENFILE, ErrorCode::TooManyOpenFiles},
    {ENOMEM, ErrorCode::NotEnoughMemory},
    {EBUSY, ErrorCode::SharingViolation},
    {ETXTBSY, ErrorCode::SharingViolation},
    {EINVAL, ErrorCode::InvalidParameter},
    {EILSEQ, ErrorCode::InvalidName},
    {EBADF, ErrorCode::AccessDenied},
    {EIO, ErrorCode::IoDevice},
    {ENODEV, ErrorCode::NotReady},
    {ENXIO, ErrorCode::NotReady},
    {ENOMEDIUM, ErrorCode::NotReady},
    {ESTALE, ErrorCode::NotReady},
    {ENOTSUP, ErrorCode::NotSupported},
    {ENOEXEC, ErrorCode::BadFormat},
};

} // namespace

ErrorCode ErrorFromErrno(int error)
{
    for (const auto& [number, code] : kErrors) {
        if (number == error)
            return code;
    }
    // An unlisted number, 0 included, still counts as a failure and never turns into Success.
    return ErrorCode::GeneralFailure;
}

Result<Descriptor> Descriptor::Open(const std::string& path, int flags, unsigned mode)
{
    // Without O_NONBLOCK, opening a pipe that is named like a picture would never return.
    const int number =
        RetryInterrupted([&] { return open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode); });
    if (number < 0)
        return ErrorFromErrno(errno);
    return Descriptor(number);
}

// One `read` may deliver less than was asked, so this loops: counts of 60, 30 and 0 for a buffer
// of 100 give 90. A result below the buffer's size therefore means the end of the data, which
// ReadDesktopFile relies on.
Result<std::size_t> Descriptor::Read(std::span<std::uint8_t> buffer) const
{
    std::size_t total = 0;
    while (total < buffer.size()) {
        const ssize_t count =
            RetryInterrupted([&] { return read(number_, &buffer[total], buffer.size() - total); });
        if (count < 0)
            return ErrorFromErrno(errno);
        if (count == 0)
            break;
        total += static_cast<std::size_t>(count);
    }
    return total;
}

ErrorCode Descriptor::Write(std::span<const std::uint8_t> bytes) const
{
    while (!bytes.empty()) {
        const ssize_t count = RetryInterrupted([&] { return write(number_, bytes.data(), bytes.size()); });
        // A count of 0 sets no `errno` and would keep the loop running forever, so it has a code
        // of its own.
        if (count <= 0)
            return count == 0 ? ErrorCode::WriteFault : ErrorFromErrno(errno);
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return ErrorCode::Success;
}

ErrorCode Descriptor::Sync() const
{
    // Some file systems have nothing to sync and say so with an error.
    if (RetryInterrupted([&] { return fsync(number_); }) == 0 || errno == EINVAL || errno == ENOTSUP)
        return ErrorCode::Success;
    return ErrorFromErrno(errno);
}

ErrorCode Descriptor::Close()
{
    // The number is replaced by -1 before the call, so neither a second Close nor the destructor
    // can close a number that the system has since given to another file. There is no retry,
    // because Linux frees the number even when `close` is interrupted.
    return number_ < 0 ? ErrorCode::Success : CheckCall(close(std::exchange(number_, -1)));
}

std::string JoinDesktopPath(std::string_view folder, std::string_view name)
{
    return std::string(folder).append(folder.ends_with('/') ? "" : "/").append(name);
}

std::string GetDesktopParent(std::string_view absolute_path)
{
    // The maximum keeps the root's slash: "/a/b" gives "/a", "/a" gives "/", and "/" gives itself,
    // which is where loops that climb must stop.
    return std::string(absolute_path.substr(0, std::max<std::size_t>(absolute_path.rfind('/'), 1)));
}

std::string_view GetDesktopName(std::string_view path)
{
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
    // name.
    return path.substr(path.rfind('/') + 1);
}

std::string MakeAbsolute(std::string_view path)
{
    return path.starts_with('/') ? std::string(path) : JoinDesktopPath(GetRealPath(".").value_or("/"), path);
}

std::optional<std::string> GetRealPath(const std::string& path)
{
    std::array<char, PATH_MAX> real{};
    if (!realpath(path.c_str(), real.data()))
        return std::nullopt;
    return real.data();
}

std::string GetExecutableFolder()
{
    // Remembered, because the link goes stale when an update replaces the executable.
    static const auto* const folder =
        new std::string(GetDesktopParent(GetRealPath("/proc/self/exe").value_or("/")));
    return *folder;
}

bool DesktopEntryExists(const std::string& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

bool IsDesktopFolder(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

void VisitDesktopFolder(const std::string& folder, const std::function<void(std::string_view name)>& visit)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> stream(opendir(folder.c_str()), closedir);
    // The view passed to `visit` points into the entry, which the next `readdir` may overwrite. A
    // visitor that keeps the name must copy it, as ListDesktopFolder does.
    while (const dirent* entry = stream ? readdir(stream.get()) : nullptr) {
        if (const std::string_view name = entry->d_name; name != "." && name != "..")
            visit(name);
    }
}

std::vector<std::string> ListDesktopFolder(const std::string& folder)
{
    std::vector<std::string> names;
    VisitDesktopFolder(folder, [&](std::string_view name) { names.emplace_back(name); });
    std::sort(names.begin(), names.end());
    return names;
}

Result<std::string> ReadDesktopFile(const std::string& path)
{
    const auto file = Descriptor::Open(path, O_RDONLY);
    if (!file)
        return file.error();
    std::string content;
    std::array<std::uint8_t, 16384> block;
    for (;;) {
        const auto count = file->Read(block);
        if (!count)
            return count.error();
        content += AsText(std::span(block).first(*count));
        // A short block is the last one: 20000 bytes come as 16384 and 3616. A file of exactly
        // 16384 bytes takes a second read that returns 0.
        if (*count < block.size())
            return content;
    }
}

ErrorCode ReplaceDesktopFile(const std::string& path, std::string_view content,
                             std::optional<unsigned> permissions)
{
    // For "/a/b.txt" this is "/a/.b.txt.XXXXXX", whose last six letters `mkostemp` fills in. It
    // lies in the same folder because `rename` cannot cross file systems.
    std::string pending =
        JoinDesktopPath(GetDesktopParent(path), "." + std::string(GetDesktopName(path)) + ".XXXXXX");
    Descriptor file(mkostemp(pending.data(), O_CLOEXEC));
    if (!file)
        return ErrorFromErrno(errno);
    ScopeGuard discard([&] { unlink(pending.c_str()); });

    ErrorCode error = permissions ? CheckCall(fchmod(file.Get(), *permissions)) : ErrorCode::Success;
    if (error == ErrorCode::Success)
        error = file.Write(AsBytes(content));
    if (error == ErrorCode::Success)
        error = file.Sync();
    // Closing can still report a failed write, so it comes before the rename, while the old file
    // is untouched.
    if (error == ErrorCode::Success)
        error = file.Close();
    if (error == ErrorCode::Success)
        error = CheckCall(rename(pending.c_str(), path.c_str()));
    if (error != ErrorCode::Success)
        return error;
    // After the rename the pending name is gone. An error from the sync below thus comes when the
    // new content is already in place.
    discard.Dismiss();
    return SyncDesktopPath(GetDesktopParent(path));
}

ErrorCode MakePrivateFolders(const std::string& path)
{
    if (!IsDesktopFolder(path)) {
        // The root is its own parent, which ends the recursion.
        if (const std::string parent = GetDesktopParent(path);
            parent != path && !DesktopEntryExists(parent)) {
            if (const ErrorCode error = MakePrivateFolders(parent); error != ErrorCode::Success)
                return error;
        }
        // Someone else may have made the folder in the meantime, so EEXIST is accepted; the test
        // below then refuses anything that is not a folder.
        if (mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST)
            return ErrorFromErrno(errno);
        if (!IsDesktopFolder(path))
            return ErrorCode::Directory;
    }
    return CheckCall(access(path.c_str(), W_OK | X_OK));
}

ErrorCode SyncDesktopPath(const std::string& path)
{
    // Reading access is enough for `fsync`, and a folder cannot be opened for writing.
    const auto file = Descriptor::Open(path, O_RDONLY);
    return file ? file->Sync() : file.error();
}

} // namespace orvane::platform
