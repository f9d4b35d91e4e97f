// Preloaded into a program, makes each of its syncs to the disk take SLOW_DISK_MS milliseconds more, as on a
// slow card: a file that is replaced is there only once it has been synced. With SLOW_DISK_PATH, only the
// syncs of files and folders whose paths hold that text are slowed.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

bool IsSlowed(int file)
{
    const char* part = std::getenv("SLOW_DISK_PATH");
    if (!part)
        return true;
    char path[4096] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(file);
    const ssize_t length = readlink(link.c_str(), path, sizeof(path) - 1);
    return length > 0 && std::string(path, static_cast<std::size_t>(length)).find(part) != std::string::npos;
}

void Delay(int file)
{
    static const long milliseconds = [] {
        const char* setting = std::getenv("SLOW_DISK_MS");
        return setting ? std::strtol(setting, nullptr, 10) : 0L;
    }();
    if (IsSlowed(file))
        usleep(static_cast<useconds_t>(milliseconds * 1000));
}

template <typename Function>
Function* Next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" __attribute__((visibility("default"))) int fsync(int file)
{
    static auto* const next = Next<int(int)>("fsync");
    Delay(file);
    return next(file);
}

extern "C" __attribute__((visibility("default"))) int fdatasync(int file)
{
    static auto* const next = Next<int(int)>("fdatasync");
    Delay(file);
    return next(file);
}
