#include "platform/display/signal_watcher.h"
#include "platform/window/detail/other_programs.h"
#include "platform/window/window.h"
#include "tests/support/platform/test_device.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

namespace orvane::test {
namespace {

using namespace platform;
using std::chrono::steady_clock;

constexpr std::u16string_view kClass = u"CLAIMED";

/// Another program of the device that has claimed the class and whose window has gone: it is on its way out.
/// It ends after that time, or when it is killed.
class EndingProgram {
public:
    EndingProgram(const std::string& root, std::chrono::milliseconds time_to_end)
    {
        int ready[2] = {};
        EXPECT_EQ(pipe(ready), 0);
        id_ = fork();
        if (id_ == 0) {
            const bool is_ours = ClaimWindowClass(kClass, root).is_ours;
            detail::RetractWindowClass(kClass);
            const char answer = is_ours ? 'y' : 'n';
            std::ignore = write(ready[1], &answer, 1);
            std::this_thread::sleep_for(time_to_end);
            _exit(0);
        }
        char answer = 0;
        EXPECT_EQ(read(ready[0], &answer, 1), 1);
        EXPECT_EQ(answer, 'y');
        close(ready[0]);
        close(ready[1]);
    }

    ~EndingProgram()
    {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }

private:
    pid_t id_ = 0;
};

struct WindowClassClaims : testing::Test {
    WindowClassClaims() { std::filesystem::create_directories(folder.Path() / "Windows"); }

    TempFolder folder;
    std::string root = folder.Path().string();
};

TEST_F(WindowClassClaims, WaitForAProgramOnItsWayOutToEnd)
{
    const EndingProgram ending(root, std::chrono::milliseconds(500));
    const auto start = steady_clock::now();
    const WindowClassClaim claim = ClaimWindowClass(kClass, root);
    EXPECT_TRUE(claim.is_ours);
    EXPECT_GE(steady_clock::now() - start, std::chrono::milliseconds(400));
}

// However long it takes, it had the time that a program has to end after a signal.
TEST_F(WindowClassClaims, GiveUpOnAProgramThatDoesNotEndInTheTimeThatAProgramHasToEnd)
{
    const EndingProgram stuck(root, std::chrono::hours(1));
    const auto start = steady_clock::now();
    const WindowClassClaim claim = ClaimWindowClass(kClass, root);
    EXPECT_FALSE(claim.is_ours);
    EXPECT_FALSE(claim.running);
    EXPECT_GE(steady_clock::now() - start, std::chrono::seconds(kSecondsToEnd));
}

} // namespace
} // namespace orvane::test
