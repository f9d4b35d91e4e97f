#include "platform/display/signal_watcher.h"

#include "platform/system/device.h"

#include <semaphore.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace orvane::platform {
namespace {

sem_t signalled;

std::atomic<bool> wants_close = false;
std::atomic<bool> wants_raise = false;
/// When the time that the program has to end in order is up, in nanoseconds of the monotonic clock; 0 until
/// it is first asked to end. Never taken back, unlike `wants_close`.
std::atomic<std::int64_t> end_deadline_ns = 0;
constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

std::int64_t Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * kNanosecondsPerSecond + now.tv_nsec;
}

timespec ToTimespec(std::int64_t nanoseconds)
{
    return {.tv_sec = static_cast<time_t>(nanoseconds / kNanosecondsPerSecond),
            .tv_nsec = static_cast<long>(nanoseconds % kNanosecondsPerSecond)};
}

/// The time starts here, before the request is seen: whoever sees it may ask how much is left.
void OnSignal(int signal)
{
    const int saved_errno = errno;
    if (signal != kRaiseSignal) {
        std::int64_t none = 0;
        end_deadline_ns.compare_exchange_strong(none, Now() + kSecondsToEnd * kNanosecondsPerSecond);
    }
    (signal == kRaiseSignal ? wants_raise : wants_close) = true;
    sem_post(&signalled);
    errno = saved_errno;
}

void Catch(int signal)
{
    struct sigaction action = {};
    sigaction(signal, nullptr, &action);
    // Whoever starts us under nohup means it.
    if (signal == SIGHUP && action.sa_handler == SIG_IGN)
        return;
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

/// Waits for the next signal; false when the deadline has passed first.
bool AwaitSignal(const std::optional<timespec>& deadline)
{
    while (true) {
        const int result =
            deadline ? sem_clockwait(&signalled, CLOCK_MONOTONIC, &*deadline) : sem_wait(&signalled);
        if (result == 0)
            return true;
        if (errno == ETIMEDOUT)
            return false;
    }
}

/// A signal must end the program even when its orderly way out is stuck, say in a call to a display that has
/// gone. The settings are not saved here: what is stuck may hold them.
[[noreturn]] void EndStuckProgram()
{
    ReportStartFailure("asked to end, it did not within " + std::to_string(kSecondsToEnd) +
                       " seconds, and ends now without saving");
    _exit(EXIT_FAILURE);
}

} // namespace

void AskProgramToEnd()
{
    OnSignal(SIGTERM);
}

std::optional<std::chrono::milliseconds> GetTimeLeftToEnd()
{
    const std::int64_t deadline = end_deadline_ns;
    if (deadline == 0)
        return std::nullopt;
    const std::int64_t left = std::max<std::int64_t>(deadline - Now(), 0);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::nanoseconds(left));
}

SignalWatcher::SignalWatcher(std::function<void()> wake)
{
    sem_init(&signalled, 0, 0);
    end_deadline_ns = 0;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, kRaiseSignal})
        Catch(signal);
    thread_ = std::jthread([wake = std::move(wake)](const std::stop_token& stop) {
        std::optional<timespec> deadline;
        while (!stop.stop_requested()) {
            if (!AwaitSignal(deadline))
                EndStuckProgram();
            if (const std::int64_t end = end_deadline_ns; end != 0 && !deadline)
                deadline = ToTimespec(end);
            wake();
        }
    });
}

/// The handlers stay: the program is on its way out, and a second signal must not cut that short.
SignalWatcher::~SignalWatcher()
{
    thread_.request_stop();
    sem_post(&signalled);
}

bool SignalWatcher::TakeCloseRequest()
{
    return wants_close.exchange(false);
}

bool SignalWatcher::TakeRaiseRequest()
{
    return wants_raise.exchange(false);
}

} // namespace orvane::platform
