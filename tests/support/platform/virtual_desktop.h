#pragma once

#include "tests/support/platform/process.h"
#include "tests/support/platform/test_device.h"

#include <functional>

namespace orvane::test {

/// Nothing but what a bare login has. The desktop's libraries keep memory to the end, which is not our leak.
ProcessOptions BareEnvironment(const TempFolder& home, std::vector<std::string> more);

/// Looks again and again, for some seconds of real time.
bool Eventually(const std::function<bool()>& condition);

/// An X server without a screen and a user with an empty home, for tests of real programs.
struct VirtualDesktop {
    VirtualDesktop();
    ~VirtualDesktop();

    /// Runs a program on it that must succeed, and answers its output.
    std::string RunTool(const std::vector<std::string>& command) const;

    /// Waits for the window with that title, puts it into the corner with the focus, and answers its id.
    std::string TakeWindow(const std::string& title) const;

    Process server{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24"}};
    TempFolder home;
    ProcessOptions options;
};

} // namespace orvane::test
