// Every row of every menu leads somewhere, and back.

#include "platform/text/convert.h"
#include "skin/menu/popup_menu.h"
#include "skin/window/skin_window.h"
#include "tests/support/browser/viewer_journey.h"

#include <gmock/gmock.h>

namespace orvane::test {
namespace {

using namespace browser;

/// The rows to tap from the top of a menu down to one command.
using MenuPath = std::vector<std::u16string>;

/// What a user can tell of a menu when it is open: its rows and their checks, at every level.
std::u16string DescribeMenu(const skin::CMenuItemList& list)
{
    std::u16string text;
    for (const skin::MenuItem& item : list) {
        text += item.text + (item.flags.Has(skin::MIF_CHECKED) ? u"*" : u"") + u"\n";
        if (item.submenu)
            text += u"(" + DescribeMenu(*item.submenu) + u")";
    }
    return text;
}

void CollectCommands(const skin::CMenuItemList& list, MenuPath& path, std::vector<MenuPath>& commands)
{
    for (const skin::MenuItem& item : list) {
        if (item.flags.HasAny(skin::MIF_HEADER | skin::MIF_BACK))
            continue;
        path.push_back(item.text);
        if (item.submenu)
            CollectCommands(*item.submenu, path, commands);
        else
            commands.push_back(path);
        path.pop_back();
    }
}

bool IsChecked(const skin::CMenuItemList& list, std::span<const std::u16string> path)
{
    for (const skin::MenuItem& item : list) {
        if (item.text != path.front() || item.flags.Has(skin::MIF_HEADER))
            continue;
        if (path.size() == 1)
            return item.flags.Has(skin::MIF_CHECKED);
        return item.submenu && IsChecked(*item.submenu, path.subspan(1));
    }
    return false;
}

std::string Describe(const MenuPath& path)
{
    std::string text;
    for (const std::u16string& row : path)
        text += (text.empty() ? "" : " > ") + platform::ToUtf8(row);
    return text;
}

class MenuWalk {
public:
    MenuWalk(ViewerJourney& orvane, std::function<void()> open_menu)
        : orvane_(orvane), open_menu_(std::move(open_menu))
    {
    }

    /// Brings back the screen on which the menu opens, where a command leaves another one as it should.
    MenuWalk& Prepare(std::function<void()> prepare)
    {
        prepare_ = std::move(prepare);
        return *this;
    }

    /// A command whose effect the test checks itself.
    MenuWalk& Quiet(std::u16string_view row)
    {
        quiet_.emplace_back(row);
        return *this;
    }

    /// A command that takes away what the menu is for, chosen after all others.
    MenuWalk& Last(std::u16string_view row)
    {
        last_ = row;
        return *this;
    }

    /// Chooses each command in turn, from a fresh menu each time, and fails for every one that changes
    /// nothing that the user can see: no dialog, no message, no beep, no other pixel, no other check in the
    /// menu.
    void ChooseEach()
    {
        base_ = skin::GetActiveView();
        std::vector<MenuPath> commands;
        MenuPath path;
        CollectCommands(OpenMenu().GetItems(), path, commands);
        orvane_.PressKey(platform::VK_ESCAPE);
        ASSERT_FALSE(commands.empty());
        std::ranges::stable_partition(commands,
                                      [&](const MenuPath& command) { return command.back() != last_; });

        for (const MenuPath& command : commands) {
            prepare_();
            const auto pixels = orvane_.GetPixels();
            const int beeps = orvane_.GetDesktop().beeps;
            const skin::CMenuItemList& menu = OpenMenu().GetItems();
            const std::u16string menu_before = DescribeMenu(menu);
            // Choosing what is chosen already changes nothing.
            const bool was_checked = IsChecked(menu, command);
            for (const std::u16string& row : command)
                orvane_.Choose({row});
            orvane_.Settle();
            const bool shows_more = skin::GetActiveView() != base_;
            GoBack();
            ASSERT_EQ(skin::GetActiveView(), base_) << Describe(command) << " has no way back";
            prepare_();
            const bool is_seen =
                shows_more || orvane_.GetDesktop().beeps != beeps || orvane_.GetPixels() != pixels;
            if (command.back() == last_) {
                EXPECT_TRUE(is_seen) << Describe(command) << " does nothing";
                continue;
            }
            const std::u16string menu_after = DescribeMenu(OpenMenu().GetItems());
            orvane_.PressKey(platform::VK_ESCAPE);
            const bool is_quiet = std::ranges::find(quiet_, command.back()) != quiet_.end();
            EXPECT_TRUE(is_seen || menu_after != menu_before || was_checked || is_quiet)
                << Describe(command) << " does nothing";
        }
    }

private:
    skin::CPopupMenu& OpenMenu()
    {
        open_menu_();
        auto* const menu = dynamic_cast<skin::CPopupMenu*>(skin::GetActiveView());
        if (!menu)
            throw std::runtime_error("no menu opened");
        for (const skin::MenuItem& item : menu->GetItems())
            EXPECT_FALSE(item.text.empty()) << "a row of id " << item.id << " has no text";
        return *menu;
    }

    /// As a user would: Escape closes a dialog or a message, Back leaves the viewer, a slide show is paused
    /// and closed.
    void GoBack()
    {
        for (int step = 0; step < 6 && skin::GetActiveView() != base_; ++step) {
            const viewer::CPictureWnd* const viewer = orvane_.GetBrowser().GetPictureWindow();
            if (!viewer || skin::GetActiveView() != viewer) {
                orvane_.PressKey(platform::VK_ESCAPE);
                continue;
            }
            if (!orvane_.ShowsPane(viewer::IDC_PANE_TOOLS))
                orvane_.Tap(orvane_.GetMiddle());
            if (orvane_.ShowsPane(viewer::IDC_PANE_SLIDESHOW)) {
                orvane_.TapShown(viewer::IDC_SLIDE_CLOSE);
            } else {
                orvane_.ShowTools();
                orvane_.TapShown(viewer::IDC_BACK);
            }
            orvane_.WaitForLoader();
        }
        orvane_.Settle();
    }

    ViewerJourney& orvane_;
    std::function<void()> open_menu_;
    std::function<void()> prepare_ = [] {};
    std::vector<std::u16string> quiet_;
    std::u16string last_;
    skin::CControl* base_ = nullptr;
};

TEST(EveryCommand, EachMenuRowLeadsSomewhereAndBack)
{
    ViewerJourney orvane;
    // Sorted by name or by date, the list is in another order.
    orvane.AddPhoto(u"\\My Documents\\z.jpg", kBlue);
    for (const auto* path :
         {u"\\My Documents\\a.jpg", u"\\My Documents\\b.png", u"\\My Documents\\Trip\\c.jpg"})
        orvane.AddPhoto(path);
    orvane.Launch(u"\\My Documents");

    MenuWalk(orvane, [&] { orvane.TapTab(CMD_MENU); }).Quiet(u"Add to Favorites").ChooseEach();
    MenuWalk(orvane, [&] { orvane.HoldEntry(u"a"); }).ChooseEach();
    MenuWalk(orvane, [&] { orvane.HoldEntry(u"Trip"); }).Quiet(u"Add to Favorites").ChooseEach();
    const auto check_an_entry = [&] {
        // A command of the actions bar ends its check-box mode.
        if (!orvane.GetBrowser().FindById(IDC_ACTIONSBAR)->IsVisible())
            orvane.CheckEntries({});
        if (orvane.GetBrowser().CollectSelection().empty())
            orvane.Tap(orvane.GetEntryRect(u"a").Center());
    };
    MenuWalk(orvane,
             [&] {
                 check_an_entry();
                 orvane.TapControl(CMD_ACTION);
             })
        .Prepare(check_an_entry)
        .ChooseEach();
    if (orvane.GetBrowser().FindById(IDC_ACTIONSBAR)->IsVisible())
        orvane.TapControl(CMD_ACTIONS_CLOSE);

    orvane.ChooseFromEntryMenu(u"a", {u"Properties"});
    MenuWalk(orvane, [&] { orvane.TapText(u"Menu"); }).ChooseEach();
    orvane.PressKey(platform::VK_ESCAPE);

    orvane.OpenEntry(u"a");
    for (const int button : {viewer::CMD_MENU, viewer::CMD_SEND_TO}) {
        MenuWalk(orvane, [&] {
            orvane.ShowTools();
            orvane.TapShown(button);
        }).ChooseEach();
    }
    orvane.ShowTools();
    orvane.TapShown(viewer::CMD_SLIDESHOW);
    orvane.Tap(orvane.GetMiddle());
    MenuWalk(orvane, [&] { orvane.TapShown(viewer::IDC_SLIDE_OPTIONS); }).ChooseEach();
    orvane.TapShown(viewer::IDC_SLIDE_CLOSE);
    orvane.ShowTools();
    orvane.TapShown(viewer::IDC_BACK);

    orvane.TapTab(CMD_HOME);
    MenuWalk(orvane, [&] { orvane.TapTab(CMD_MENU); }).ChooseEach();
    MenuWalk(orvane, [&] { orvane.HoldEntry(u"My Documents"); }).ChooseEach();

    // Add to Favorites shows nothing at once: the place and the folder are then among the favourites.
    orvane.OpenEntry(u"Favorites");
    EXPECT_THAT(orvane.GetEntries(), testing::UnorderedElementsAre(u"My Documents", u"Trip"));
    MenuWalk(orvane, [&] { orvane.HoldEntry(u"Trip"); }).Last(u"Delete Favorite").ChooseEach();
    EXPECT_THAT(orvane.GetEntries(), testing::ElementsAre(u"My Documents"));
}

} // namespace
} // namespace orvane::test
