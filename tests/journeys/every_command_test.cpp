// Every menu row, button, bar tab and settings row that a user can reach leads somewhere, and back.

#include "catalog/settings/camera_folders.h"
#include "foundation/settings/language.h"
#include "platform/text/convert.h"
#include "skin/controls/button.h"
#include "skin/controls/tab_control.h"
#include "skin/list/list_view.h"
#include "skin/menu/popup_menu.h"
#include "skin/settings/settings_dialog.h"
#include "skin/window/skin_window.h"
#include "tests/support/browser/viewer_journey.h"
#include "viewer/notes/notes_commands.h"
#include "viewer/tools/clip_picture_dialog.h"

#include <gmock/gmock.h>
#include <typeindex>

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

void ExpectTexts(const skin::CMenuItemList& list)
{
    for (const skin::MenuItem& item : list) {
        EXPECT_FALSE(item.text.empty()) << "a row of id " << item.id << " has no text";
        if (item.submenu)
            ExpectTexts(*item.submenu);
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

/// As a user would: Escape closes a dialog or a message, Back leaves the viewer, a slide show is paused and
/// closed. Left for the browser, the viewer is not opened again.
void GoBack(ViewerJourney& orvane, const skin::CControl* base)
{
    for (int step = 0; step < 6 && skin::GetActiveView() != base; ++step) {
        const viewer::CPictureWnd* const viewer = orvane.GetBrowser().GetPictureWindow();
        if (orvane.IsBrowserShown())
            break;
        if (!viewer || skin::GetActiveView() != viewer) {
            orvane.PressKey(platform::VK_ESCAPE);
            continue;
        }
        if (!orvane.ShowsPane(viewer::IDC_PANE_TOOLS))
            orvane.Tap(orvane.GetMiddle());
        if (orvane.ShowsPane(viewer::IDC_PANE_SLIDESHOW)) {
            orvane.TapShown(viewer::IDC_SLIDE_CLOSE);
        } else {
            orvane.ShowTools();
            orvane.TapShown(viewer::IDC_BACK);
        }
        orvane.WaitForLoader();
    }
    orvane.Settle();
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
            GoBack(orvane_, base_);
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
        ExpectTexts(menu->GetItems());
        return *menu;
    }

    ViewerJourney& orvane_;
    std::function<void()> open_menu_;
    std::function<void()> prepare_ = [] {};
    std::vector<std::u16string> quiet_;
    std::u16string last_;
    skin::CControl* base_ = nullptr;
};

TEST(EveryCommand, EachMenuRowOfTheOtherPlacesLeadsSomewhereAndBack)
{
    ViewerJourney orvane;
    orvane.WriteFile(
        u"\\My Documents\\Trip\\Holiday.tab",
        MakeAlbumFile(101, {{.name = u"sea.jpg", .embedded = MakeImageFile({200, 150}, kBlue)},
                            {.name = u"sun.jpg", .embedded = MakeImageFile({200, 150}, kYellow)}}));
    orvane.AddPhoto(u"\\My Documents\\Trip\\c.jpg");
    catalog::CRecentList::Favorites().Add(u"\\My Documents\\Trip");
    catalog::SaveCameraFolder(u"\\My Documents\\Trip", 0);
    orvane.Launch();

    orvane.OpenEntry(u"Camera Roll");
    ASSERT_THAT(orvane.GetEntries(), testing::Contains(u"c"));
    MenuWalk(orvane, [&] { orvane.TapTab(CMD_MENU); }).ChooseEach();
    orvane.TapTab(CMD_HOME);
    orvane.OpenEntry(u"My Albums");
    MenuWalk(orvane, [&] { orvane.TapTab(CMD_MENU); }).ChooseEach();
    MenuWalk(orvane, [&] { orvane.HoldEntry(u"Holiday"); }).Quiet(u"Add to Favorites").ChooseEach();
    orvane.OpenEntry(u"Holiday");
    MenuWalk(orvane, [&] { orvane.TapTab(CMD_MENU); }).ChooseEach();
    MenuWalk(orvane, [&] { orvane.HoldEntry(u"sea"); }).ChooseEach();

    orvane.TapTab(CMD_HOME);
    orvane.OpenEntry(u"Favorites");
    orvane.OpenEntry(u"Trip");
    MenuWalk(orvane, [&] { orvane.TapTab(CMD_MENU); }).ChooseEach();

    // A folder picked with Browse, alone and with its subfolders.
    for (const ViewerJourney::Texts taps :
         {ViewerJourney::Texts{u"My Documents"},
          ViewerJourney::Texts{u"View Images in Subfolders", u"My Documents"}}) {
        orvane.TapTab(CMD_HOME);
        orvane.TapTab(CMD_BROWSE);
        for (const std::u16string_view tap : taps)
            orvane.TapText(tap);
        orvane.WaitForLoader();
        ASSERT_EQ(orvane.GetPlace(), u"\\My Documents");
        MenuWalk(orvane, [&] { orvane.TapTab(CMD_MENU); }).Quiet(u"Add to Favorites").ChooseEach();
    }
}

/// A button, or one tab of a bar, where a tap reaches it.
struct Target {
    int id;
    std::string name;
    Point at;
};

/// Whether the rows of a list count: those of a settings list lead somewhere, those of information do not.
enum class Rows : bool { No, Yes };

void CollectTargets(skin::CControl& root, skin::CControl& control, Rows rows, std::vector<Target>& targets)
{
    if (!control.IsVisible())
        return;
    const auto add = [&](std::string name, Point at) {
        for (const skin::CControl* hit = root.HitTest(at); hit; hit = hit->GetParent()) {
            if (hit == &control) {
                targets.push_back({control.GetId(), std::move(name), at});
                return;
            }
        }
    };
    const std::string id = std::to_string(control.GetId());
    if (const auto* bar = dynamic_cast<const skin::CTabCtrl*>(&control)) {
        const auto* style = dynamic_cast<const skin::CTabStyle*>(bar->GetStyle());
        for (const skin::TabItem& tab : bar->GetTabs()) {
            EXPECT_TRUE(!style || !style->ShowsText() || !foundation::LoadResString(tab.command).empty())
                << "tab " << tab.command << " has no text";
            add("tab " + std::to_string(tab.command) + " of bar " + id, tab.rect.Center());
        }
    } else if (dynamic_cast<const skin::CButton*>(&control)) {
        add("button " + id, control.GetRect().Center());
    } else if (const auto* list = dynamic_cast<const skin::CListView*>(&control); list && rows == Rows::Yes) {
        for (int row = 0; row < list->GetItemCount(); ++row) {
            const std::optional<Rect> rect = list->GetItemRect(row);
            if (rect && list->GetRect().Contains(*rect))
                add("row " + std::to_string(row) + " of list " + id, rect->Center());
        }
    }
    for (const auto& child : control.GetChildren())
        CollectTargets(root, *child, rows, targets);
}

/// Taps every button and tab of a screen in turn, and fails for every one that changes nothing that the user
/// can see. The screen is brought back before each, and before it is looked at again: a dialog that a button
/// closes is opened anew.
void TapEach(ViewerJourney& orvane, const std::function<void()>& prepare, std::span<const int> skipped = {},
             Rows rows = Rows::No)
{
    prepare();
    const std::type_index screen = typeid(*skin::GetActiveView());
    std::vector<Target> targets;
    CollectTargets(*skin::GetActiveView(), *skin::GetActiveView(), rows, targets);
    ASSERT_FALSE(targets.empty());
    for (const Target& target : targets) {
        if (std::ranges::find(skipped, target.id) != skipped.end())
            continue;
        prepare();
        skin::CControl* const base = skin::GetActiveView();
        ASSERT_EQ(std::type_index(typeid(*base)), screen)
            << "before " << target.name << typeid(*base).name() << screen.name();
        const auto pixels = orvane.GetPixels();
        const int beeps = orvane.GetDesktop().beeps;
        // Pressing a mode that is on already changes nothing.
        const auto* const button = dynamic_cast<const skin::CButton*>(base->FindById(target.id));
        const bool was_checked = button && button->IsChecked();
        orvane.Tap(target.at);
        orvane.Settle();
        const bool shows_more = skin::GetActiveView() != base;
        GoBack(orvane, base);
        ASSERT_TRUE(skin::GetActiveView() == base || orvane.IsBrowserShown())
            << target.name << " has no way back";
        EXPECT_TRUE(shows_more || orvane.GetDesktop().beeps != beeps || orvane.GetPixels() != pixels ||
                    was_checked)
            << target.name << " does nothing";
    }
}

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
    // The right button is tap-and-hold.
    MenuWalk(orvane, [&] { orvane.RightClick(orvane.GetEntryRect(u"a").Center()); }).ChooseEach();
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

namespace orvane::test {
namespace {

/// The photos and the steps to the screens whose buttons are tapped.
class EveryButton : public testing::Test {
protected:
    void SetUp() override
    {
        orvane_.AddPhoto(u"\\My Documents\\z.jpg", kBlue);
        orvane_.AddPhoto(u"\\My Documents\\a.jpg");
        orvane_.AddPhoto(u"\\My Documents\\Trip\\c.jpg", kGreen);
        orvane_.Launch();
    }

    void GoHome()
    {
        if (orvane_.GetBrowser().FindById(IDC_ACTIONSBAR)->IsVisible())
            orvane_.TapControl(CMD_ACTIONS_CLOSE);
        if (orvane_.GetPlace() != u"Home")
            orvane_.TapTab(CMD_HOME);
    }

    void GoToMyDocuments()
    {
        GoHome();
        orvane_.OpenEntry(u"My Documents");
    }

    void ShowViewerTools()
    {
        if (!orvane_.GetBrowser().IsViewerShown()) {
            GoToMyDocuments();
            orvane_.OpenEntry(u"a");
        }
        // A tap brings the tools, or pauses a slide show that Play has started.
        orvane_.ShowTools();
        if (orvane_.ShowsPane(viewer::IDC_PANE_SLIDESHOW))
            orvane_.TapShown(viewer::IDC_SLIDE_CLOSE);
    }

    void OpenEditPane(int pane)
    {
        if (orvane_.GetBrowser().IsViewerShown() && orvane_.ShowsPane(pane))
            return;
        for (const int other : kEditPanes) {
            if (orvane_.GetBrowser().IsViewerShown() && orvane_.ShowsPane(other))
                orvane_.TapBarTab(viewer::IDC_EDIT_DONE);
        }
        ShowViewerTools();
        orvane_.TapBarTab(pane);
    }

    void PauseSlideShow()
    {
        if (!orvane_.GetBrowser().IsViewerShown())
            ShowViewerTools();
        // A tap pauses a slide show that runs, or else brings the tools.
        if (!orvane_.ShowsPane(viewer::IDC_PANE_SLIDESHOW) && !orvane_.ShowsPane(viewer::IDC_PANE_TOOLS))
            orvane_.Tap(orvane_.GetMiddle());
        if (!orvane_.ShowsPane(viewer::IDC_PANE_SLIDESHOW)) {
            orvane_.TapShown(viewer::CMD_SLIDESHOW);
            orvane_.Tap(orvane_.GetMiddle());
        }
    }

    /// Opens the dialog anew from the list whenever another screen is shown, and a page of settings goes back
    /// to the first.
    std::function<void()> Dialog(std::function<void()> open)
    {
        auto type = std::make_shared<std::optional<std::type_index>>();
        return [this, open, type] {
            if (!*type || std::type_index(typeid(*skin::GetActiveView())) != **type) {
                GoBack(orvane_, &orvane_.GetBrowser());
                GoToMyDocuments();
                open();
                *type = typeid(*skin::GetActiveView());
            }
            for (int page = 0; page < 3; ++page) {
                const skin::CControl* const bar = FindControl(skin::IDC_BACKBAR);
                if (!bar || !bar->IsVisible())
                    break;
                orvane_.TapControl(skin::CMD_BACK);
            }
        };
    }

    static constexpr int kEditPanes[] = {viewer::IDC_EDIT_CONTRAST, viewer::IDC_EDIT_DRAWING,
                                         viewer::IDC_EDIT_NOTES};

    ViewerJourney orvane_;
};

TEST_F(EveryButton, OfTheBarsAndTheViewerLeadsSomewhereAndBack)
{
    // The title bar's icon is only a picture, and Close ends the program.
    constexpr int kTitleBar[] = {IDC_ICON, CMD_CLOSE};
    TapEach(
        orvane_, [&] { GoHome(); }, kTitleBar);
    TapEach(
        orvane_, [&] { GoToMyDocuments(); }, kTitleBar);
    TapEach(orvane_, [&] { ShowViewerTools(); });
    for (const int pane : kEditPanes)
        TapEach(orvane_, [&] { OpenEditPane(pane); });
    TapEach(orvane_, [&] { PauseSlideShow(); });
}

TEST_F(EveryButton, OfTheDialogsLeadsSomewhereAndBack)
{
    const auto from_entry_menu = [&](ViewerJourney::Texts rows) {
        return Dialog([this, rows = std::vector<std::u16string_view>(rows)] {
            orvane_.HoldEntry(u"a");
            for (const std::u16string_view row : rows)
                orvane_.Choose({row});
        });
    };
    TapEach(orvane_, from_entry_menu({u"Properties"}));
    TapEach(orvane_, from_entry_menu({u"File", u"Copy to Folder"}));
    TapEach(orvane_, from_entry_menu({u"Send To", u"IrDA"}));
    // A quarter turn of a picture of one colour under the clip frame shows nothing.
    constexpr int kClipTurns[] = {viewer::IDC_CLIP_LEFT, viewer::IDC_CLIP_RIGHT};
    TapEach(orvane_, from_entry_menu({u"Save", u"Set to Contact"}), kClipTurns);
    const auto options = Dialog([&] { orvane_.ChooseFromMainMenu({u"Options", u"Settings"}); });
    TapEach(orvane_, options, {}, Rows::Yes);
    options();
    const int pages = orvane_.Get<skin::CListView>(skin::IDC_LIST).GetItemCount();
    for (int page = 0; page < pages; ++page) {
        TapEach(
            orvane_,
            [&] {
                options();
                orvane_.Tap(orvane_.Get<skin::CListView>(skin::IDC_LIST).GetItemRect(page)->Center());
            },
            {}, Rows::Yes);
    }
    TapEach(orvane_, Dialog([&] {
                OpenEditPane(viewer::IDC_EDIT_DRAWING);
                orvane_.TapBarTab(viewer::CMD_NOTES_TEXT, viewer::IDC_DRAWING_MENUBAR);
            }));
    TapEach(orvane_, Dialog([&] {
                orvane_.OpenEntry(u"a");
                orvane_.ShowTools();
                orvane_.TapShown(viewer::CMD_MENU);
                orvane_.Choose({u"Resize Image"});
            }));
}

} // namespace
} // namespace orvane::test
