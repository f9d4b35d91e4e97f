/*
 * Starts desktop programs for the device's jobs, command lines and executables. A command line,
 * such as one from the registry, is split into words and its first word resolved to an executable;
 * posix_spawn then starts it with the caller's arguments added at the end. A started process has
 * to be waited for: LetRun leaves that to a thread, while RunProgram polls and turns to LetRun
 * when it gives up. Callers that only start a program therefore learn whether it started, not how
 * it ended.
 */
#include "platform/system/programs.h"

#include "platform/base/scope_guard.h"
#include "platform/files/desktop.h"
#include "platform/files/file_system.h"
#include "platform/system/registry.h"
#include "platform/system/thread.h"
#include "platform/text/case.h"
#include "platform/text/convert.h"
#include "platform/text/split.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane::platform {
namespace {

using Command = std::vector<std::string>;

constexpr Milliseconds kPollInterval = 10;
constexpr int kKilledStatus = 128;

// Quotes group characters and are dropped, and may open or close inside a word: say "a b"c ""
// gives say, a bc and an empty word. An unclosed quote runs to the end of the line.
Command SplitCommandLine(std::u16string_view line)
{
    Command words;
    bool in_word = false;
    bool in_quotes = false;
    for (const char character : ToUtf8(line)) {
        if (character == ' ' && !in_quotes) {
            in_word = false;
            continue;
        }
        if (!std::exchange(in_word, true))
            words.emplace_back();
        if (character == '"')
            in_quotes = !in_quotes;
        else
            words.back() += character;
    }
    return words;
}

bool IsExecutable(const std::string& path)
{
    // Folders can pass the X_OK test too, as it means search permission for them, so they are
    // ruled out separately.
    return access(path.c_str(), X_OK) == 0 && !IsDesktopFolder(path);
}

std::optional<std::string> FindExecutable(const std::string& name)
{
    // A name with a slash is taken as a path and never looked up in PATH.
    if (name.find('/') != name.npos)
        return IsExecutable(name) ? std::optional(name) : std::nullopt;
    const char* search_path = std::getenv("PATH");
    for (const std::string_view folder : Split(search_path ? search_path : "/usr/bin:/bin", ':')) {
        if (std::string path = JoinDesktopPath(folder, name); IsExecutable(path))
            return path;
    }
    return std::nullopt;
}

constexpr const char* kBackgroundSchema = "org.gnome.desktop.background";

std::optional<Command> FindCommand(std::u16string_view command_line)
{
    Command command = SplitCommandLine(command_line);
    const auto executable = command.empty() ? std::nullopt : FindExecutable(command.front());
    if (!executable)
        return std::nullopt;
    command.front() = *executable;
    return command;
}

std::optional<Command> FindCommand(DesktopProgram program)
{
    // A job without a registry value becomes an empty line, which has no first word and so yields
    // no command.
    return FindCommand(
        RegistryGetString(RegRoot::LocalMachine, kProgramsKey, GetValueName(program)).value_or(u""));
}

/// The program gets none of our files and signal settings, and outlives an interrupt from our terminal.
Result<pid_t> Spawn(Command command, const std::vector<std::string>& arguments)
{
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> words;
    // These pointers lead into the strings of command, so it must not change after this. The list
    // has to end with a null.
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&files);
    posix_spawnattr_init(&attributes);
    const ScopeGuard destroy([&] {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
    });
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    // The settings above count only with their flags. The group is left at its default of 0, which
    // puts the process in a new group of its own, where Ctrl+C in our terminal does not reach it.
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

    pid_t process = 0;
    // posix_spawn returns the error number itself, so errno is not consulted.
    if (const int error = posix_spawn(&process, words.front(), &files, &attributes, words.data(), environ))
        return ErrorFromErrno(error);
    return process;
}

Result<pid_t> Spawn(DesktopProgram program, const std::vector<std::string>& arguments)
{
    const auto command = FindCommand(program);
    return command ? Spawn(*command, arguments) : ErrorCode::FileNotFound;
}

/// A `file:` address, with every byte but the plain ones escaped.
std::string MakeFileAddress(std::string_view path)
{
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char character : path) {
        // The unsigned byte keeps isalnum defined and the indexes into kHex within 0 to 15. A
        // space, 0x20, becomes %20, and the two bytes C3 A9 become %C3%A9.
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || std::string_view("/-._~").find(character) != std::string_view::npos) {
            address += character;
        } else {
            address += '%';
            address += kHex[byte >> 4];
            address += kHex[byte & 0xF];
        }
    }
    return address;
}

/// Somebody has to wait for a process, or it stays in the process table.
ErrorCode LetRun(const Result<pid_t>& process)
{
    if (process)
        Thread::Create(
            [id = *process] { return RetryInterrupted([id] { return waitpid(id, nullptr, 0); }); });
    return process.error();
}

} // namespace

std::u16string_view GetValueName(DesktopProgram program)
{
    // The names stand in the order of the enum, whose value is the index: Wallpaper is 4 and takes
    // the fifth. A new job needs its name at the matching place.
    constexpr std::u16string_view kNames[] = {u"Browser",   u"Mail", u"Maps", u"Camera",
                                              u"Wallpaper", u"Help", u"Beam"};
    return kNames[static_cast<std::size_t>(program)];
}

bool HasProgram(DesktopProgram program)
{
    return FindCommand(program).has_value();
}

ErrorCode StartProgram(DesktopProgram program, const std::vector<std::string>& arguments)
{
    return LetRun(Spawn(program, arguments));
}

Result<int> RunProgram(DesktopProgram program, const std::vector<std::string>& arguments,
                       const std::function<bool()>& keep_waiting)
{
    const auto process = Spawn(program, arguments);
    if (!process)
        return process.error();
    const Event never;
    do {
        int status = 0;
        const pid_t ended = waitpid(*process, &status, WNOHANG);
        if (ended < 0)
            return ErrorFromErrno(errno);
        // An exit with status 3 gives 3; a death by signal 9 gives 128 + 9 = 137, as shells report
        // it.
        if (ended > 0)
            return WIFEXITED(status) ? WEXITSTATUS(status) : kKilledStatus + WTERMSIG(status);
        // A wait, not a sleep: the other program runs in real time under any clock.
        WaitForSingleObject(never, kPollInterval);
    } while (keep_waiting());
    LetRun(process);
    return ErrorCode::Cancelled;
}

ErrorCode StartCommandLine(std::u16string_view command_line, const std::vector<std::string>& arguments)
{
    const auto command = FindCommand(command_line);
    return command ? LetRun(Spawn(*command, arguments)) : ErrorCode::FileNotFound;
}

ErrorCode ShellExecute(std::u16string_view address_or_path)
{
    if (StartsWithNoCase(address_or_path, u"http:") || StartsWithNoCase(address_or_path, u"https:"))
        return StartProgram(DesktopProgram::Browser, {ToUtf8(address_or_path)});
    // Anything but an http or https address is taken as a device path, and must exist before the
    // browser is started.
    if (const auto attributes = GetFileAttributes(address_or_path); !attributes)
        return attributes.error();
    const auto file = ToDesktopPath(address_or_path);
    return file ? StartProgram(DesktopProgram::Browser, {*file}) : file.error();
}

ErrorCode SetDesktopWallpaper(std::u16string_view path)
{
    const auto file = ToDesktopPath(path);
    if (!file)
        return file.error();
    const auto command = FindCommand(DesktopProgram::Wallpaper);
    if (!command)
        return ErrorCode::FileNotFound;
    // Extra arguments mean that the registry spells out how to set the picture, so even gsettings
    // then just gets the path added.
    if (command->size() > 1 || GetDesktopName(command->front()) != "gsettings")
        return LetRun(Spawn(*command, {*file}));
    // The desktop keeps one picture for its light style and one for its dark; an older one knows only the
    // first, and refuses the second.
    const std::string address = MakeFileAddress(*file);
    for (const char* key : {"picture-uri", "picture-uri-dark"}) {
        // A refusal of the second key shows only in the exit status, which LetRun does not report,
        // so it is no error here.
        if (const ErrorCode error = LetRun(Spawn(*command, {"set", kBackgroundSchema, key, address}));
            error != ErrorCode::Success)
            return error;
    }
    return ErrorCode::Success;
}

ErrorCode CreateProcess(std::u16string_view path, std::u16string_view command_line)
{
    const auto executable = ToDesktopPath(path);
    // The command line holds arguments only; the executable's path is put before them as the
    // program name.
    return executable ? LetRun(Spawn({*executable}, SplitCommandLine(command_line))) : executable.error();
}

} // namespace orvane::platform
