#include "platform/window/detail/other_programs.h"

#include "platform/display/signal_watcher.h"
#include "platform/system/device.h"
#include "platform/text/case.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace orvane::platform::detail {
namespace {

/// In a handle, over the id of the process.
constexpr std::uint32_t kOtherProgramBit = 0x80000000;

/// Kept open: closing any descriptor of the file gives up the locks.
int lock_file = -1;

int OpenLockFile()
{
    if (lock_file < 0) {
        if (const std::string root = GetDeviceConfig().root; !root.empty())
            lock_file = open((root + "/Windows/.programs").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    return lock_file;
}

struct flock MakeLock(std::u16string_view class_name, short type)
{
    std::uint32_t hash = 0;
    for (const char16_t unit : class_name)
        hash = hash * 31 + ToLower(unit);
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = hash / 2, .l_len = 1};
}

} // namespace

void AnnounceWindowClass(std::u16string_view class_name)
{
    struct flock lock = MakeLock(class_name, F_WRLCK);
    fcntl(OpenLockFile(), F_SETLK, &lock);
}

WindowHandle ClaimWindowClassLock(std::u16string_view class_name)
{
    // The holder may end between a claim that fails and the look at who holds it; then the claim is retried.
    constexpr int kAttempts = 3;
    const int file = OpenLockFile();
    for (int attempt = 0; file >= 0 && attempt < kAttempts; ++attempt) {
        struct flock lock = MakeLock(class_name, F_WRLCK);
        if (fcntl(file, F_SETLK, &lock) == 0 || (errno != EACCES && errno != EAGAIN))
            return {};
        if (const WindowHandle holder = FindOtherProgramsWindow(class_name))
            return holder;
    }
    return {};
}

void RetractWindowClass(std::u16string_view class_name)
{
    struct flock lock = MakeLock(class_name, F_UNLCK);
    fcntl(lock_file, F_SETLK, &lock);
}

void RetractWindowClasses()
{
    if (lock_file >= 0)
        close(std::exchange(lock_file, -1));
}

WindowHandle FindOtherProgramsWindow(std::u16string_view class_name)
{
    struct flock lock = MakeLock(class_name, F_WRLCK);
    if (fcntl(OpenLockFile(), F_GETLK, &lock) != 0 || lock.l_type == F_UNLCK)
        return {};
    return {kOtherProgramBit | static_cast<std::uint32_t>(std::max(lock.l_pid, 0))};
}

bool RaiseOtherProgramsWindow(WindowHandle window)
{
    // The id is 0 for a process in another container, and a signal to 0 would go to our whole group.
    const auto process = static_cast<pid_t>(window.id & ~kOtherProgramBit);
    return (window.id & kOtherProgramBit) != 0 && process > 0 && kill(process, kRaiseSignal) == 0;
}

} // namespace orvane::platform::detail
