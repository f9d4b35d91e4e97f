/*
 * Checks how a CWndBase object takes over a window, which messages it lets through and how it
 * updates a menu, and how CMenuObject draws a caption. The recording window's own procedure notes
 * what reaches it in passed_on, so a message that the Subclass object handles is missing there.
 * That list is shared by the tests and emptied whenever such a window is made.
 */
#include "shell/native/wnd_base.h"

#include "platform/graphics/bitmap.h"
#include "platform/window/queue.h"
#include "shell/native/menu_object.h"
#include "shell/string_ids.h"
#include "tests/support/platform/scripted_device.h"

#include <gmock/gmock.h>

namespace orvane::shell {
namespace {

using namespace platform;

constexpr int kHandled = 100;

class Subclass final : public CWndBase {
public:
    LResult create_answer = 0;
    int final_messages = 0;
    std::vector<int> queried;

private:
    LResult OnCreate(const CreateStruct*) override { return create_answer; }
    void OnFinalMessage() override { ++final_messages; }
    bool OnCommand(WParam wparam, LParam) override { return wparam == kHandled; }

    Flags<MenuItemChange> QueryMenuItem(int command, std::size_t&, CMenuObject&) override
    {
        queried.push_back(command);
        // Items 1 and 2 are removed, item 3 is grayed and checked, and the others stay as they
        // are.
        if (command <= 2)
            return MenuItemChange::Remove;
        return command == 3 ? Flags{MenuItemChange::Gray, MenuItemChange::Check} : Flags<MenuItemChange>{};
    }
};

/// What has reached the windows' own procedure.
std::vector<MessageId> passed_on;

WindowHandle CreateRecordingWindow()
{
    RegisterClass({u"Recording", [](WindowHandle, MessageId message, WParam, LParam) -> LResult {
                       passed_on.push_back(message);
                       return 0;
                   }});
    const WindowHandle window = CreateWindowEx({.class_name = u"Recording"});
    // Whatever arrived while the window was being created is not part of a test.
    passed_on.clear();
    return window;
}

struct SubclassedWindow : testing::Test {
    test::ScriptedDevice device;
    // Members are built in this order and destroyed in reverse, so the device is there before the
    // window, and the object goes while the device still stands.
    WindowHandle window = CreateRecordingWindow();
    Subclass object;
};

TEST_F(SubclassedWindow, PassesOnWhatItDoesNotHandleUntilEitherGoes)
{
    EXPECT_FALSE(object.SubclassWindow({}));
    ASSERT_TRUE(object.SubclassWindow(window));
    EXPECT_EQ(SendMessage(window, WM_COMMAND, kHandled), 1);
    SendMessage(window, WM_COMMAND, kHandled + 1);
    DestroyWindow(window);
    // The handled command is missing here; the one command in the list is kHandled + 1.
    EXPECT_THAT(passed_on, testing::ElementsAre(WM_COMMAND, WM_DESTROY));
    EXPECT_EQ(object.final_messages, 1);
    EXPECT_FALSE(object.GetHandle());

    const WindowHandle survivor = CreateRecordingWindow();
    // The temporary object dies at the end of this line while the window lives on, so even
    // kHandled must now reach the window's own procedure.
    Subclass().SubclassWindow(survivor);
    SendMessage(survivor, WM_COMMAND, kHandled);
    EXPECT_THAT(passed_on, testing::ElementsAre(WM_COMMAND));
}

TEST_F(SubclassedWindow, IsDestroyedWhenTheObjectRefusesIt)
{
    // An answer of -1 from OnCreate refuses the window, which is then destroyed and not just
    // released.
    object.create_answer = -1;
    EXPECT_FALSE(object.SubclassWindow(window));
    EXPECT_FALSE(IsWindow(window) || object.GetHandle());
}

TEST_F(SubclassedWindow, UpdatesTheFirstItemsOfAMenuAndItsSubmenus)
{
    // Four entries and the 70 below make 74. Items 1 and 2 are removed, which leaves 72, with the
    // separator first and the submenu at index 1.
    Menu menu{{.id = 1}, {.id = 2}, {}, {.submenu = {{.id = 3}}}};
    for (int id = 10; id < 80; ++id)
        menu.push_back({.id = id, .enabled = false});
    object.SubclassWindow(window);
    SendMessage(window, WM_INITMENUPOPUP, ToLParam(&menu));

    ASSERT_EQ(menu.size(), 72u);
    EXPECT_TRUE(!menu[1].submenu[0].enabled && menu[1].submenu[0].checked);
    EXPECT_FALSE(menu[2].enabled);
    EXPECT_EQ(object.queried.size(), 3u + 61u);
    // After 1, 2 and 3 come 61 queries, for the ids 10 to 70. The last is menu[62], so the nine
    // items behind it are never asked about.
    EXPECT_EQ(object.queried.back(), menu[62].id);
}

TEST(MenuObject, DrawsOnlyItsOwnCaption)
{
    const test::ScriptedDevice device;
    CMenuObject caption(std::make_unique<Menu>(), IDS_RECYCLE_BIN);
    const auto bitmap = CreateCompatibleBitmap({200, 36});
    DeviceContext dc(*bitmap);
    OwnerDrawMenuItem item{.dc = &dc, .rect = bitmap->GetBounds()};
    // The item does not carry the caption object in its data yet, so the message is not for it and
    // is left unhandled.
    EXPECT_FALSE(caption.OnOwnerDraw(WM_DRAWITEM, ToLParam(&item)));

    item.item_data = &caption;
    EXPECT_TRUE(caption.OnOwnerDraw(WM_MEASUREITEM, ToLParam(&item)));
    EXPECT_EQ(item.height, 36);
    EXPECT_TRUE(caption.OnOwnerDraw(WM_DRAWITEM, ToLParam(&item)));
    EXPECT_EQ(BlueOf(GetCaptionColor()), 254);
    EXPECT_EQ(bitmap->Row565(0)[0], To565(GetCaptionColor()));
}

} // namespace
} // namespace orvane::shell
