/*
 * Runs the main window and the message loop on a scripted device and checks what is left on the
 * screen and in the window system. A program is started through the device, messages are posted to
 * it, and Settle lets them be handled before the results are read. The cases cover creation,
 * refusal and closing, the reaction to tilting and to losing the foreground, and the rhythm of
 * idle calls.
 */
#include "foundation/device/gsensor.h"
#include "foundation/device/screen_utils.h"
#include "platform/window/queue.h"
#include "platform/window/screen.h"
#include "skin/window/main_app.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::skin {
namespace {

using namespace platform;
using testing::ElementsAre;

TEST(Frame, BuildsTheMainScreenAndEndsTheProgramWhenItCloses)
{
    test::ScriptedDevice device;
    CSkinFactory skin;
    ASSERT_TRUE(skin.LoadSkinText(R"(<application><control name="MainWnd"><fill color="#0000FF"/></control>
                                     </application>)"));
    CSkinFrame frame;
    CControl root;
    // Stays -1 if Create fails or the loop has not returned, so the 0 expected at the end proves
    // an orderly exit.
    int exit_code = -1;
    device.Start([&] {
        CMainApp app(u"Test");
        if (frame.Create({.root = &root}))
            exit_code = app.RunWithWindow(frame.GetHandle());
    });
    EXPECT_EQ(GetActiveView(), &root);
    // The last pixel of the 480x640 screen, which shows that the fill reaches the far corner; the
    // same is checked after resizing.
    EXPECT_EQ(device.ColorAt({479, 639}), Rgb(0, 0, 255));
    EXPECT_EQ(FindWindow(u"GrpFrame"), frame.GetHandle());

    device.Resize({1000, 700});
    EXPECT_EQ(device.ColorAt({999, 699}), Rgb(0, 0, 255));

    root.PostCommand({IDCLOSE});
    device.Settle();
    EXPECT_EQ(exit_code, 0);
    EXPECT_FALSE(frame.GetHandle());
    EXPECT_EQ(GetActiveView(), nullptr);
}

TEST(Frame, ARefusedCreationLeavesNothingBehind)
{
    struct Refusing : CSkinFrame {
        bool OnCreate() override { return false; }
    };
    test::ScriptedDevice device;
    {
        Refusing frame;
        EXPECT_FALSE(frame.Create({}));
        EXPECT_FALSE(frame.GetHandle());
    }
    // The temporary frame is destroyed at the end of this statement, so the two checks below see
    // the state after a successful creation has been undone as well.
    EXPECT_TRUE(CSkinFrame().Create({}));
    EXPECT_EQ(GetCurrentCanvas(), nullptr);
    EXPECT_TRUE(GetChildWindows({}).empty());
}

TEST(Frame, TurnsTheDisplayAndHidesTheTaskbarOnlyWhileItIsInFront)
{
    test::SkinnedDevice device;
    device.ShowElements("");
    const auto tilt = [&](WParam orientation) {
        device.GetFrame().PostMessage(foundation::WM_GSENSOR_ORIENTATION, orientation);
        device.Settle();
        return foundation::GetDisplayRotation();
    };
    // A braced list is evaluated from left to right, so the tilts happen in this order. The last
    // one names no usable orientation and leaves the 90 of the tilt before it.
    EXPECT_THAT((std::vector{tilt(2), tilt(3), tilt(1), tilt(0), tilt(foundation::GSENSOR_OTHER)}),
                ElementsAre(0, 180, 270, 90, 90));
    EXPECT_EQ(GetActiveView()->GetRect(), (Rect{0, 0, 640, 480}));
    EXPECT_TRUE(IsTaskBarHidden());

    device.SetInForeground(false);
    // In front, orientation 1 gave 270. In the background the display is back at 0 and the tilt
    // has no effect.
    EXPECT_EQ(tilt(1), 0);
    EXPECT_FALSE(IsTaskBarHidden());
    device.SetInForeground(true);
    EXPECT_TRUE(IsTaskBarHidden());
}

TEST(MainApp, IdlesOnceAfterEveryMessageThatMatters)
{
    struct App : CMainApp {
        App() : CMainApp(u"Test") {}
        bool OnIdle(int count) override
        {
            counts.push_back(count);
            // Asks for one more call after count 0 and stops after count 1, so a round of idling
            // records 0, 1.
            return count < 1;
        }
        std::vector<int> counts;
    };
    // Declared before the device and therefore destroyed after it, because the started program
    // refers to it.
    App app;
    test::ScriptedDevice device;
    device.Start([&] { app.Run(); });
    for (const MessageId message : {WM_MOUSEMOVE, WM_MOUSEMOVE, WM_SYSTIMER, WM_USER}) {
        PostMessage({}, message);
        device.Settle();
    }
    // Three rounds for four messages: at least one message passes without idling.
    EXPECT_THAT(app.counts, ElementsAre(0, 1, 0, 1, 0, 1));
}

} // namespace
} // namespace orvane::skin
