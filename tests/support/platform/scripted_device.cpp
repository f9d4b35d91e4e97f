/*
 * Turns the steps of a test script into events for a display in memory and lets the program run
 * after them. A step queues its events first and then hands over the turn, either with `Settle`,
 * until the program is idle, or with `Advance`, for a set time. Gestures are built from presses,
 * moves and pauses on the device's own clock. The queries read the shown bitmap, and the recorder
 * matches drawn texts against it.
 */
#include "tests/support/platform/scripted_device.h"

#include "platform/text/convert.h"
#include "platform/window/gesture.h"
#include "platform/window/metrics.h"
#include "tests/support/platform/process.h"
#include "tests/support/platform/scripted_display.h"
#include "tests/support/platform/text_recorder.h"

#include <gtest/gtest.h>

namespace orvane::test {

using namespace platform;
using Kind = DisplayEvent::Kind;

namespace {

constexpr Milliseconds kTapMs = 40;
// Past the tap-and-hold limit by 200 ms, so the hold is recognised before the stylus lifts.
constexpr Milliseconds kHoldMs = kTapAndHoldMs + 200;

} // namespace

// The display is built with the clock, so the clock has to be declared before it. The display is
// optional so that `Restart` can replace it while the clock and the recorder live on.
struct ScriptedDevice::Parts {
    explicit Parts(Size screen) : display(std::in_place, screen, clock) {}

    TestClock clock;
    TextRecorder texts;
    std::optional<ScriptedDisplay> display;
    Point stylus;
};

ScriptedDevice::ScriptedDevice(Size screen) : parts_(std::make_unique<Parts>(screen))
{
    Settle();
}

ScriptedDevice::~ScriptedDevice()
{
    if (parts_->display->IsInsideSomething())
        Close();
}

void ScriptedDevice::Start(std::function<void()> action)
{
    parts_->display->AddAction(std::move(action));
    Settle();
}

bool ScriptedDevice::IsRunning() const
{
    return parts_->display->HasActions();
}

void ScriptedDevice::Close()
{
    // Drops a condition left by the script, which could otherwise stop the closing half-way.
    InterruptWhen(nullptr);
    parts_->display->AddEvent({Kind::CloseRequested});
    Settle();
}

void ScriptedDevice::Restart()
{
    // Read first, since the display is gone by the time the size is needed, and `Resize` may have
    // changed it. The old display goes before the device restarts, and the new one comes after.
    const Size screen = GetScreenSize();
    Close();
    parts_->display.reset();
    TestDevice::Restart();
    parts_->display.emplace(screen, parts_->clock);
    Settle();
}

void ScriptedDevice::Settle()
{
    parts_->display->Run({});
}

void ScriptedDevice::Advance(Milliseconds duration)
{
    parts_->display->Run(duration);
}

bool ScriptedDevice::WaitUntil(const Condition& condition)
{
    constexpr Milliseconds kLookAgainMs = 5;
    // The limit is in real time, because the device's clock stands still while the program waits
    // for a worker thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (Settle(); !condition(); Settle()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "Waited in vain. The screen shows:\n" << DescribeTexts();
            return false;
        }
        parts_->display->WaitForWake(kLookAgainMs);
    }
    return true;
}

bool ScriptedDevice::WaitForText(std::u16string_view text)
{
    SCOPED_TRACE(ToUtf8(text));
    return WaitUntil([&] { return Shows(text); });
}

void ScriptedDevice::InterruptWhen(Condition condition)
{
    parts_->display->InterruptWhen(std::move(condition));
}

void ScriptedDevice::Press(Point at)
{
    // The position is kept, as `Release` and `Lift` take none and let go where the stylus was
    // last.
    parts_->display->AddEvent({Kind::StylusDown, parts_->stylus = at});
    Advance(0);
}

void ScriptedDevice::MoveTo(Point to)
{
    parts_->display->AddEvent({Kind::StylusMove, parts_->stylus = to});
    Advance(0);
}

void ScriptedDevice::Release()
{
    parts_->display->AddEvent({Kind::StylusUp, parts_->stylus});
    Advance(0);
}

void ScriptedDevice::Lift()
{
    // Unlike `Release`, this settles, so whatever the release starts, such as an animation, runs
    // to its end.
    parts_->display->AddEvent({Kind::StylusUp, parts_->stylus});
    Settle();
}

void ScriptedDevice::Tap(Point at)
{
    // A long operation that only pumps would run to its end between the press and the release.
    if (parts_->display->WasInterrupted()) {
        parts_->display->AddEvent({Kind::StylusDown, parts_->stylus = at});
    } else {
        Press(at);
        Advance(kTapMs);
    }
    Lift();
}

void ScriptedDevice::DoubleTap(Point at)
{
    Press(at);
    Advance(kTapMs);
    // `Release` and not `Lift`: settling here would let the double-tap wait pass, and the second
    // tap would count as a new one. The second press comes 80 ms after the first.
    Release();
    Advance(kTapMs);
    Tap(at);
}

void ScriptedDevice::Hold(Point at)
{
    Press(at);
    Advance(kHoldMs);
    Lift();
}

void ScriptedDevice::RightClick(Point at)
{
    // Sends the finished hold as one event, with no stylus press and no time passing.
    parts_->display->AddEvent({Kind::Hold, at});
    Settle();
}

void ScriptedDevice::Stroke(Point from, Point to, int steps, Milliseconds step_time)
{
    Press(from);
    for (int step = 1; step <= steps; ++step) {
        Advance(step_time);
        // Multiplying before dividing keeps the last step exactly on `to`. From x 100 to 125 in 10
        // steps, step 3 is at 100 + 75 / 10 = 107 and step 10 at 125; dividing first would end at
        // 120. The stylus stays down for the caller to lift.
        MoveTo({from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
    }
}

void ScriptedDevice::Drag(Point from, Point to)
{
    // Takes 200 ms to move, then rests, so the lift comes from a standstill.
    Stroke(from, to, 10, 20);
    Advance(kHoldMs);
    Lift();
}

void ScriptedDevice::Flick(Point from, Point to)
{
    // Takes 80 ms and lifts with no rest after the last move, so the speed is still there at the
    // release.
    Stroke(from, to, 8, 10);
    Lift();
}

void ScriptedDevice::TapText(std::u16string_view text)
{
    if (const auto shown = FindText(text))
        Tap(shown->rect.Center());
    else
        ADD_FAILURE() << "No \"" << ToUtf8(text) << "\" to tap. The screen shows:\n" << DescribeTexts();
}

void ScriptedDevice::PressKey(KeyCode key, KeyCode modifier)
{
    // All in one turn, so that `InterruptWhen` can stop what the key starts.
    for (const auto& [kind, code] : {std::pair{Kind::KeyDown, modifier}, std::pair{Kind::KeyDown, key},
                                     std::pair{Kind::KeyUp, key}, std::pair{Kind::KeyUp, modifier}})
        parts_->display->AddEvent({.kind = kind, .key = code});
    Settle();
}

void ScriptedDevice::Type(std::u16string_view text)
{
    parts_->display->AddEvent({.kind = Kind::Text, .text = std::u16string(text)});
    Settle();
}

void ScriptedDevice::Resize(Size screen)
{
    // The display changes before the event is queued, so the program already has the new size when
    // it handles it.
    parts_->display->Resize(screen);
    parts_->display->AddEvent({.kind = Kind::Resized, .size = screen});
    Settle();
}

void ScriptedDevice::SetInForeground(bool in_foreground)
{
    parts_->display->AddEvent({in_foreground ? Kind::Activated : Kind::Deactivated});
    Settle();
}

void ScriptedDevice::ReportLowMemory()
{
    parts_->display->AddEvent({Kind::LowMemory});
    Settle();
}

Size ScriptedDevice::GetScreenSize() const
{
    return platform::GetScreenSize();
}

Pixel565 ScriptedDevice::PixelAt(Point at) const
{
    const Bitmap& shown = parts_->display->GetShown();
    EXPECT_TRUE(shown.GetBounds().Contains(at)) << at.x << "," << at.y << " is off the screen";
    return To565(shown.GetPixel(at));
}

std::vector<Pixel565> ScriptedDevice::GetPixels(std::optional<Rect> area) const
{
    const Bitmap& shown = parts_->display->GetShown();
    // The area is clipped to the screen, so rows can be shorter than asked for: on a screen 480
    // wide, an area from 470 to 500 gives 10 pixels a row.
    const Rect part = area.value_or(shown.GetBounds()).Intersection(shown.GetBounds());
    std::vector<Pixel565> pixels;
    for (int y = part.top; y < part.bottom; ++y)
        pixels.insert(pixels.end(), shown.Row565(y) + part.left, shown.Row565(y) + part.right);
    return pixels;
}

void ScriptedDevice::SaveScreenshot(const std::filesystem::path& file) const
{
    const Size size = parts_->display->GetShown().GetSize();
    // A binary PPM: a text header, then red, green and blue as one byte each, 921,600 bytes for
    // 480 x 640. ImageMagick's `convert`, which must be on the PATH, reads it from its standard
    // input and picks the format by the file's extension.
    std::string picture = "P6 " + std::to_string(size.width) + " " + std::to_string(size.height) + " 255\n";
    for (const Pixel565 pixel : GetPixels()) {
        const ColorRef color = From565(pixel);
        for (const std::uint8_t level : {RedOf(color), GreenOf(color), BlueOf(color)})
            picture += static_cast<char>(level);
    }
    const ProcessResult result = RunProcess({"convert", "ppm:-", file}, {.input = picture});
    EXPECT_EQ(result.status, 0) << result.err;
}

std::vector<ShownText> ScriptedDevice::GetTexts() const
{
    return parts_->texts.FindShown(parts_->display->GetShown());
}

std::optional<ShownText> ScriptedDevice::FindText(std::u16string_view text) const
{
    std::optional<ShownText> found;
    for (const ShownText& shown : GetTexts()) {
        if (shown.text == text)
            return shown;
        // Only the first partial match is kept, while the search goes on for an equal one. With
        // `Delete all` above `Delete`, a search for `Delete` finds the lower text.
        if (!found && shown.text.find(text) != std::u16string::npos)
            found = shown;
    }
    return found;
}

std::string ScriptedDevice::DescribeTexts() const
{
    std::string description;
    for (const ShownText& shown : GetTexts())
        description += "  " + ToUtf8(shown.text) + (shown.is_cut ? " (cut)\n" : "\n");
    return description;
}

const ScriptedDevice::Desktop& ScriptedDevice::GetDesktop() const
{
    // After `Restart` this has to be asked for again, as a new display has taken the old one's
    // place.
    return parts_->display->GetDesktop();
}

TestClock& ScriptedDevice::GetClock()
{
    return parts_->clock;
}

} // namespace orvane::test
