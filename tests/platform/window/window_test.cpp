/*
 * Checks windows on a simulated screen by reading pixels and recorded messages: clipping,
 * repainting, where input and focus go, destruction, and changes of the screen. The fixture lays a
 * red child at 100 to 200 on a blue frame that takes the whole screen, so the colour of a pixel
 * tells which window drew it last. Drawing through GetDC or UpdateWindow shows at once, while the
 * effects of moving, destroying or resizing are read after the queue has settled or the device
 * call has returned.
 */
#include "platform/window/window.h"

#include "platform/graphics/drawing.h"
#include "platform/graphics/text.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/screen.h"
#include "tests/support/platform/scripted_device.h"
#include "tests/support/platform/test_window.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

using namespace platform;

constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kGreen = Rgb(0, 255, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);

struct Windows : testing::Test {
    Windows() { device.Settle(); }

    ScriptedDevice device;
    TestWindow frame{kBlue};
    TestWindow child{kRed, Rect{100, 100, 200, 200}, frame};
};

TEST_F(Windows, NeverDrawOverWhatIsAboveAndRepaintWhatIsUncovered)
{
    const TestWindow popup(kGreen, Rect{150, 150, 300, 300});
    device.Settle();
    for (const WindowHandle window : {WindowHandle(child), WindowHandle(frame)}) {
        WindowDC dc = GetDC(window);
        // The rectangle is far larger than either window, so only clipping keeps the paint inside.
        // The popup covers the child from 150 on, so 160 must stay green.
        FillRect(dc, {-999, -999, 999, 999}, CreateSolidBrush(window == frame ? kBlue : kRed));
    }
    EXPECT_EQ(device.ColorAt({99, 99}), kBlue);
    EXPECT_EQ(device.ColorAt({100, 100}), kRed);
    EXPECT_EQ(device.ColorAt({160, 160}), kGreen);

    DestroyWindow(popup);
    // Uncovers two places at once: 100 belonged to the child and 250 to the popup, and the frame
    // must repaint both. The child now covers 160.
    MoveWindow(child, {140, 140, 180, 180});
    device.Settle();
    EXPECT_EQ(device.ColorAt({100, 100}), kBlue);
    EXPECT_EQ(device.ColorAt({160, 160}), kRed);
    EXPECT_EQ(device.ColorAt({250, 250}), kBlue);
}

TEST_F(Windows, PaintOnlyWhatIsStillInvalid)
{
    Rect painted;
    frame.SetHandler([&](const Message& message) -> std::optional<LResult> {
        if (message.message != WM_PAINT)
            return {};
        PaintDC dc = BeginPaint(frame);
        painted = dc.GetPaintRect();
        FillRect(dc, GetClientRect(frame), CreateSolidBrush(kGreen));
        return 0;
    });
    InvalidateRect(frame, Rect{10, 10, 20, 20});
    InvalidateRect(frame, Rect{300, 300, 400, 400});
    // Contains the second invalid rectangle completely, so only 10 to 20 is left to paint.
    ValidateRect(frame, Rect{250, 250, 450, 450});
    UpdateWindow(frame);
    EXPECT_EQ(painted, (Rect{10, 10, 20, 20}));
    EXPECT_EQ(device.ColorAt({19, 19}), kGreen);
    // The handler fills the whole client area, but painting is clipped to the invalid part, whose
    // right and bottom edges are exclusive.
    EXPECT_EQ(device.ColorAt({20, 20}), kBlue);
}

TEST_F(Windows, AStrokeStaysWithTheWindowThatWasPressed)
{
    // The press must win over a capture set earlier on another window.
    SetCapture(frame);
    device.Drag({110, 120}, {10, 20});
    const std::vector<Message> stroke = child.Take(WM_MOUSEFIRST, WM_MOUSELAST);
    ASSERT_GT(stroke.size(), 2U);
    EXPECT_EQ(PointFrom(stroke.front().lparam), (Point{10, 20}));
    // Positions are relative to the child at 100, 100, even outside it: the end of the drag at 10,
    // 20 becomes -90, -80, so coordinates have to be read as signed.
    EXPECT_EQ(PointFrom(stroke.back().lparam), (Point{-90, -80}));
    EXPECT_TRUE(frame.Take(WM_MOUSEFIRST, WM_MOUSELAST).empty());
}

TEST_F(Windows, ADialogTakesTheInputAndGivesTheFocusBack)
{
    SetFocus(child);
    TestWindow dialog(kGreen, Rect{300, 300, 400, 400});
    EnableWindow(frame, false);
    // Lands on the child, whose parent is disabled, so neither window may get it.
    device.Tap({110, 110});
    device.Type(u"a");
    EXPECT_TRUE(child.Take(WM_KEYFIRST, WM_MOUSELAST).empty());
    EXPECT_EQ(dialog.Take(WM_CHAR).size(), 1U);

    // Enabled before the dialog goes, so that the focus has a usable window to return to.
    EnableWindow(frame, true);
    DestroyWindow(dialog);
    EXPECT_EQ(GetFocus(), child);
    ShowWindow(child, SW_HIDE);
    EXPECT_EQ(GetFocus(), frame);
}

TEST_F(Windows, CanBeDestroyedFromTheirOwnMessages)
{
    SetTimer(child, 1, 10);
    PostMessage(child, WM_USER);
    PostMessage(child, WM_USER);
    // Takes any message, so those sent during the destruction enter it again, and the second call
    // meets a child that went with its parent. The other posted message and the timer must be
    // dropped.
    child.SetHandler([&](const Message&) -> std::optional<LResult> {
        DestroyWindow(frame);
        DestroyWindow(child);
        return 0;
    });
    device.Advance(100);
    EXPECT_EQ(child.Take(WM_USER).size(), 1U);
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(GetFocus());
}

TEST_F(Windows, FollowTheScreenWhenItIsResizedOrTurnedAndTheBorderUnitStays)
{
    device.Resize({700, 300});
    EXPECT_EQ(SizeFrom(frame.Take(WM_SIZE).at(0).lparam), (Size{700, 300}));
    EXPECT_EQ(device.ColorAt({699, 299}), kBlue);

    ASSERT_TRUE(ChangeDisplaySettingsEx(DMDO_90));
    // Two turns without settling between them: only the last counts, and 700 by 300 becomes 300 by
    // 700.
    ASSERT_TRUE(ChangeDisplaySettingsEx(DMDO_270));
    device.Settle();
    EXPECT_EQ(GetWindowRect(frame), (Rect{0, 0, 300, 700}));
    EXPECT_EQ(device.ColorAt({299, 699}), kBlue);
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 2);
}

TEST_F(Windows, AreToldWhenAnotherProgramComesToTheFront)
{
    device.SetInForeground(false);
    EXPECT_EQ(frame.Take(WM_ACTIVATE).at(0).wparam, WA_INACTIVE);
    EXPECT_FALSE(GetForegroundWindow());
    device.SetInForeground(true);
    EXPECT_EQ(GetForegroundWindow(), frame);
}

TEST_F(Windows, TheScriptReadsOnlyTheTextsThatAreStillToBeSeen)
{
    const auto write = [&](std::u16string_view text, const Rect& rect) {
        WindowDC dc = GetDC(frame);
        DrawText(dc, text, rect, DT_SINGLELINE | DT_END_ELLIPSIS);
    };
    write(u"Picture 1 of 20", {0, 0, 400, 40});
    write(u"Picture 2 of 20", {0, 0, 400, 40});
    write(u"Covered", {0, 300, 400, 340});
    write(u"Much too long to fit", {0, 400, 90, 440});
    // Covers the rows 290 to 350, and with them the whole third text. The second text has replaced
    // the first in the same rectangle, so two of the four remain.
    const TestWindow cover(kGreen, Rect{0, 290, 480, 350});
    device.Settle();
    EXPECT_EQ(device.DescribeTexts(), "  Picture 2 of 20\n  Much too long to fit (cut)\n");
}

} // namespace
} // namespace orvane::test
