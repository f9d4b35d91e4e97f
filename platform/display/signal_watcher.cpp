#include "platform/display/signal_watcher.h"

#include "platform/system/device.h"

#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace orvane::platform {
namespace {

sem_t signalled;

std::atomic<bool> wants_close = false;
std::atomic<bool> wants_raise = false;
/// Never taken back, unlike `wants_close`: it starts the time that the program has to end in order.
std::atomic<bool> was_asked_to_close = false;

void OnSignal(int signal)
{
    const int saved_errno = errno;
    (signal == kRaiseSignal ? wants_raise : wants_close) = true;
    if (signal != kRaiseSignal)
        was_asked_to_close = true;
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

timespec SecondsFromNow(int seconds)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    now.tv_sec += seconds;
    return now;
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

SignalWatcher::SignalWatcher(std::function<void()> wake)
{
    sem_init(&signalled, 0, 0);
    was_asked_to_close = false;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, kRaiseSignal})
        Catch(signal);
    thread_ = std::jthread([wake = std::move(wake)](const std::stop_token& stop) {
        std::optional<timespec> deadline;
        while (!stop.stop_requested()) {
            if (!AwaitSignal(deadline))
                EndStuckProgram();
            if (was_asked_to_close && !deadline)
                deadline = SecondsFromNow(kSecondsToEnd);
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
