/*
 * Chooses commands from the browser's menus and checks what they offer and what they do to the
 * entries, the notes and the place. The tests act through a Journey, which launches the program on
 * files made beforehand, and read the result from the screen or from the browser's own items. What
 * must outlast the program is checked after a Relaunch(), and whatever was taken from the browser
 * before that has to be fetched anew.
 */
#include "platform/system/registry.h"
#include "platform/text/convert.h"
#include "tests/support/browser/viewer_journey.h"

#include <gmock/gmock.h>

namespace orvane::test {
namespace {

using namespace browser;
using testing::ElementsAre;
using Rows = std::vector<std::u16string>;

// Expects a menu to be open, reads its rows and closes it with Escape, so the next menu can be
// opened straight away. The rows are read first, since they are gone with the menu. Each shown
// text is checked on the way for having been cut.
Rows TakeMenuRows(Journey& orvane)
{
    Rows rows = orvane.GetMenuRows();
    for (const ShownText& text : orvane.GetTexts())
        EXPECT_FALSE(text.is_cut) << platform::ToUtf8(text.text);
    orvane.PressKey(platform::VK_ESCAPE);
    return rows;
}

TEST(BrowserCommands, MenusOfferWhatSuitsThePlaceAndTheEntry)
{
    // A small screen, on which a menu text that is too long would be cut and so noticed by
    // TakeMenuRows().
    Journey orvane({240, 240});
    for (const auto* path :
         {u"\\My Documents\\a.jpg", u"\\My Documents\\b.png", u"\\My Documents\\Trip\\c.jpg"})
        orvane.AddPhoto(path);
    orvane.Launch(u"\\My Documents");
    // An empty path just opens the menu; a path that ends at a submenu leaves that one open to be
    // read.
    const auto main_menu = [&](Journey::Texts path = {}) {
        orvane.ChooseFromMainMenu(path);
        return TakeMenuRows(orvane);
    };
    const auto menu_of = [&](std::u16string_view name, Journey::Texts path = {}) {
        orvane.ChooseFromEntryMenu(name, path);
        return TakeMenuRows(orvane);
    };

    EXPECT_EQ(main_menu(), (Rows{u"Add to Favorites", u"Create Album", u"Slide Show", u"Sort", u"Options"}));
    EXPECT_EQ(menu_of(u"a"),
              (Rows{u"Send To", u"Upload To", u"File", u"Save", u"Edit", u"Locate on Map", u"Properties"}));
    EXPECT_EQ(menu_of(u"a", {u"Edit"}), (Rows{u"Edit Notes", u"Add GPS Position", u"Reset Item", u"Back"}));
    // The PNG lacks the GPS row that the JPEG has.
    EXPECT_EQ(menu_of(u"b", {u"Edit"}), (Rows{u"Edit Notes", u"Reset Item", u"Back"}));
    EXPECT_EQ(menu_of(u"Trip"),
              (Rows{u"Upload To", u"File", u"Add to Favorites", u"Properties", u"Reset Item"}));

    orvane.TapTab(CMD_HOME);
    EXPECT_EQ(main_menu(), (Rows{u"Settings", u"Delete Cache Files"}));
    EXPECT_EQ(menu_of(u"Favorites"), (Rows{u"Properties", u"Reset Item"}));
    orvane.OpenEntry(u"My Documents");
    // The same folder, reached through its entry on Home and not by its path, no longer offers
    // itself as a favorite.
    EXPECT_EQ(main_menu(), (Rows{u"Create Album", u"Slide Show", u"Sort", u"Options"}));
    EXPECT_EQ(main_menu({u"Options"}), (Rows{u"Settings", u"Back"}));

    orvane.ChooseFromMainMenu({u"Create Album"});
    EXPECT_TRUE(orvane.Shows(u"Not implemented yet"));
}

TEST(BrowserCommands, ActionsSwapsTheBarsAndWorksOnTheCheckedEntries)
{
    Journey orvane;
    for (const auto* path : {u"\\Photos\\a.jpg", u"\\Photos\\b.jpg", u"\\Photos\\Trip\\c.jpg"})
        orvane.AddPhoto(path);
    orvane.Launch(u"\\Photos");
    orvane.CheckEntries({});
    orvane.TapControl(CMD_ACTION);
    orvane.HoldEntry(u"a");
    // One beep is for Action with nothing checked, the other for holding an entry while the boxes
    // are shown.
    EXPECT_EQ(orvane.GetDesktop().beeps, 2);
    orvane.TapText(u"Close");

    // The second tap on "a" takes its tick away again, which leaves Trip and b. The folder comes
    // first in the list, so their indices are 0 and 2.
    orvane.CheckEntries({u"Trip", u"a", u"b", u"a"});
    EXPECT_THAT(orvane.GetBrowser().CollectSelection(), ElementsAre(0, 2));
    EXPECT_FALSE(orvane.Shows(u"Menu"));
    orvane.TapControl(CMD_ACTION);
    EXPECT_THAT(orvane.GetMenuRows(), ElementsAre(u"Send To", u"Upload To", u"Copy to Folder",
                                                  u"Move to Folder", u"Rename", u"Delete"));
    orvane.Choose({u"Rename"});
    EXPECT_TRUE(orvane.Shows(u"Not implemented yet"));
    orvane.TapText(u"OK");
    EXPECT_TRUE(orvane.Shows(u"Menu"));
    // With the bars swapped back, a tap opens the entry again and no longer ticks it.
    orvane.OpenEntry(u"Trip");
    EXPECT_EQ(orvane.GetPlace(), u"\\Photos\\Trip");
}

TEST(BrowserCommands, NotesOutliveARestartUntilAResetIsConfirmed)
{
    Journey orvane;
    orvane.AddPhoto(u"\\Photos\\a.jpg", kRed);
    orvane.AddPhoto(u"\\Photos\\b.jpg", kGreen);
    orvane.Launch(u"\\Photos");
    for (catalog::CItem* item : orvane.GetBrowser().GetItems().GetEntries()) {
        item->SetTextNote(u"note");
        item->SetRotation(90);
    }
    // The items are fetched from the browser after the restart, so the notes come from what was
    // written to disk and not from memory.
    const auto notes_after_restart = [&] {
        orvane.Relaunch(u"\\Photos");
        const catalog::CItemList& items = orvane.GetBrowser().GetItems();
        return Rows{items.GetItem(0)->GetTextNote(), items.GetItem(1)->GetTextNote()};
    };

    orvane.ChooseFromEntryMenu(u"a", {u"Edit", u"Reset Item"});
    orvane.TapText(u"No");
    // A No keeps the notes, but not the turn.
    EXPECT_TRUE(orvane.GetBrowser().GetItems().GetItem(0)->GetViewState().rotation ==
                catalog::ViewState::kUnsetRotation);
    EXPECT_EQ(orvane.GetBrowser().GetItems().GetItem(0)->GetTextNote(), u"note");
    orvane.ChooseFromEntryMenu(u"b", {u"Edit", u"Reset Item"});
    orvane.TapText(u"Yes");
    EXPECT_TRUE(IsNear(orvane.GetThumbnailColor(u"b"), kGreen));
    EXPECT_EQ(notes_after_restart(), (Rows{u"note", u""}));

    // The order matters: No has to leave the note of "a" in place for Yes to delete it. Each round
    // ends with a restart in the folder, hence the way to Home, whose menu has the command.
    for (const auto& [answer, note] : {std::pair{u"No", u"note"}, {u"Yes", u""}}) {
        orvane.TapTab(CMD_HOME);
        orvane.ChooseFromMainMenu({u"Delete Cache Files"});
        orvane.TapText(answer);
        EXPECT_EQ(notes_after_restart(), (Rows{note, u""}));
    }
}

TEST(BrowserCommands, ASlideShowOfFoldersAloneBeeps)
{
    Journey orvane;
    orvane.AddPhoto(u"\\Photos\\Trip\\a.jpg");
    orvane.AddPhoto(u"\\Photos\\Home\\b.jpg");
    orvane.Launch(u"\\Photos");
    orvane.ChooseFromMainMenu({u"Slide Show"});
    // The folder lists only subfolders, so there is no picture to begin with; the command beeps
    // and opens no viewer.
    EXPECT_EQ(orvane.GetDesktop().beeps, 1);
    EXPECT_FALSE(orvane.GetBrowser().IsViewerShown());
}

TEST(BrowserCommands, TheCameraIsOfferedOnlyWithAProgramAndShowsWhatItTook)
{
    Journey orvane;
    orvane.AddPhoto(u"\\Temp\\scene.jpg", kYellow);
    orvane.MakeFolder(u"\\DCIM");
    orvane.Launch();
    // FindText() also matches part of a text. Without a camera program it meets a longer one, such
    // as "Camera Roll", and no tile called just "Camera".
    EXPECT_NE(orvane.FindText(u"Camera").value().text, u"Camera");

    const auto take_photo_with = [&](const std::string& program) {
        platform::RegistrySetString(platform::RegRoot::LocalMachine, platform::kProgramsKey, u"Camera",
                                    platform::FromUtf8(program));
        orvane.Relaunch();
        orvane.TapTab(CMD_CAMERA);
    };
    // One program fails and the other succeeds without leaving a picture; neither may lead away
    // from Home.
    for (const auto* failing : {"false", "true"}) {
        take_photo_with(failing);
        EXPECT_EQ(orvane.GetPlace(), u"Home");
    }
    // The command names only the source for cp, so the copy works because the program is given the
    // path of the new photo as a further argument.
    take_photo_with("cp " + orvane.DesktopPath(u"\\Temp\\scene.jpg").string());
    EXPECT_EQ(orvane.GetPlace(), u"\\DCIM");
    EXPECT_THAT(orvane.GetEntries(), ElementsAre(orvane.GetSelectedEntry()));
    EXPECT_EQ(orvane.ReadFile(u"\\DCIM\\" + orvane.GetSelectedEntry() + u".jpg"),
              orvane.ReadFile(u"\\Temp\\scene.jpg"));
}

TEST(BrowserCommands, NewsOfAnItemThatIsGoneChangesNothing)
{
    ViewerJourney orvane;
    orvane.AddPhoto(u"\\Photos\\Trip\\a.jpg");
    orvane.Launch(u"\\Photos");
    const catalog::ItemId folder = orvane.GetBrowser().GetItems().GetItem(0)->GetId();
    orvane.OpenEntry(u"Trip");
    const auto expect_unchanged = [&] {
        // Whatever is still waiting to be drawn must be done before the frames are counted, or it
        // would look like an answer to the commands.
        orvane.Settle();
        const int frames = orvane.GetDesktop().frames_shown;
        for (const int command : {CMD_FOLDER_THUMB_READY, CMD_ITEM_LOADED})
            orvane.GetBrowser().PostCommand({.id = command, .data = ToParam(folder)});
        orvane.Settle();
        EXPECT_EQ(orvane.GetDesktop().frames_shown, frames);
    };
    expect_unchanged();

    // The viewer, while its own picture is still being decoded, must not take the news for the end of that.
    orvane.OpenEntry(u"a");
    ASSERT_EQ(orvane.GetShownPicture(), u"a.jpg");
    // Puts the viewer back into the middle of decoding. Taking the posted news for its own would
    // end that state and show a new frame.
    orvane.GetViewer().SetProgress(40);
    expect_unchanged();
}

} // namespace
} // namespace orvane::test
