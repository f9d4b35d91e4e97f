#pragma once

#include <string>
#include <vector>

namespace orvane::test {

struct ProcessResult {
    int status = -1; ///< The exit status; 128 plus the signal for a program that was killed.
    std::string out;
    std::string err;
};

struct ProcessOptions {
    std::string input;
    std::vector<std::string> environment; ///< "NAME=value", over the test's own.
    bool inherit_environment = true;
};

/// Another program, found on the PATH. It is killed if it still runs when this is destroyed.
class Process {
public:
    explicit Process(const std::vector<std::string>& command, const ProcessOptions& options = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The next line of its standard output, such as a server's port; empty when none comes in time.
    std::string ReadLine(int timeout_ms = 20000);

    void Signal(int signal);
    int GetId() const { return id_; }
    bool HasEnded();

    /// Waits for its end, killing it after the time-out.
    ProcessResult Wait(int timeout_ms = 60000);

private:
    int id_ = 0;
    int status_ = -1;
    int out_ = -1;
    int err_ = -1;
    std::size_t lines_end_ = 0;
};

/// Runs a program to its end: `RunProcess({"identify", "-format", "%w", path}).out`.
ProcessResult RunProcess(const std::vector<std::string>& command, const ProcessOptions& options = {});

} // namespace orvane::test
