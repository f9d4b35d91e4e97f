#pragma once

#include "platform/base/result.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Programs are started with an argument vector, never through a shell. Where there is no such program the
// call fails with `FileNotFound`.
namespace orvane::platform {

/// The jobs that the desktop does for the device. Each is a value of the same name under `kProgramsKey`,
/// which holds a program and any first arguments.
enum class DesktopProgram { Browser, Mail, Maps, Camera, Wallpaper, Help, Beam };

constexpr std::u16string_view kProgramsKey = u"Software\\TALVO\\Orvane\\Desktop\\Programs";

std::u16string_view GetValueName(DesktopProgram program);

/// Whether the registry names a program for the job and the desktop has it.
bool HasProgram(DesktopProgram program);

/// Starts the program and lets it run. Files are given by their desktop paths (`ToDesktopPath`).
ErrorCode StartProgram(DesktopProgram program, const std::vector<std::string>& arguments);

/// Starts the program and waits for its exit status. `keep_waiting` is asked every few milliseconds; when it
/// says no, the program is left running and the answer is `Cancelled`.
Result<int> RunProgram(DesktopProgram program, const std::vector<std::string>& arguments,
                       const std::function<bool()>& keep_waiting);

/// Starts a program given as a command line of the registry: a program and any first arguments.
ErrorCode StartCommandLine(std::u16string_view command_line, const std::vector<std::string>& arguments);

/// Opens an http or https address, or an existing file given by its device path, in the browser program.
ErrorCode ShellExecute(std::u16string_view address_or_path);

/// Hands the picture, given by its device path, to the wallpaper program as its last argument. A bare
/// `gsettings` is given the keys of the desktop's background and the file's address instead.
ErrorCode SetDesktopWallpaper(std::u16string_view path);

/// Starts an executable file of the device. The command line is split at spaces outside double quotes.
ErrorCode CreateProcess(std::u16string_view path, std::u16string_view command_line);

} // namespace orvane::platform
