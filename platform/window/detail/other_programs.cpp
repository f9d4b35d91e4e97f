#include "platform/window/detail/other_programs.h"

#include "platform/display/signal_watcher.h"
#include "platform/system/device.h"
#include "platform/text/case.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

namespace orvane::platform::detail {
namespace {

/// In a handle, over the id of the process.
constexpr std::uint32_t kOtherProgramBit = 0x80000000;
/// Where the bytes held until the end begin; those of the windows lie below.
constexpr off_t kUntilEndOffset = off_t{1} << 31;

/// Kept open: closing any descriptor of the file gives up the locks.
int lock_file = -1;
std::string lock_root;

/// The locks of another device's file are let go: that device has been stopped.
int OpenLockFile(std::string_view root)
{
    if (root.empty())
        return -1;
    if (root != lock_root && lock_file >= 0)
        close(std::exchange(lock_file, -1));
    lock_root = root;
    if (lock_file < 0)
        lock_file = open((lock_root + "/Windows/.programs").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    return lock_file;
}

int OpenLockFile()
{
    return OpenLockFile(GetDeviceConfig().root);
}

struct flock MakeLock(std::u16string_view class_name, short type, off_t offset = 0)
{
    std::uint32_t hash = 0;
    for (const char16_t unit : class_name)
        hash = hash * 31 + ToLower(unit);
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = offset + hash / 2, .l_len = 1};
}

bool Take(int file, std::u16string_view class_name, off_t offset = 0)
{
    struct flock lock = MakeLock(class_name, F_WRLCK, offset);
    return fcntl(file, F_SETLK, &lock) == 0;
}

void Release(int file, std::u16string_view class_name, off_t offset = 0)
{
    struct flock lock = MakeLock(class_name, F_UNLCK, offset);
    fcntl(file, F_SETLK, &lock);
}

/// Whether a lock that could not be taken is another's; any other failure leaves the class to everyone.
bool IsHeldByAnother()
{
    return errno == EACCES || errno == EAGAIN;
}

WindowHandle FindWindowOfHolder(int file, std::u16string_view class_name)
{
    struct flock lock = MakeLock(class_name, F_WRLCK);
    if (fcntl(file, F_GETLK, &lock) != 0 || lock.l_type == F_UNLCK)
        return {};
    return {kOtherProgramBit | static_cast<std::uint32_t>(std::max(lock.l_pid, 0))};
}

} // namespace

void AnnounceWindowClass(std::u16string_view class_name)
{
    if (const int file = OpenLockFile(); file >= 0)
        Take(file, class_name);
}

WindowClassClaim ClaimWindowClassLock(std::u16string_view class_name, std::string_view device_root)
{
    const int file = OpenLockFile(device_root);
    if (file < 0)
        return {.is_ours = true};
    // One on its way out still writes what it keeps; it ends within the time that a program has to end.
    constexpr auto kNap = std::chrono::milliseconds(10);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kSecondsToEnd);
    while (true) {
        if (Take(file, class_name, kUntilEndOffset)) {
            if (Take(file, class_name) || !IsHeldByAnother())
                return {.is_ours = true};
            // One that shows a window of the class without having claimed it first.
            Release(file, class_name, kUntilEndOffset);
        } else if (!IsHeldByAnother()) {
            return {.is_ours = true};
        }
        // The one that has the class may be starting, and have its window to come: it runs all the same.
        if (const WindowHandle holder = FindWindowOfHolder(file, class_name))
            return {.running = holder};
        if (std::chrono::steady_clock::now() >= deadline)
            return {};
        std::this_thread::sleep_for(kNap);
    }
}

void RetractWindowClass(std::u16string_view class_name)
{
    if (lock_file >= 0)
        Release(lock_file, class_name);
}

WindowHandle FindOtherProgramsWindow(std::u16string_view class_name)
{
    const int file = OpenLockFile();
    return file >= 0 ? FindWindowOfHolder(file, class_name) : WindowHandle{};
}

bool RaiseOtherProgramsWindow(WindowHandle window)
{
    // The id is 0 for a process in another container, and a signal to 0 would go to our whole group.
    const auto process = static_cast<pid_t>(window.id & ~kOtherProgramBit);
    return (window.id & kOtherProgramBit) != 0 && process > 0 && kill(process, kRaiseSignal) == 0;
}

} // namespace orvane::platform::detail
