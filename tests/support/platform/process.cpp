/*
 * Starts another program with its standard streams on files in memory, and collects its output and
 * exit status. Because the output lies in files, it can be read again from the start at any time,
 * and progress is found by polling, not by blocking reads. `HasEnded` is where the child is
 * reaped; the other methods go through it before they signal or report.
 */
#include "tests/support/platform/process.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace orvane::test {
namespace {

constexpr int kKilledStatus = 128;

/// A file in memory in place of a pipe, so that neither side ever waits for the other.
int MakeChannel(const std::string& content = {})
{
    const int channel = memfd_create("channel", MFD_CLOEXEC);
    EXPECT_EQ(pwrite(channel, content.data(), content.size(), 0), std::ssize(content));
    return channel;
}

std::string ReadChannel(int channel)
{
    // `pread` leaves the file position alone. The child writes through the same open file, so a
    // plain `read` would move the place where its next output lands.
    struct stat status {};
    fstat(channel, &status);
    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    EXPECT_EQ(pread(channel, content.data(), content.size(), 0), status.st_size);
    return content;
}

std::vector<std::string> MakeEnvironment(const ProcessOptions& options)
{
    std::vector<std::string> variables;
    for (char** variable = environ; options.inherit_environment && *variable; ++variable)
        variables.emplace_back(*variable);
    for (const std::string& setting : options.environment) {
        // The name keeps its `=`, so that `PATH=/x` replaces `PATH=...` but not `PATHEXT=...`.
        const std::string name = setting.substr(0, setting.find('=') + 1);
        std::erase_if(variables, [&](const std::string& old) { return old.starts_with(name); });
        variables.push_back(setting);
    }
    return variables;
}

// The pointers lead into the given strings, so `words` must outlive their use. The null at the end
// is what marks the end of the list for the spawn call.
std::vector<char*> ToPointers(const std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    for (const std::string& word : words)
        pointers.push_back(const_cast<char*>(word.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

template <typename Condition>
bool PollUntil(int timeout_ms, Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    // The condition is tested before the time, so even a time-out of 0 looks once.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace

Process::Process(const std::vector<std::string>& command, const ProcessOptions& options)
    : out_(MakeChannel()), err_(MakeChannel())
{
    const int input = MakeChannel(options.input);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The channels are close-on-exec, but copies made by `dup2` are not: the child keeps just its
    // three standard streams.
    posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, out_, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, err_, STDERR_FILENO);
    const std::vector<std::string> environment = MakeEnvironment(options);
    if (posix_spawnp(&id_, command.front().c_str(), &files, nullptr, ToPointers(command).data(),
                     ToPointers(environment).data()) != 0) {
        ADD_FAILURE() << "cannot start " << command.front();
        // An id of 0 counts as ended, so the later calls return at once, with status -1.
        id_ = 0;
    }
    posix_spawn_file_actions_destroy(&files);
    close(input);
}

Process::~Process()
{
    // Asked first, so that a server can remove its lock files.
    Signal(SIGTERM);
    Wait(2000);
    close(out_);
    close(err_);
}

bool Process::HasEnded()
{
    int status = 0;
    if (id_ != 0 && waitpid(id_, &status, WNOHANG) != 0) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kKilledStatus + WTERMSIG(status);
        // After the reaping the system may give the number to another process, so it is forgotten
        // here. A program killed by SIGKILL (9) has left status 137.
        id_ = 0;
    }
    return id_ == 0;
}

std::string Process::ReadLine(int timeout_ms)
{
    PollUntil(timeout_ms,
              [&] { return HasEnded() || ReadChannel(out_).find('\n', lines_end_) != std::string::npos; });
    const std::string out = ReadChannel(out_);
    const std::size_t end = out.find('\n', lines_end_);
    if (end == out.npos)
        return {};
    // For the output `8080\nready\n` the first call returns `8080` and moves the mark to 5, where
    // the next call starts. A last line without a line break is not returned here, but `Wait` has
    // it.
    const std::size_t start = std::exchange(lines_end_, end + 1);
    return out.substr(start, end - start);
}

void Process::Signal(int signal)
{
    // The check also keeps an id of 0 from `kill`, which would signal the test's own process
    // group.
    if (!HasEnded())
        kill(id_, signal);
}

ProcessResult Process::Wait(int timeout_ms)
{
    while (!PollUntil(timeout_ms, [&] { return HasEnded(); }))
        Signal(SIGKILL);
    // This is the whole output, with the lines that `ReadLine` has already returned.
    return {status_, ReadChannel(out_), ReadChannel(err_)};
}

ProcessResult RunProcess(const std::vector<std::string>& command, const ProcessOptions& options)
{
    return Process(command, options).Wait();
}

} // namespace orvane::test
