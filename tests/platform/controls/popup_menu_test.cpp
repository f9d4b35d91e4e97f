/*
 * Runs TrackPopupMenu through a scripted device: the menu starts in device.Start, taps and keys
 * drive it from outside, and the test then reads its answer. The answer is the id of the chosen
 * item, or 0 when the menu is dismissed. The screen must match the pixels saved beforehand, and
 * the owner must receive no WM_KILLFOCUS.
 */
#include "platform/controls/popup_menu.h"

#include "tests/support/platform/scripted_device.h"
#include "tests/support/platform/test_window.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

using namespace platform;

TEST(PopupMenu, AnswersTheChoiceAndLeavesTheScreenAndTheFocusAsTheyWere)
{
    ScriptedDevice device({240, 320});
    TestWindow frame(Rgb(0, 0, 255));
    device.Settle();
    const std::vector<Pixel565> before = device.GetPixels();
    const Menu menu = {{1, u"Undo", false}, {}, {2, u"Copy"}, {.text = u"More", .submenu = {{3, u"Deep"}}}};

    const auto tap = [&](std::vector<std::u16string> texts) {
        for (const std::u16string& text : texts)
            device.TapText(text);
    };
    const auto press = [&](std::vector<KeyCode> keys) {
        for (const KeyCode key : keys)
            device.PressKey(key);
    };
    const std::pair<std::function<void()>, int> cases[] = {
        {[&] {
             tap({u"Undo", u"Copy"});
         },
         2},
        {[&] {
             // Deep belongs to the submenu, so it can be tapped only once the tap on More has
             // opened it.
             tap({u"More", u"Deep"});
         },
         3},
        {[&] {
             device.Tap({5, 5});
         },
         0},
        {[&] {
             // One Down reaches Copy, since the disabled Undo and the empty item are passed over.
             press({VK_DOWN, VK_RETURN});
         },
         2},
        {[&] {
             press({VK_UP, VK_RIGHT, VK_LEFT, VK_ESCAPE});
         },
         0},
    };
    for (const auto& [choose, expected] : cases) {
        int choice = -1;
        device.Start([&] { choice = TrackPopupMenu(menu, {230, 310}, frame); });
        choose();
        EXPECT_EQ(choice, expected);
        EXPECT_TRUE(device.GetPixels() == before);
        EXPECT_TRUE(frame.Take(WM_KILLFOCUS).empty());
    }
}

TEST(PopupMenu, IgnoresTheReleaseOfThePressThatOpenedIt)
{
    ScriptedDevice device;
    const TestWindow frame(Rgb(0, 0, 255));
    // The finger goes down before the menu exists, so its release must not count as a choice or as
    // a tap outside.
    device.Press({60, 30});
    device.Start([&] { TrackPopupMenu({{1, u"Delete"}}, {0, 0}, frame); });
    device.Release();
    EXPECT_TRUE(device.IsRunning());
    device.Close();
    EXPECT_FALSE(device.IsRunning());
}

} // namespace
} // namespace orvane::test
