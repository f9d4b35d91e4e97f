/*
 * Drives the resize dialog through a scripted device, choosing a preset in each mode and comparing
 * the options it leaves. For each case the dialog runs inside Start, the taps pick a mode and a
 * preset, and Resize ends it. Only then are the options compared, since the shown size is checked
 * while the dialog is still open.
 */
#include "platform/text/convert.h"
#include "platform/text/format.h"
#include "platform/window/messages.h"
#include "platform/window/queue.h"
#include "skin/controls/button.h"
#include "skin/controls/text_control.h"
#include "skin/window/skin_frame.h"
#include "skin/window/skin_window.h"
#include "tests/support/skin/skinned_device.h"
#include "viewer/tools/resize_dialog.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

using viewer::ResizeMode;
using viewer::ResizeOptions;

constexpr int IDC_PRESET = 1173;
constexpr int IDC_INFO_PANE = 1258;

TEST(ResizeDialog, APresetSetsTheSizeAndTheButtonsLabelButLeavesTheModeAlone)
{
    // The answer holds mode, width, height and percent. For 1600x1200 and a preset of 120x160 the
    // larger ratio, 160 / 1200, wins over 120 / 1600, which gives 213x160 at 13%. An empty mode
    // button means that no mode is tapped.
    struct Case {
        Size picture;
        std::u16string_view mode_button;
        std::u16string_view preset;
        ResizeOptions answer;
    };
    // The preset button stands only in the best fit pane; in the others its command comes some other way.
    const Case cases[] = {
        {{1600, 1200}, u"", u"480x800 (Portrait)", {1, 1066, 800, 66}},
        {{1600, 1200}, u"Size in pixels", u"800x480 (Landscape)", {2, 800, 600, 50}},
        {{1600, 1200}, u"Best fit predefined size", u"120x160 (for MMS)", {3, 213, 160, 13}},
        {{640, 480}, u"Best fit predefined size", u"960x1600 (Portrait)", {3, 640, 480, 100}},
        {{0, 0}, u"Size in pixels", u"120x160 (for MMS)", {2, 120, 160, 100}},
    };
    for (const auto& [picture, mode_button, preset, answer] : cases) {
        SCOPED_TRACE(platform::ToUtf8(preset));
        // A new device for each case, so no screen or choice carries over from the one before.
        SkinnedDevice device;
        device.UseDefaultSkin();
        // The crop flag is set beforehand to show that neither the preset nor the mode clears it.
        ResizeOptions options{.flags = ResizeOptions::kCropToBox};
        bool resized = false;
        device.Start([&] { resized = viewer::RunResizeDlg(skin::GetActiveView(), options, picture); });
        if (!mode_button.empty())
            device.TapText(mode_button);
        if (mode_button == u"Best fit predefined size") {
            device.TapControl(IDC_PRESET);
        } else {
            // Posting only queues the command, so the device has to settle before the list of
            // presets can be tapped.
            platform::PostMessage(device.GetFrame().GetHandle(), platform::WM_COMMAND, IDC_PRESET, 0);
            device.Settle();
        }
        device.TapText(preset);
        EXPECT_EQ(device.Get<skin::CButton>(IDC_PRESET).GetLabel()->GetText(), preset);
        if (picture.width > 0) {
            EXPECT_TRUE(device.Shows(platform::Format(u"%d x %d (%d%%)", answer.x, answer.y, answer.percent)))
                << device.DescribeTexts();
        } else {
            // Of a picture of no known size, no size is told.
            EXPECT_FALSE(device.Get(IDC_INFO_PANE).IsVisible());
            EXPECT_FALSE(device.Shows(u"New size:")) << device.DescribeTexts();
        }
        device.TapText(u"Resize");
        // Set by the callback after RunResizeDlg returns, so this also shows that the dialog has
        // closed.
        ASSERT_TRUE(resized);
        EXPECT_EQ(options.GetMode(), answer.GetMode());
        EXPECT_EQ(options.flags & ResizeOptions::kCropToBox, ResizeOptions::kCropToBox);
        EXPECT_EQ(options.x, answer.x);
        EXPECT_EQ(options.y, answer.y);
        EXPECT_EQ(options.percent, answer.percent);
    }
}

} // namespace
} // namespace orvane::test
