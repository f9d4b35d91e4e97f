#pragma once

#include "catalog/items/early_picture.h"
#include "platform/base/geometry.h"

#include <memory>
#include <optional>
#include <string_view>

namespace orvane::browser {

inline constexpr int kAlreadyRunning = -1;

/// Makes this the one program of the device with that root folder that is running, or else brings the window
/// of the one that is to the front and answers the status to exit with. The first step of a start, before
/// the device is read: what comes after takes time, and two programs would each keep the settings of their
/// own. One that is on its way out is waited for, and its settings are read once it has written them.
std::optional<int> ClaimSingleInstance(std::string_view device_root);

/// Tells why the program cannot start, on standard error and, where a screen can be opened, in a window too
/// until the user closes it. Answers the exit status for it.
int ShowStartFailure(std::string_view reason);

/// Begins to decode the picture that the command line names, for a screen of that size, so that the viewer
/// has it as soon as the window is made. Null when the command line names no file.
std::unique_ptr<catalog::CEarlyPicture> StartCommandLinePicture(std::u16string_view command_line,
                                                                Size screen);

/// The whole program, on a device that runs and has its screen open. The command line is a device path, or
/// empty; `early` is what `StartCommandLinePicture` made of it, and without one the program starts it itself.
/// Answers the exit status.
int WinMain(std::u16string_view command_line, std::unique_ptr<catalog::CEarlyPicture> early = nullptr);

} // namespace orvane::browser
