#pragma once

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/system/clock.h"
#include "platform/window/keys.h"
#include "tests/support/platform/test_clock.h"
#include "tests/support/platform/test_device.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

/// A text that the user can read on the screen.
struct ShownText {
    /// All of it, also where it is wrapped or ends in an ellipsis.
    std::u16string text;
    Rect rect;
    /// It did not fit: it ends in an ellipsis, begins with one in place of its start, or its rectangle cuts
    /// it off.
    bool is_cut = false;
    /// An ellipsis stands in place of its start, and the rest is whole: a path may be shortened so on
    /// purpose.
    bool lost_only_its_start = false;
};

/// A `TestDevice` with a screen in memory, a stylus, keys and a clock of its own (so make no `TestClock`).
/// The test is the script, in a straight line:
///
///     ScriptedDevice device;
///     device.Start([&] { answer = ShowMessageBox(...); });     // returns with the box waiting
///     EXPECT_TRUE(device.Shows(u"Delete?"));
///     device.TapText(u"Yes");
///     EXPECT_EQ(answer, IDYES);
///
/// The program runs on a thread of its own, but only during a call of this class: the two take turns, and
/// both count as the UI thread. Between calls the test may create windows and use the program's objects
/// freely; only what waits for input has to go through `Start`. A message loop is always running underneath.
///
/// Time passes only when the script says so, or when the program pauses (an animation, the double-tap wait).
class ScriptedDevice : public TestDevice {
public:
    using Condition = std::function<bool()>;

    explicit ScriptedDevice(Size screen = {480, 640});

    /// Closes the program first, if it is still inside something. Where that needs objects that were made
    /// after the device, call `Close` before they go (in a fixture: in `TearDown`).
    ~ScriptedDevice();

    /// Runs the action as the program, from wherever that waits, and settles: it returns when the action has
    /// ended or sits in a loop of its own.
    void Start(std::function<void()> action);

    /// Whether some action of `Start` has not returned yet.
    bool IsRunning() const;

    /// Closes the desktop window as a user would, and waits until every action has returned.
    void Close();

    /// Closes the program and starts the device again from what is on the disk, ready for another `Start`.
    void Restart();

    /// Runs the program until it has nothing left to do. Pauses pass at once; timers not yet due do not fire.
    void Settle();

    /// Runs the program for just that long, timers included, even if it ends in the middle of an animation.
    void Advance(platform::Milliseconds duration);

    /// Runs the program until a worker thread has brought the condition about. The device's time does not
    /// pass while it is idle. Fails the test after 30 real seconds.
    bool WaitUntil(const Condition& condition);
    bool WaitForText(std::u16string_view text);

    /// Makes the script's next step return early, as soon as the condition holds when the program looks at
    /// its queue: the way into a long operation that pumps but never waits.
    void InterruptWhen(Condition condition);

    // Whole gestures, in screen coordinates. Each settles.
    void Tap(Point at);
    void DoubleTap(Point at);
    /// Long enough for both a long press and a tap-and-hold.
    void Hold(Point at);
    void RightClick(Point at);
    /// Rests before it lifts, so that nothing is flung.
    void Drag(Point from, Point to);
    /// Quick, and lifted on the move.
    void Flick(Point from, Point to);
    /// Fails the test when the screen does not show the text.
    void TapText(std::u16string_view text);

    // The parts of a gesture. No time passes, and nothing settles.
    void Press(Point at);
    void MoveTo(Point to);
    void Release();

    /// Down and up, with a modifier (`VK_SHIFT`, `VK_CONTROL`) held if one is given. Both settle.
    void PressKey(platform::KeyCode key, platform::KeyCode modifier = 0);
    void Type(std::u16string_view text);

    void Resize(Size screen);
    /// Another desktop program comes to the front, or this one does again.
    void SetInForeground(bool in_foreground);
    /// The machine runs short of memory.
    void ReportLowMemory();

    // What the desktop window shows.
    Size GetScreenSize() const;
    Pixel565 PixelAt(Point at) const;
    ColorRef ColorAt(Point at) const { return From565(PixelAt(at)); }
    /// Row by row; with no rectangle, the whole screen.
    std::vector<Pixel565> GetPixels(std::optional<Rect> area = {}) const;
    /// In the format that the extension names.
    void SaveScreenshot(const std::filesystem::path& file) const;

    /// The texts whose pixels are on the screen, unchanged, from the top down. One that is covered or dimmed
    /// does not count; nor does one that was drawn into a picture and copied to another place.
    std::vector<ShownText> GetTexts() const;
    /// A text equal to `text`, else the first that contains it.
    std::optional<ShownText> FindText(std::u16string_view text) const;
    bool Shows(std::u16string_view text) const { return FindText(text).has_value(); }
    /// All texts, one a line, for a failure message.
    std::string DescribeTexts() const;

    /// What the program has asked of the desktop. The clipboard is read and set through the platform.
    struct Desktop {
        std::u16string title;
        int frames_shown = 0;
        int beeps = 0;
        int raises = 0;
        bool is_screen_saver_inhibited = false;
    };
    const Desktop& GetDesktop() const;

    /// For `SpeedUpWaits`.
    TestClock& GetClock();

private:
    struct Parts;

    void Stroke(Point from, Point to, int steps, platform::Milliseconds step_time);
    void Lift();

    std::unique_ptr<Parts> parts_;
};

} // namespace orvane::test
