/*
 * Starts the screen_probe program on a virtual X desktop and checks it from outside. Tools such as
 * xdotool and xprop supply the input, the probe reports what it received as lines on its output,
 * and screenshots of the root window show what it drew. The fixture starts the probe before a test
 * body runs, and a test either restarts it with another variable or uses it as it is. Lines must
 * be read in the order in which the probe writes them, ending with its status and error output.
 */
#include "platform/graphics/bitmap.h"
#include "platform/graphics/drawing.h"
#include "platform/graphics/text.h"
#include "tests/support/paths.h"
#include "tests/support/platform/virtual_desktop.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

namespace orvane::test {
namespace {

using namespace platform;
using testing::HasSubstr;

// Without a newline, find gives npos and substr returns the whole text. Comparing a text with
// FirstLine(text) + "\n" therefore holds only for one line that ends in a newline: "a\n" passes,
// while "a" and "a\nb\n" fail.
std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

struct RealDisplay : testing::Test, VirtualDesktop {
    void SetUp() override { StartProbe(options); }

    // Waits for "ready" before looking for the window, so that the probe has got that far by then.
    // The emplace replaces the previous Process, which is why a restart first sees the old one
    // end.
    void StartProbe(const ProcessOptions& probe_options)
    {
        probe.emplace(std::vector<std::string>{BinDir() / "screen_probe"}, probe_options);
        ASSERT_EQ(probe->ReadLine(), "ready");
        window = TakeWindow("Probe");
    }

    /// Ends the probe in order, and starts another with one more variable.
    void RestartProbeWith(const std::string& variable)
    {
        probe->Signal(SIGTERM);
        ExpectOrderlyEnd({"destroyed"});
        // A copy is changed, so the variable applies to this start and the shared options stay as
        // they were.
        ProcessOptions changed = options;
        changed.environment.push_back(variable);
        StartProbe(changed);
    }

    /// Whether the window comes to show the picture there, give or take how 16 bits are widened.
    bool Shows(const Bitmap& expected, Point at) const
    {
        const Size size = expected.GetSize();
        // An area in the form that import takes: a 200 by 40 picture at {600, 440} gives
        // "200x40+600+440".
        const std::string crop = std::to_string(size.width) + "x" + std::to_string(size.height) + "+" +
                                 std::to_string(at.x) + "+" + std::to_string(at.y);
        return Eventually([&] {
            const std::string rgb =
                RunTool({"import", "-silent", "-window", "root", "-crop", crop, "-depth", "8", "rgb:-"});
            // The length is checked first, so that the loop never reads past a short answer. A 200
            // by 40 picture needs 24000 bytes, three for each pixel. Both sides are compared as 16
            // bit pixels, which drops the low bits that widening may fill differently.
            bool is_same = std::ssize(rgb) == 3 * size.width * size.height;
            for (int i = 0; is_same && i < size.width * size.height; ++i)
                is_same = Pack565(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]) ==
                          expected.Row565(i / size.width)[i % size.width];
            return is_same;
        });
    }

    /// With a message of one line about it, and a status that says it failed.
    void ExpectEndWithin(int seconds, const std::string& reason)
    {
        const ProcessResult result = probe->Wait(seconds * 1000);
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.err, HasSubstr(reason));
        EXPECT_EQ(result.err, FirstLine(result.err) + "\n");
    }

    void ExpectOrderlyEnd(const std::vector<std::string>& last_lines)
    {
        // The lines are read before the wait, and in order, so a step of the ending that comes too
        // early or too late fails here.
        for (const std::string& line : last_lines)
            EXPECT_EQ(probe->ReadLine(), line);
        const ProcessResult result = probe->Wait();
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
    }

    // Optional because the process is started in SetUp, not in the constructor, and can be
    // replaced during a test.
    std::optional<Process> probe;
    std::string window;
};

TEST_F(RealDisplay, ShowsTextTakesClicksAndKeysResizesAndCloses)
{
    const auto expected = CreateCompatibleBitmap({200, 40});
    DeviceContext dc(*expected);
    FillRect(dc, expected->GetBounds(), CreateSolidBrush(Rgb(0, 0, 255)));
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(Rgb(255, 255, 0));
    DrawText(dc, u"Orvane", expected->GetBounds(), DT_SINGLELINE);
    EXPECT_TRUE(Shows(*expected, {0, 0}));

    RunTool({"xdotool", "mousemove", "120", "300", "click", "1"});
    EXPECT_EQ(probe->ReadLine(), "tap 120 300");
    // The surplus "e" is there for BackSpace to remove. Ctrl+A and Ctrl+C then copy "Hi there",
    // End drops the selection so that Ctrl+V adds to the text instead of replacing it, and Return
    // makes the probe report "Hi thereHi there".
    RunTool({"xdotool", "type", "Hi theree"});
    RunTool({"xdotool", "key", "BackSpace", "ctrl+a", "ctrl+c", "End", "ctrl+v", "Return"});
    EXPECT_EQ(probe->ReadLine(), "key 13 after Hi thereHi there");
    // Button 5 is the wheel turned downwards under X, and it reaches the program as a key.
    RunTool({"xdotool", "click", "5"});
    EXPECT_THAT(probe->ReadLine(), HasSubstr("key 40"));

    RunTool({"xdotool", "windowsize", window, "800", "480"});
    EXPECT_EQ(probe->ReadLine(), "size 800 480");
    // Painting the bitmap blue again removes the text. At {600, 440} its 200 by 40 pixels end
    // exactly at 800 by 480, so this checks the far corner of the enlarged window.
    FillRect(dc, expected->GetBounds(), CreateSolidBrush(Rgb(0, 0, 255)));
    EXPECT_TRUE(Shows(*expected, {600, 440}));
    // Begun large, the screens would be cut off in a window narrower than a large screen.
    EXPECT_THAT(RunTool({"xprop", "-id", window, "WM_NORMAL_HINTS"}),
                HasSubstr("program specified minimum size: 480 by 480"));

    RunTool({BinDir() / "close_window", window});
    ExpectOrderlyEnd({"destroyed"});
}

TEST_F(RealDisplay, ASignalEndsAnOpenMenuAndThenTheProgram)
{
    RunTool({"xdotool", "mousemove", "120", "300", "click", "3"});
    EXPECT_EQ(probe->ReadLine(), "menu");
    probe->Signal(SIGTERM);
    // The menu has to return 0 before the window is destroyed, so the order of the two lines
    // matters.
    ExpectOrderlyEnd({"chose 0", "destroyed"});
}

TEST_F(RealDisplay, EndsWhenTheDisplayGoesAway)
{
    // SIGKILL gives the server no chance to say goodbye, so the program has to notice the broken
    // connection by itself.
    server.Signal(SIGKILL);
    ExpectEndWithin(5, "display was lost");
}

TEST_F(RealDisplay, ASignalEndsAProgramWhoseWayOutIsStuck)
{
    RestartProbeWith("PROBE_STUCK=1");
    probe->Signal(SIGTERM);
    EXPECT_EQ(probe->ReadLine(), "destroyed");
    // The limit of 15 seconds leaves room for the 10 that the program grants its own way out
    // before it gives up.
    ExpectEndWithin(15, "did not within 10 seconds");
}

TEST_F(RealDisplay, AnErrorAboutItsWindowThatArrivesAsItEndsDoesNotEndItOnTheSpot)
{
    RestartProbeWith("PROBE_LATE_X_ERROR=1");
    probe->Signal(SIGTERM);
    // "sent" follows "destroyed", so the error is raised after the window has gone; the status
    // must still be 0 and the error output empty.
    ExpectOrderlyEnd({"destroyed", "sent"});
}

TEST_F(RealDisplay, IsInTheBackgroundWhenMinimisedOrWithoutTheKeyboard)
{
    RestartProbeWith("PROBE_FOREGROUND=1");

    // What a desktop does that minimises a window and leaves it the keyboard.
    RunTool({"xprop", "-id", window, "-f", "_NET_WM_STATE", "32a", "-set", "_NET_WM_STATE",
             "_NET_WM_STATE_HIDDEN"});
    EXPECT_EQ(probe->ReadLine(), "background");
    RunTool({"xprop", "-id", window, "-remove", "_NET_WM_STATE"});
    EXPECT_EQ(probe->ReadLine(), "foreground");

    // Taken off the screen, the window loses the keyboard.
    RunTool({"xdotool", "windowunmap", "--sync", window});
    EXPECT_EQ(probe->ReadLine(), "background");
    RunTool({"xdotool", "windowmap", "--sync", window, "windowfocus", "--sync", window});
    EXPECT_EQ(probe->ReadLine(), "foreground");
}

TEST_F(RealDisplay, AnIdleProgramSleeps)
{
    // A thread that wakes has to block again to go on sleeping, which raises this count. Two equal
    // readings 300 ms apart mean that the main thread did not wake in between. Eventually allows
    // for work left over from the start.
    const auto count_wake_ups = [&] {
        const std::string status =
            RunTool({"grep", "^voluntary_ctxt", "/proc/" + std::to_string(probe->GetId()) + "/status"});
        return std::stoi(status.substr(status.find(':') + 1));
    };
    EXPECT_TRUE(Eventually([&] {
        const int before = count_wake_ups();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return count_wake_ups() == before;
    }));
    probe->Signal(SIGINT);
    ExpectOrderlyEnd({"destroyed"});
}

TEST_F(RealDisplay, ASecondProgramOnTheDeviceRaisesTheFirstAndOneOnAnotherDeviceDoesNot)
{
    // Another home folder is what makes this another device. The last probe of the test uses the
    // fixture's own environment and therefore finds the first program running.
    const TempFolder other_home;
    Process other({BinDir() / "screen_probe"}, BareEnvironment(other_home, {options.environment[0]}));
    ASSERT_EQ(other.ReadLine(), "ready");

    // The other window opens over this one, if it is moved back to the middle.
    RunTool({"xdotool", "windowmove", window, "272", "64", "mousemove", "512", "400"});
    const auto is_on_top = [&] {
        return RunTool({"xdotool", "getmouselocation"}).ends_with("window:" + window + "\n");
    };
    ASSERT_FALSE(is_on_top());
    EXPECT_EQ(RunTool({BinDir() / "screen_probe"}), "raised the other\n");
    EXPECT_TRUE(Eventually(is_on_top));
}

TEST(OpenScreen, SaysInOneLineWhyItCannot)
{
    // The setting is the one variable added to a bare environment. A well-formed 480x640 gets past
    // the size check and fails for want of a display, while 99999999999 does not fit in 32 bits
    // and is refused as a size.
    const std::pair<std::string, std::string> cases[] = {
        {"ORVANE_SCREEN=480", "ORVANE_SCREEN"},       {"ORVANE_SCREEN=480x", "ORVANE_SCREEN"},
        {"ORVANE_SCREEN=0x640", "ORVANE_SCREEN"},     {"ORVANE_SCREEN=480x640x2", "ORVANE_SCREEN"},
        {"ORVANE_SCREEN=480x640", "no display"},      {"ORVANE_SCREEN=99999999999x1", "ORVANE_SCREEN"},
        {"DISPLAY=:9999", "cannot open the display"},
    };
    for (const auto& [setting, reason] : cases) {
        const TempFolder home;
        const ProcessResult result =
            RunProcess({BinDir() / "screen_probe"}, BareEnvironment(home, {setting}));
        EXPECT_EQ(result.status, 1) << setting;
        EXPECT_THAT(result.err, HasSubstr(reason));
        EXPECT_EQ(result.err, FirstLine(result.err) + "\n");
    }
}

} // namespace
} // namespace orvane::test
