#pragma once

#include <string_view>

namespace orvane::browser {

inline constexpr int kAlreadyRunning = -1;

/// The whole program, on a device that runs and has its screen open. The command line is a device path, or
/// empty. Answers the exit status.
int WinMain(std::u16string_view command_line);

} // namespace orvane::browser
