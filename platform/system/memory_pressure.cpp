#include "platform/system/memory_pressure.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <sstream>

namespace orvane::platform {
namespace {

/// 150 ms in 2 s in which some task waited for memory: the machine has started to take pages from the
/// programs to make room, long before anything is refused. A program without privileges must use a window
/// of a whole number of 2 s.
constexpr std::uint64_t kStallThresholdUs = 150'000;
constexpr std::uint64_t kStallWindowUs = 2'000'000;

/// A change of the events file, or a signalled trigger, and how to tell whether it meant a shortage.
struct Source {
    Descriptor descriptor;
    short events = 0;
    /// Given the descriptor, which it may read.
    std::function<bool(const Descriptor&)> is_shortage;
};

std::span<const std::uint8_t> AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The microseconds, since the machine started, in which some task waited for memory.
std::optional<std::uint64_t> ReadStallTotal(const std::string& path)
{
    const auto text = ReadDesktopFile(path);
    if (!text || !text->starts_with("some "))
        return {};
    const std::size_t start = text->find("total=");
    const std::size_t end = text->find('\n');
    std::uint64_t total = 0;
    if (start >= end ||
        std::from_chars(text->data() + start + 6, text->data() + end, total).ec != std::errc())
        return {};
    return total;
}

std::optional<Source> WatchStalls(const std::string& path)
{
    auto file = Descriptor::Open(path, O_RDWR);
    if (!file)
        return {};
    // The kernel reads the last byte written as the end of the text, so the zero goes with it.
    const std::string trigger =
        "some " + std::to_string(kStallThresholdUs) + " " + std::to_string(kStallWindowUs) + '\0';
    if (file->Write(AsBytes(trigger)) != ErrorCode::Success)
        return {};
    // A new trigger is at times signalled for a few microseconds of waiting, as if its first window had
    // begun long before it. So the stall has to show in the file's own count as well.
    auto is_shortage = [path, seen = ReadStallTotal(path)](const Descriptor&) mutable {
        const auto total = ReadStallTotal(path);
        const auto before = std::exchange(seen, total);
        // Where the count cannot be read, the kernel's word is taken for it.
        return !total || !before || *total >= *before + kStallThresholdUs;
    };
    return Source{std::move(*file), POLLPRI, std::move(is_shortage)};
}

/// How often the group has had to hold a program back for memory, or refuse it.
std::optional<std::uint64_t> CountShortages(const std::string& path)
{
    const auto text = ReadDesktopFile(path);
    if (!text)
        return {};
    std::uint64_t count = 0;
    std::istringstream lines(*text);
    std::string key;
    std::uint64_t value = 0;
    while (lines >> key >> value) {
        if (key == "high" || key == "max" || key == "oom")
            count += value;
    }
    return count;
}

void DrainNotifications(const Descriptor& notifications)
{
    std::array<std::uint8_t, 4096> buffer;
    while (read(notifications.Get(), buffer.data(), buffer.size()) > 0) {
    }
}

std::optional<Source> WatchGroupEvents(const std::string& path)
{
    if (path.empty())
        return {};
    Descriptor notifications(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!notifications || inotify_add_watch(notifications.Get(), path.c_str(), IN_MODIFY) < 0)
        return {};
    // A count that cannot be read is no news: the next one is compared with the last that could.
    auto is_shortage = [path, seen = CountShortages(path)](const Descriptor& ready) mutable {
        DrainNotifications(ready);
        const auto count = CountShortages(path);
        if (!count)
            return false;
        const auto before = std::exchange(seen, count);
        return before && *before < *count;
    };
    return Source{std::move(notifications), POLLIN, std::move(is_shortage)};
}

/// The stall file, else the group's events.
std::optional<Source> OpenSource(const MemoryPressureFiles& files, std::atomic<MemoryWatch>& watch)
{
    if (auto source = WatchStalls(files.stalls)) {
        watch = MemoryWatch::Stalls;
        return source;
    }
    if (auto source = WatchGroupEvents(files.group_events)) {
        watch = MemoryWatch::GroupEvents;
        return source;
    }
    return {};
}

struct WatchState {
    MemoryPressureFiles files;
    std::optional<Source> source;
    const Descriptor& stop;
    const Descriptor& control;
    const std::atomic<bool>& is_wanted;
    std::atomic<MemoryWatch>& watch;
};

void Watch(WatchState state, const std::function<void()>& on_low)
{
    for (;;) {
        if (state.is_wanted && !state.source)
            state.source = OpenSource(state.files, state.watch);
        else if (!state.is_wanted && state.source)
            state.source.reset();
        const Source* source = state.source ? &*state.source : nullptr;
        std::array<pollfd, 3> watched{
            {{state.stop.Get(), POLLIN, 0},
             {state.control.Get(), POLLIN, 0},
             {source ? source->descriptor.Get() : -1, source ? source->events : short{0}, 0}}};
        if (RetryInterrupted([&] { return poll(watched.data(), watched.size(), -1); }) <= 0 ||
            watched[0].revents)
            return;
        if (watched[1].revents) {
            eventfd_t count = 0;
            (void)eventfd_read(state.control.Get(), &count);
            continue;
        }
        if (watched[2].revents & (POLLERR | POLLNVAL))
            return;
        if ((watched[2].revents & source->events) && source->is_shortage(source->descriptor))
            on_low();
    }
}

} // namespace

MemoryPressureFiles MemoryPressureFiles::OfThisProcess()
{
    MemoryPressureFiles files;
    const auto groups = ReadDesktopFile("/proc/self/cgroup");
    if (!groups)
        return files;
    // The unified hierarchy's line is "0::/path".
    std::istringstream lines(*groups);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("0::/"))
            files.group_events =
                "/sys/fs/cgroup" + line.substr(3) + (line.ends_with('/') ? "" : "/") + "memory.events";
    }
    return files;
}

MemoryPressureWatcher::MemoryPressureWatcher(std::function<void()> on_low, const MemoryPressureFiles& files,
                                             bool watching)
    : is_wanted_(watching)
{
    std::optional<Source> source;
    if (watching) {
        source = OpenSource(files, watch_);
        if (!source)
            return;
    }
    stop_ = Descriptor(eventfd(0, EFD_CLOEXEC));
    control_ = Descriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!stop_ || !control_) {
        watch_ = MemoryWatch::None;
        return;
    }
    thread_ = std::jthread([state = WatchState{files, std::move(source), stop_, control_, is_wanted_, watch_},
                            on_low = std::move(on_low)]() mutable { Watch(std::move(state), on_low); });
}

void MemoryPressureWatcher::SetWatching(bool watching)
{
    if (thread_.joinable() && is_wanted_.exchange(watching) != watching)
        (void)eventfd_write(control_.Get(), 1);
}

MemoryPressureWatcher::~MemoryPressureWatcher()
{
    if (!thread_.joinable())
        return;
    (void)eventfd_write(stop_.Get(), 1);
    thread_.join();
}

} // namespace orvane::platform
