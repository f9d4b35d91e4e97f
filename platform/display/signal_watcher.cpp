#include "platform/display/signal_watcher.h"

#include <semaphore.h>

#include <atomic>
#include <cerrno>

namespace orvane::platform {
namespace {

sem_t signalled;
std::atomic<bool> wants_close = false;
std::atomic<bool> wants_raise = false;

void OnSignal(int signal)
{
    const int saved_errno = errno;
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

} // namespace

SignalWatcher::SignalWatcher(std::function<void()> wake)
{
    sem_init(&signalled, 0, 0);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, kRaiseSignal})
        Catch(signal);
    thread_ = std::jthread([wake = std::move(wake)](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (sem_wait(&signalled) == 0)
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
