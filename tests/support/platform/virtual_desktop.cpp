/*
 * Starts a virtual X server and runs tools against it in an environment built from scratch, so the
 * user's own settings do not leak in.
 */
#include "tests/support/platform/virtual_desktop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace orvane::test {

ProcessOptions BareEnvironment(const TempFolder& home, std::vector<std::string> more)
{
    more.insert(more.end(),
                {"HOME=" + home.Path().string(), "PATH=/usr/bin:/bin", "ASAN_OPTIONS=detect_leaks=0"});
    return {.environment = more, .inherit_environment = false};
}

bool Eventually(const std::function<bool()>& condition)
{
    // Up to 100 tries, 100 ms apart: about 10 seconds, plus the time the condition itself takes.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// ReadLine waits for the server to report its display number, so it is ready for clients by then.
// The options use server and home, which must therefore be declared before them.
VirtualDesktop::VirtualDesktop() : options(BareEnvironment(home, {"DISPLAY=:" + server.ReadLine()})) {}

VirtualDesktop::~VirtualDesktop()
{
    server.Signal(SIGTERM);
    server.Wait();
}

std::string VirtualDesktop::RunTool(const std::vector<std::string>& command) const
{
    const ProcessResult result = RunProcess(command, options);
    EXPECT_EQ(result.status, 0) << command[0] << ": " << result.err;
    return result.out;
}

std::string VirtualDesktop::TakeWindow(const std::string& title) const
{
    const std::string found = RunTool({"xdotool", "search", "--sync", "--onlyvisible", "--name", title});
    // The search prints one id per line; only the first match is used.
    std::string window = found.substr(0, found.find('\n'));
    RunTool({"xdotool", "windowmove", window, "0", "0", "windowfocus", "--sync", window});
    return window;
}

} // namespace orvane::test
