#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>

namespace orvane::platform {

/// The time that a program has to end in order, once it has been asked to.
inline constexpr int kSecondsToEnd = 10;

/// Asks a program to bring its window to the front. Any other program ignores this signal.
inline constexpr int kRaiseSignal = SIGURG;

/// Asks the program to end in order, as SIGTERM does, with the same time to do it. Safe anywhere, in a
/// signal handler too. Only while a `SignalWatcher` is there.
void AskProgramToEnd();

/// Once a signal has asked the program to end, the time that it has left to do so in order.
std::optional<std::chrono::milliseconds> GetTimeLeftToEnd();

/// Turns signals into requests that the UI thread picks up. One at a time.
class SignalWatcher {
public:
    /// `wake` runs on a thread of the watcher's, since next to nothing may be done in a signal handler.
    explicit SignalWatcher(std::function<void()> wake);
    ~SignalWatcher();

    /// SIGINT, SIGTERM or SIGHUP. A program that has not ended 10 seconds after one is ended then.
    bool TakeCloseRequest();
    bool TakeRaiseRequest();

private:
    std::jthread thread_;
};

} // namespace orvane::platform
