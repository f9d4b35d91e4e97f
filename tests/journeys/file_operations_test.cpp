/*
 * Drives the whole program through its own menus and prompts to copy, move and delete pictures,
 * then compares the files on disk with what the browser lists. PictureFolder lays out the files
 * and keeps the bytes of its three pictures, so that a test can tell a picture that arrived whole
 * from a file that merely has its name. CaseTwins adds two pictures whose names differ only in
 * case, and StaleTwin removes one of them behind the program's back. A test first arranges files,
 * then launches, then picks a command and answers its prompts; files changed after the launch
 * stand for changes made by another program.
 */
#include "platform/base/scope_guard.h"
#include "platform/files/file_hook.h"
#include "platform/files/file_system.h"
#include "platform/text/convert.h"
#include "platform/text/format.h"
#include "shell/dialogs/progress_dialog.h"
#include "shell/dialogs/prompt_dialog.h"
#include "shell/string_ids.h"
#include "tests/support/browser/viewer_journey.h"
#include "tests/support/paths.h"
#include "viewer/command_ids.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <map>

namespace orvane::test {
namespace {

using namespace browser;
using platform::ToUtf8;
using testing::ElementsAre;
using Names = std::vector<std::u16string>;

/// A folder of three pictures, and a card to take them to.
class PictureFolder : public ViewerJourney {
public:
    // Runs before any launch, so a test can still add or overwrite files before the program lists
    // the folder.
    PictureFolder()
    {
        // The card is a second place to copy to, while Keep lies beside Roll. Moves are tried to
        // both.
        AddCard(u"Card");
        MakeFolder(u"\\Keep");
        // Every picture gets a colour of its own, so that a sampled pixel tells which one a
        // prompt, a viewer or a stack is showing.
        for (const auto& [name, color] : {std::pair{u"a", kRed}, {u"b", kGreen}, {u"c", kBlue}}) {
            AddPhoto(PathOf(u"\\Roll", name), color);
            // Read back from the disk at once: these bytes are what FindOriginals later compares
            // with.
            originals_[name] = ReadFile(PathOf(u"\\Roll", name));
        }
    }

    // Takes the name without its extension: "\Roll" and "a" give "\Roll\a.jpg".
    static std::u16string PathOf(std::u16string_view folder, std::u16string_view name)
    {
        return platform::Format(u"%s\\%s.jpg", folder, name);
    }

    /// Which of the three lie in the folder, byte for byte.
    std::u16string FindOriginals(std::u16string_view folder) const
    {
        // The map is ordered by name, so the letters come out in alphabetical order: a and c give
        // "ac", whatever order they were copied in. A file with the right name but other bytes,
        // such as "old", adds no letter.
        std::u16string found;
        for (const auto& [name, content] : originals_) {
            if (Exists(PathOf(folder, name)) && ReadFile(PathOf(folder, name)) == content)
                found += name;
        }
        return found;
    }

    // Starts the program in Roll, ticks all three pictures and picks the command. It returns with
    // the first prompt or the choice of a folder still open, which the test has to answer.
    void RunOnAll(std::u16string_view command)
    {
        Launch(u"\\Roll");
        CheckEntries({u"a", u"b", u"c"});
        ChooseFromActionsMenu({command});
    }

    // Taps the buttons in order, one for each question expected. The list must match the questions
    // exactly: a question left open keeps the browser from showing, and the check below catches
    // it.
    void Answer(const Names& buttons)
    {
        for (const std::u16string& button : buttons) {
            // The question above it has the same text.
            if (button == u"Overwrite")
                TapControl(shell::IDS_OVERWRITE);
            else
                TapText(button);
        }
        // ASSERT leaves only this method, not the test that called it, so the checks after the
        // call still run. Waiting for the loader lets the list settle before it is read.
        ASSERT_TRUE(IsBrowserShown()) << DescribeTexts();
        WaitForLoader();
    }

    // Joins the names and sorts the letters, which makes the result independent of the sort order
    // on screen and comparable with FindOriginals. It suits names of one letter only: a longer
    // name would have its letters mixed in with the others.
    std::u16string GetListed()
    {
        std::u16string listed;
        for (const std::u16string& entry : GetEntries())
            listed += entry;
        std::ranges::sort(listed);
        return listed;
    }

    // Samples the middle of the picture inside one of the prompt's file fields. Call it while the
    // prompt is open, before the answer is tapped.
    ColorRef GetPromptThumbnail(int field)
    {
        return ColorAt(Get(field).FindByType("Icon", skin::SkinElementType::ImgCtrl)->GetRect().Center());
    }

private:
    // Keyed by the name without extension. Filled only in the constructor, so a file that a test
    // writes over, such as a large b.jpg, no longer counts as an original.
    std::map<std::u16string, std::string> originals_;
};

// One way through the prompts: the buttons to tap and what must come of them. Delete, Skip, Delete
// over a, b and c acts on "ac".
struct Answers {
    Names buttons;
    /// The pictures that the command then acts on.
    std::u16string done;

    // What the command must leave alone: with done as "ac" the rest is "b".
    std::u16string GetRest() const
    {
        std::u16string rest = u"abc";
        std::erase_if(rest, [this](char16_t name) { return done.find(name) != done.npos; });
        return rest;
    }
};

// The question comes once for each picture until an answer settles all that remain.
TEST(FileOperations, DeleteFollowsEachAnswer)
{
    // The pictures are asked about in the order a, b, c. With Skip and then Delete All, a stays
    // and the second answer covers both b and c, so "bc" goes after two taps. Cancel and Skip All
    // both leave b and c here.
    const Answers cases[] = {
        {{u"Delete", u"Skip", u"Delete"}, u"ac"},
        {{u"Skip", u"Delete All"}, u"bc"},
        {{u"Delete", u"Skip All"}, u"a"},
        {{u"Delete", u"Cancel"}, u"a"},
    };
    for (const Answers& answers : cases) {
        // The last button differs in every case, so it is enough to name the case that failed.
        SCOPED_TRACE(ToUtf8(answers.buttons.back()));
        // A new folder and a new run for each case, since the one before has deleted pictures.
        PictureFolder orvane;
        orvane.RunOnAll(u"Delete");
        EXPECT_TRUE(orvane.Shows(u"a.jpg")) << orvane.DescribeTexts();
        // The first question is about a, the red one.
        EXPECT_TRUE(IsNear(orvane.GetPromptThumbnail(shell::IDC_FIRST_FILE), kRed));
        orvane.Answer(answers.buttons);
        EXPECT_EQ(orvane.FindOriginals(u"\\Roll"), answers.GetRest());
        // The list must agree with the disk without being opened again.
        EXPECT_EQ(orvane.GetListed(), answers.GetRest());
    }
}

// Every picture meets an older file of its name in the target, so each one raises the overwrite
// question unless an earlier answer has settled it.
TEST(FileOperations, CopyAndMoveFollowEachAnswerWithinAVolumeAndAcross)
{
    const Answers cases[] = {
        {{u"Overwrite", u"Skip", u"Overwrite"}, u"ac"},
        {{u"Skip", u"Overw. All"}, u"bc"},
        {{u"Overwrite", u"Skip All"}, u"a"},
        {{u"Overwrite", u"Cancel"}, u"a"},
    };
    // Copying is tried to the card only, moving both to the card and to a folder on the same
    // volume as Roll.
    const std::pair<std::u16string, std::u16string> commands[] = {
        {u"Copy to Folder", u"Card"}, {u"Move to Folder", u"Card"}, {u"Move to Folder", u"Keep"}};
    for (const auto& [command, target] : commands) {
        for (const Answers& answers : cases) {
            SCOPED_TRACE(ToUtf8(command + u" " + target + u" " + answers.buttons.back()));
            PictureFolder orvane;
            const std::u16string folder = u"\\" + target;
            // The text "old" can't be mistaken for a picture's bytes, so it shows afterwards which
            // files were replaced.
            for (const auto* name : {u"a", u"b", u"c"})
                orvane.WriteFile(PictureFolder::PathOf(folder, name), "old");
            orvane.RunOnAll(command);
            orvane.TapText(target);
            orvane.Answer(answers.buttons);

            // A copy leaves all three in Roll; a move takes away only those that were overwritten
            // in the target. For Skip and Overw. All that leaves "a".
            const std::u16string left = command == u"Copy to Folder" ? u"abc" : answers.GetRest();
            EXPECT_EQ(orvane.FindOriginals(folder), answers.done);
            EXPECT_EQ(orvane.FindOriginals(u"\\Roll"), left);
            EXPECT_EQ(orvane.GetListed(), left);
            // Three names and no more: neither a skipped file nor a half-made copy under another
            // name may change the listing.
            EXPECT_THAT(orvane.List(folder), ElementsAre("a.jpg", "b.jpg", "c.jpg"));
            // A skipped file must keep its old content. The letter is passed as a view of length
            // one, because PathOf takes a string view and not a character.
            for (const char16_t& name : answers.GetRest())
                EXPECT_EQ(orvane.ReadFile(PictureFolder::PathOf(folder, {&name, 1})), "old");
        }
    }
}

TEST(FileOperations, TheOverwritePromptShowsBothPicturesAndWarnsOfAReadOnlyOne)
{
    PictureFolder orvane;
    // Yellow, unlike the green b in Roll, so that the two pictures in the prompt can be told apart
    // and FindOriginals finds b in Keep only once it has been replaced.
    orvane.AddPhoto(u"\\Keep\\b.jpg", kYellow);
    platform::SetFileAttributes(u"\\Keep\\b.jpg", platform::FileAttribute::ReadOnly);
    orvane.Launch(u"\\Roll");
    orvane.ChooseFromEntryMenu(u"b", {u"File", u"Copy to Folder"});
    orvane.TapText(u"Keep");
    EXPECT_TRUE(orvane.Shows(u"File is READ-ONLY!")) << orvane.DescribeTexts();
    // The first field is the file already in the target, the second the one about to replace it.
    EXPECT_TRUE(IsNear(orvane.GetPromptThumbnail(shell::IDC_FIRST_FILE), kYellow));
    EXPECT_TRUE(IsNear(orvane.GetPromptThumbnail(shell::IDC_SECOND_FILE), kGreen));
    // One answer is enough even for a read-only file: no second question may follow.
    orvane.Answer({u"Overwrite"});
    EXPECT_EQ(orvane.FindOriginals(u"\\Keep"), u"b");
    // A copy leaves the entry in the list, so the selection stays on it.
    EXPECT_EQ(orvane.GetSelectedEntry(), u"b");
}

TEST(FileOperations, AFolderGoesWithItsContentsAndTheNextEntryIsSelected)
{
    PictureFolder orvane;
    // Two levels deep, so that the copy and the deletion both have to go down into subfolders.
    orvane.AddPhoto(u"\\Roll\\Trip\\Day 1\\d.jpg");
    orvane.Launch(u"\\Roll");
    orvane.ChooseFromEntryMenu(u"Trip", {u"File", u"Move to Folder"});
    // Cancels the choice of a folder. Trip has to be still there for the copy that follows.
    orvane.Answer({u"Cancel"});
    orvane.ChooseFromEntryMenu(u"Trip", {u"File", u"Copy to Folder"});
    orvane.Answer({u"Card"});
    EXPECT_EQ(orvane.ReadFile(u"\\Card\\Trip\\Day 1\\d.jpg"), orvane.ReadFile(u"\\Roll\\Trip\\Day 1\\d.jpg"));

    orvane.ChooseFromEntryMenu(u"Trip", {u"File", u"Delete"});
    // A folder with contents gets a warning of its own in the prompt.
    EXPECT_TRUE(orvane.Shows(u"Folder is not empty.")) << orvane.DescribeTexts();
    orvane.Answer({u"Delete"});
    EXPECT_FALSE(orvane.Exists(u"\\Roll\\Trip"));
    EXPECT_EQ(orvane.GetListed(), u"abc");
    // The selection passes from the deleted folder to the entry that came after it, not to
    // nothing.
    EXPECT_EQ(orvane.GetSelectedEntry(), u"a");
}

// The failure comes at b, the second of three: a has moved by then, and the answer decides about c
// alone.
TEST(FileOperations, AfterAnErrorTheUserDecidesWhetherToGoOn)
{
    for (const Answers& answers : {Answers{{u"Yes"}, u"ac"}, Answers{{u"No"}, u"a"}}) {
        PictureFolder orvane;
        // A folder with the picture's name stands in the way, so b can't be moved there.
        orvane.MakeFolder(u"\\Card\\b.jpg");
        orvane.RunOnAll(u"Move to Folder");
        orvane.TapText(u"Card");
        EXPECT_TRUE(orvane.Shows(u"'b.jpg'")) << orvane.DescribeTexts();
        orvane.Answer(answers.buttons);
        // With Yes only b stays in Roll; with No both b and c do. In neither case may b be lost.
        EXPECT_EQ(orvane.FindOriginals(u"\\Roll"), answers.GetRest());
        EXPECT_EQ(orvane.GetListed(), answers.GetRest());
        EXPECT_EQ(orvane.Exists(u"\\Card\\c.jpg"), answers.done == u"ac");
    }
}

// The interruption comes while b is being written, after a has moved completely. Then the user
// either cancels or closes the program.
TEST(FileOperations, AMoveThatIsCancelledOrClosedInMidFileLosesNothing)
{
    // 3 MiB, so that copying it takes long enough to be caught in the middle.
    const std::string large(3 << 20, 'x');
    for (const bool closes : {false, true}) {
        PictureFolder orvane;
        orvane.WriteFile(u"\\Roll\\b.jpg", large);
        orvane.RunOnAll(u"Move to Folder");
        // Nothing of b shows on the card until its copy is whole: only its writes tell that it is under way.
        std::atomic<int> writes_to_card = 0;
        // Only counts the writes to the card and answers every call with Success.
        platform::SetFileCallHook([&](platform::FileCall call, std::u16string_view path) {
            if (call == platform::FileCall::Write && path.starts_with(u"\\Card\\"))
                ++writes_to_card;
            return ErrorCode::Success;
        });
        // The hook refers to the counter above, so it has to be taken out before that goes. Being
        // declared later, the guard is destroyed first, also when an ASSERT leaves the test early.
        const ScopeGuard unhook([] { platform::SetFileCallHook({}); });
        // Minus one means that a is still on its way; from then on it holds the number of writes
        // that a took.
        int writes_of_a = -1;
        // A move removes its source last, so once a has gone from Roll its writes are complete. If
        // a took 2 writes, the count is kept as 2 and the condition holds from the third on, which
        // can only belong to b.
        orvane.InterruptWhen([&] {
            if (writes_of_a < 0 && !orvane.Exists(u"\\Roll\\a.jpg"))
                writes_of_a = writes_to_card;
            return writes_of_a >= 0 && writes_to_card > writes_of_a;
        });
        // Picking the target starts the move. The tap comes back with the move still under way, as
        // the progress dialog checked next shows.
        orvane.TapText(u"Card");
        ASSERT_NE(FindControl(shell::IDC_PROGRESS_CANCEL), nullptr) << orvane.DescribeTexts();
        if (closes) {
            orvane.Close();
        } else {
            orvane.TapControl(shell::IDC_PROGRESS_CANCEL);
            EXPECT_EQ(orvane.GetListed(), u"bc");
            // The keyboard must work on the list again once the dialog has gone.
            EXPECT_EQ(orvane.GetBrowser().GetFocusedChild(), &orvane.GetBrowser().GetListView());
        }
        // Nothing of b may be left on the card, under its own name or another.
        EXPECT_THAT(orvane.List(u"\\Card"), ElementsAre("a.jpg"));
        EXPECT_EQ(orvane.FindOriginals(u"\\Card"), u"a");
        // Compared inside EXPECT_TRUE, so that a failure does not print megabytes of text.
        EXPECT_TRUE(orvane.ReadFile(u"\\Roll\\b.jpg") == large);
    }
}

// An album lists pictures embedded in a single file. They can be copied out, but deleting one is
// refused and the album must stay the same to the byte.
TEST(FileOperations, PicturesAreCopiedOutOfAnAlbumWhichStaysAsItIs)
{
    Journey orvane;
    const FileBytes red = MakeImageFile({64, 48}, kRed);
    const FileBytes green = MakeImageFile({80, 60}, kGreen);
    // The second name carries a path. The list shows only its last part, and the copy must land in
    // the chosen folder as green.jpg, not in a Temp folder beside it.
    const FileBytes album = MakeAlbumFile(101, {{.name = u"red.jpg", .embedded = red},
                                                {.name = u"..\\Temp\\green.jpg", .embedded = green},
                                                {.name = u"stays.jpg", .embedded = red}});
    orvane.WriteFile(u"\\Roll\\Holiday.tab", album);
    orvane.MakeFolder(u"\\Keep");
    orvane.Launch(u"\\Roll");
    orvane.OpenEntry(u"Holiday");
    // The third picture is left unticked, to show that only the ticked ones are copied.
    orvane.CheckEntries({u"red", u"green"});
    orvane.ChooseFromActionsMenu({u"Copy to Folder"});
    orvane.TapText(u"Keep");
    EXPECT_THAT(orvane.List(u"\\Keep"), ElementsAre("green.jpg", "red.jpg"));
    EXPECT_EQ(orvane.ReadBytes(u"\\Keep\\red.jpg"), red);
    EXPECT_EQ(orvane.ReadBytes(u"\\Keep\\green.jpg"), green);
    // The ticks are cleared once the command has been carried out.
    for (const catalog::CItem* item : orvane.GetBrowser().GetItems().GetEntries())
        EXPECT_FALSE(item->HasState(catalog::ItemState::Checked));

    orvane.ChooseFromEntryMenu(u"red", {u"File", u"Delete"});
    orvane.TapText(u"Delete");
    EXPECT_TRUE(orvane.Shows(u"Cannot delete file 'red.jpg'.")) << orvane.DescribeTexts();
    orvane.TapText(u"OK");
    // All three are still listed after the refusal.
    EXPECT_EQ(orvane.GetEntries().size(), 3U);
    EXPECT_EQ(orvane.ReadBytes(u"\\Roll\\Holiday.tab"), album);
}

// The same commands from the viewer's menu, with no list in between. The animation is the last of
// the four, and the viewer works its way back from it until Roll is empty.
TEST(FileOperations, TheViewerActsOnItsPictureEvenWhileThatPlaysAndGoesOnToTheNext)
{
    PictureFolder orvane;
    orvane.CopyIn(SourceDir() / "fuzz/corpus/gif/animated.gif", u"\\Roll\\d.gif");
    orvane.Launch(u"\\Roll");
    orvane.OpenEntry(u"d");
    // Picks a command from the viewer's File menu and answers it: with a button for Delete, with a
    // folder's name for copying and moving. The loader is waited for first, so that the command
    // meets a picture that has arrived.
    const auto run = [&](std::u16string_view command, std::u16string_view answer) {
        orvane.WaitForLoader();
        orvane.ShowTools();
        orvane.TapShown(CMD_MENU);
        orvane.Choose({u"File", command});
        orvane.TapText(answer);
    };
    run(u"Delete", u"Cancel");
    // Cancelling leaves the viewer on the same picture.
    EXPECT_EQ(orvane.GetShownPicture(), u"d.gif");
    run(u"Delete", u"Delete");
    // Nothing comes after d, so the viewer goes to the one before it.
    EXPECT_EQ(orvane.GetShownPicture(), u"c.jpg") << orvane.DescribeTexts();
    run(u"Copy to Folder", u"Keep");
    // The copy left c in view, so this moves c as well, and b, the green one, comes next.
    run(u"Move to Folder", u"Card");
    orvane.WaitForLoader();
    EXPECT_TRUE(IsNear(orvane.ColorAt(orvane.GetMiddle()), kGreen));
    run(u"Delete", u"Delete");
    run(u"Delete", u"Delete");
    // With b and a deleted there is nothing left to show, and the viewer gives way to the browser.
    EXPECT_TRUE(orvane.IsBrowserShown());
    EXPECT_THAT(orvane.List(u"\\Roll"), ElementsAre());
    // One c was copied to Keep and the other moved to the card; both must be whole.
    EXPECT_EQ(orvane.FindOriginals(u"\\Keep") + orvane.FindOriginals(u"\\Card"), u"cc");
}

/// The colours of the pictures that a folder's stack shows, as "rgb" letters.
std::string GetStackColors(PictureFolder& orvane, std::u16string_view folder)
{
    // The caller has to have the folder's entry in the list, with its thumbnails loaded.
    const Rect image = orvane.GetEntryRect(folder, skin::ItemPart::Image);
    std::string colors;
    // The colours are tried in this order, so the result reads "rgb" whatever way the pictures are
    // stacked, and each letter appears at most once.
    for (const auto& [letter, color] : {std::pair{'r', kRed}, {'g', kGreen}, {'b', kBlue}}) {
        bool is_shown = false;
        // Looks at every second pixel in both directions and stops at the first match. An
        // uncovered edge of a picture in the stack is enough for its colour to count.
        for (int y = image.top; y < image.bottom && !is_shown; y += 2) {
            for (int x = image.left; x < image.right && !is_shown; x += 2)
                is_shown = IsNear(orvane.ColorAt({x, y}), color);
        }
        if (is_shown)
            colors += letter;
    }
    return colors;
}

TEST(FileOperations, AFolderThatLosesOrGainsPicturesIsStackedAgain)
{
    PictureFolder orvane;
    // Starts in the folder above, where Roll and Keep are seen as stacks. An empty folder shows
    // none of the three colours.
    orvane.Launch(u"\\");
    EXPECT_EQ(GetStackColors(orvane, u"Roll"), "rgb");
    EXPECT_EQ(GetStackColors(orvane, u"Keep"), "");

    orvane.OpenEntry(u"Roll");
    // Picture c is the blue one. It leaves Roll with "rg" and gives Keep a "b", which stands for
    // blue and not for the picture b.
    orvane.ChooseFromEntryMenu(u"c", {u"File", u"Move to Folder"});
    orvane.Answer({u"Keep"});
    orvane.TapTab(CMD_UP);
    // The new stacks have to be loaded before their pixels are sampled.
    orvane.WaitForLoader();
    EXPECT_EQ(GetStackColors(orvane, u"Roll"), "rg");
    EXPECT_EQ(GetStackColors(orvane, u"Keep"), "b");

    orvane.OpenEntry(u"Roll");
    // Picture b is the green one, so red alone remains.
    orvane.ChooseFromEntryMenu(u"b", {u"File", u"Delete"});
    orvane.Answer({u"Delete"});
    orvane.TapTab(CMD_UP);
    orvane.WaitForLoader();
    EXPECT_EQ(GetStackColors(orvane, u"Roll"), "r");
}

TEST(FileOperations, BrowseShowsThePickedFolderAndRemembersTheSubfoldersBox)
{
    PictureFolder orvane;
    orvane.AddPhoto(u"\\Roll\\Trip\\d.jpg");
    orvane.Launch();
    orvane.TapTab(CMD_BROWSE);
    orvane.Answer({u"Roll"});
    EXPECT_EQ(orvane.GetListed(), u"abc");

    // The first pass ticks the box and the second doesn't touch it. If it were not remembered, d,
    // which lies in the subfolder Trip, would be absent from the second list.
    for (const Names& taps : {Names{u"View Images in Subfolders", u"Roll"}, Names{u"Roll"}}) {
        // Leaves Roll first, so that the list checked below is the one that Browse has brought up.
        orvane.TapTab(CMD_HOME);
        orvane.TapTab(CMD_BROWSE);
        orvane.Answer(taps);
        EXPECT_EQ(orvane.GetListed(), u"abcd");
    }
}

TEST(FileOperations, TheCacheCleanUpCanBeCancelled)
{
    Journey orvane;
    const Names caches = {u"\\A\\Folder.pn_", u"\\B\\Folder.pn_"};
    for (const std::u16string& cache : caches)
        orvane.WriteFile(cache, "");
    // Adds two truth values: 2 before the clean-up, 1 when it has deleted one of the files.
    const auto count_left = [&] { return orvane.Exists(caches[0]) + orvane.Exists(caches[1]); };
    orvane.Launch();
    orvane.ChooseFromMainMenu({u"Delete Cache Files"});
    // Set before the clean-up is confirmed, so that it stops between the two files. Which goes
    // first does not matter.
    orvane.InterruptWhen([&] { return count_left() == 1; });
    orvane.TapText(u"Yes");
    orvane.TapControl(shell::IDC_PROGRESS_CANCEL);
    EXPECT_TRUE(orvane.IsBrowserShown());
    EXPECT_EQ(count_left(), 1);
}

/// Two different pictures whose names differ only in case, as a desktop keeps them.
class CaseTwins : public PictureFolder {
public:
    // The file system that the tests run on must tell the two names apart; otherwise the second
    // rename would replace the first picture.
    CaseTwins()
    {
        AddPicture(u"\\Twins\\a.jpg", "red");
        AddPicture(u"\\Twins\\A.jpg", "green");
    }

    /// Each file of the folder, named by the picture whose bytes it holds.
    std::map<std::string, std::string> FindPictures(std::u16string_view folder) const
    {
        // Goes by content, as a name can't tell whether a twin has been overwritten by the other.
        // An untouched Twins folder gives "A.jpg" as green and "a.jpg" as red; bytes that
        // AddPicture never recorded give "?".
        std::map<std::string, std::string> pictures;
        for (const std::string& name : List(folder)) {
            const std::string content = ReadFile(std::u16string(folder) + u"\\" + platform::FromUtf8(name));
            // Searches by the second member, the bytes; the first then names the colour.
            const auto known =
                std::ranges::find(pictures_, content, &std::pair<std::string, std::string>::second);
            pictures[name] = known == pictures_.end() ? "?" : known->first;
        }
        return pictures;
    }

    // Puts a picture of the given colour at the path, in exactly the case given, and records its
    // bytes for FindPictures. The colour has to be one of the four below: at() throws for another.
    void AddPicture(std::u16string_view path, std::string_view colour)
    {
        static const std::map<std::string_view, ColorRef> colours = {
            {"red", kRed}, {"green", kGreen}, {"blue", kBlue}, {"yellow", kYellow}};
        // Made under a name of its own, so that no twin is there yet.
        const std::size_t last = path.rfind(u'\\');
        // For "\Twins\A.jpg" this is "\Twins\new.jpg".
        const std::u16string made = std::u16string(path.substr(0, last)) + u"\\new.jpg";
        AddPhoto(made, colours.at(colour));
        pictures_.emplace_back(colour, ReadFile(made));
        // Renames through the standard library, with the last part of the name appended as it
        // stands, so its case is kept and no twin is looked up in its place.
        std::filesystem::rename(DesktopPath(made),
                                DesktopPath(path.substr(0, last)) / ToUtf8(path.substr(last + 1)));
    }

private:
    // Colour and bytes of each picture added. Entries stay when a file is moved or deleted, so a
    // picture is still recognised in its new folder.
    std::vector<std::pair<std::string, std::string>> pictures_;
};

TEST(FileOperations, CaseTwinsAreOpenedAndDeletedEachAsItself)
{
    CaseTwins orvane;
    orvane.Launch(u"\\Twins");
    orvane.OpenEntry(u"A");
    EXPECT_TRUE(IsNear(orvane.ColorAt(orvane.GetMiddle()), kGreen));
    orvane.ShowTools();
    orvane.TapShown(viewer::IDC_BACK);
    orvane.OpenEntry(u"a");
    EXPECT_TRUE(IsNear(orvane.ColorAt(orvane.GetMiddle()), kRed));

    // Deletes the picture in view through the viewer's own menu, then waits for the next one.
    const auto delete_shown = [&] {
        orvane.ShowTools();
        orvane.TapShown(CMD_MENU);
        orvane.Choose({u"File", u"Delete"});
        orvane.TapText(u"Delete");
        orvane.WaitForLoader();
    };
    // Takes a, which was opened last. The viewer then goes on to A, which must be neither deleted
    // nor skipped as if it were the same file.
    delete_shown();
    EXPECT_THAT(orvane.List(u"\\Twins"), ElementsAre("A.jpg"));
    EXPECT_EQ(orvane.GetShownPicture(), u"A.jpg");
    EXPECT_TRUE(IsNear(orvane.ColorAt(orvane.GetMiddle()), kGreen));
    delete_shown();
    EXPECT_THAT(orvane.List(u"\\Twins"), ElementsAre());
    EXPECT_TRUE(orvane.IsBrowserShown());
    EXPECT_THAT(orvane.GetEntries(), ElementsAre());
}

TEST(FileOperations, EachCaseTwinLeavesTheListAsItIsDeleted)
{
    CaseTwins orvane;
    orvane.Launch(u"\\Twins");
    for (const auto& [name, color] : {std::pair{u"a", kRed}, {u"A", kGreen}}) {
        SCOPED_TRACE(ToUtf8(name));
        orvane.ChooseFromEntryMenu(name, {u"File", u"Delete"});
        // The prompt must show the twin that was chosen, told by its colour.
        EXPECT_TRUE(IsNear(orvane.GetPromptThumbnail(shell::IDC_FIRST_FILE), color));
        orvane.Answer({u"Delete"});
        // Compares the exact case: after the first round A may still be listed, but a may not.
        EXPECT_FALSE(std::ranges::count(orvane.GetEntries(), std::u16string(name)) != 0);
    }
    EXPECT_THAT(orvane.List(u"\\Twins"), ElementsAre());
}

TEST(FileOperations, ACaseTwinIsCopiedOrMovedBesideTheOtherAndOverwritesOnlyItsNamesake)
{
    for (const std::u16string command : {u"Copy to Folder", u"Move to Folder"}) {
        SCOPED_TRACE(ToUtf8(command));
        CaseTwins orvane;
        // Keep has an A but no a, so the red twin has to go in without a question.
        orvane.AddPicture(u"\\Keep\\A.jpg", "yellow");
        orvane.Launch(u"\\Twins");
        orvane.CheckEntries({u"a", u"A"});
        orvane.ChooseFromActionsMenu({command});
        orvane.TapText(u"Keep");
        // Only A has a namesake there, and the prompt shows that one.
        EXPECT_TRUE(IsNear(orvane.GetPromptThumbnail(shell::IDC_FIRST_FILE), kYellow))
            << orvane.DescribeTexts();
        EXPECT_TRUE(IsNear(orvane.GetPromptThumbnail(shell::IDC_SECOND_FILE), kGreen));
        orvane.Answer({u"Overwrite"});

        // Capitals sort before small letters, hence A.jpg first. Green has replaced yellow under
        // A, and red stands beside it.
        EXPECT_THAT(orvane.FindPictures(u"\\Keep"),
                    ElementsAre(std::pair{"A.jpg", "green"}, std::pair{"a.jpg", "red"}));
        // A copy leaves both twins where they were, a move neither; the list must have as many
        // entries as the folder has files.
        EXPECT_EQ(orvane.List(u"\\Twins").size(), command == u"Copy to Folder" ? 2U : 0U);
        EXPECT_EQ(orvane.GetEntries().size(), orvane.List(u"\\Twins").size());
    }
}

TEST(FileOperations, ACaseTwinIsCopiedToANewNameBesideItsTwinOnACardToo)
{
    CaseTwins orvane;
    orvane.AddPicture(u"\\Card\\a.jpg", "blue");
    orvane.Launch(u"\\Twins");
    orvane.ChooseFromEntryMenu(u"A", {u"File", u"Move to Folder"});
    // The target holds only a.jpg, so no overwrite question may come up: Answer expects the
    // browser right after this tap.
    orvane.Answer({u"Card"});
    EXPECT_THAT(orvane.FindPictures(u"\\Card"),
                ElementsAre(std::pair{"A.jpg", "green"}, std::pair{"a.jpg", "blue"}));
    EXPECT_THAT(orvane.GetEntries(), ElementsAre(u"a"));
    EXPECT_THAT(orvane.List(u"\\Twins"), ElementsAre("a.jpg"));
}

/// Another program has taken "a.jpg" away since the folder was listed, and "A.jpg" stays.
class StaleTwin : public CaseTwins {
public:
    // Launches before removing the file, so the list still has both entries. Tests that use this
    // class therefore don't launch again.
    StaleTwin()
    {
        Launch(u"\\Twins");
        green_ = ReadFile(u"\\Twins\\A.jpg");
        std::filesystem::remove(DesktopPath(u"\\Twins") / "a.jpg");
    }

    // True only if the folder holds A.jpg alone and its bytes are what they were before a.jpg was
    // removed.
    bool KeepsTheTwin() const
    {
        return List(u"\\Twins") == std::vector<std::string>{"A.jpg"} && ReadFile(u"\\Twins\\A.jpg") == green_;
    }

private:
    std::string green_;
};

TEST(FileOperations, APictureThatHasGoneSinceItWasListedIsNotShownThroughItsTwin)
{
    StaleTwin orvane;
    orvane.OpenEntry(u"a");
    // Green would mean that the program had opened A.jpg when asked for a.jpg.
    EXPECT_FALSE(IsNear(orvane.ColorAt(orvane.GetMiddle()), kGreen));
    EXPECT_TRUE(orvane.Shows(u"a.jpg cannot be read.")) << orvane.DescribeTexts();
}

TEST(FileOperations, APictureThatHasGoneSinceItWasListedIsNotDeletedThroughItsTwin)
{
    StaleTwin orvane;
    // Making the twin read-only gives it a mark that the prompt would show if it had looked up the
    // wrong file.
    const std::filesystem::path twin = orvane.DesktopPath(u"\\Twins") / "A.jpg";
    std::filesystem::permissions(twin, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    orvane.ChooseFromEntryMenu(u"a", {u"File", u"Delete"});
    // Neither the twin's picture nor what it is.
    EXPECT_FALSE(IsNear(orvane.GetPromptThumbnail(shell::IDC_FIRST_FILE), kGreen));
    EXPECT_FALSE(orvane.Shows(u"File is READ-ONLY!")) << orvane.DescribeTexts();
    orvane.TapText(u"Delete");
    EXPECT_TRUE(orvane.Shows(u"Cannot delete file 'a.jpg'.")) << orvane.DescribeTexts();
    orvane.TapText(u"OK");
    orvane.WaitForLoader();
    EXPECT_TRUE(orvane.KeepsTheTwin());
    // The twin must stay read-only too: clearing the flag in order to delete would already be
    // touching the wrong file.
    EXPECT_EQ(std::filesystem::status(twin).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
    // After the failed deletion the entry without a file has left the list.
    EXPECT_THAT(orvane.GetEntries(), ElementsAre(u"A"));
}

TEST(FileOperations, APictureThatHasGoneSinceItWasListedIsNotMovedThroughItsTwin)
{
    StaleTwin orvane;
    orvane.ChooseFromEntryMenu(u"a", {u"File", u"Move to Folder"});
    orvane.TapText(u"Keep");
    // The move must stop at the absent source, without creating anything in Keep.
    EXPECT_TRUE(orvane.Shows(u"Cannot find path 'a.jpg'.")) << orvane.DescribeTexts();
    orvane.TapText(u"OK");
    orvane.WaitForLoader();
    EXPECT_TRUE(orvane.KeepsTheTwin());
    EXPECT_THAT(orvane.List(u"\\Keep"), ElementsAre());
}

TEST(FileOperations, AFolderThatHasGoneSinceItWasListedIsNotDeletedThroughItsTwin)
{
    PictureFolder orvane;
    const std::filesystem::path folders = orvane.DesktopPath(u"\\Folders");
    // Each file holds the name of the folder it was made in, so that its content tells later whose
    // it is.
    for (const char* name : {"sub", "Sub"}) {
        std::filesystem::create_directories(folders / name / "Inner");
        WriteDesktopFile(folders / name / "x.txt", name);
        WriteDesktopFile(folders / name / "Inner" / "y.txt", name);
        WriteDesktopFile(folders / name / ".TAlbum.ta_", name);
    }
    orvane.Launch(u"\\Folders");
    // Done after the launch, so that "sub" is still listed while only "Sub" exists.
    std::filesystem::remove_all(folders / "sub");

    // Resetting the entry that has gone must not reach the file of the same name in its twin.
    orvane.ChooseFromEntryMenu(u"sub", {u"Reset Item"});
    orvane.TapText(u"Yes");
    EXPECT_EQ(ReadDesktopFile(folders / "Sub" / ".TAlbum.ta_"), "Sub");

    orvane.ChooseFromEntryMenu(u"sub", {u"File", u"Delete"});
    orvane.TapText(u"Delete");
    // As of any entry that has gone: what it was has gone with it.
    EXPECT_TRUE(orvane.Shows(u"Cannot delete file 'sub'.")) << orvane.DescribeTexts();
    orvane.TapText(u"OK");
    orvane.WaitForLoader();
    // Sub must survive with its contents, down to the inner folder.
    EXPECT_THAT(orvane.List(u"\\Folders"), ElementsAre("Sub"));
    EXPECT_EQ(ReadDesktopFile(folders / "Sub" / "x.txt"), "Sub");
    EXPECT_EQ(ReadDesktopFile(folders / "Sub" / "Inner" / "y.txt"), "Sub");
}

// The brightness set on a must neither pass to A while a is away nor be forgotten by the time a
// returns.
TEST(FileOperations, TheNotesOfAPictureThatHasGoneStayItsOwnAndComeBackWithIt)
{
    CaseTwins orvane;
    // Finds the entry by its exact name, case included, and reads its brightness. If it isn't
    // listed, the failure is recorded and the test goes on with 0.
    const auto brightness_of = [&](std::u16string_view name) -> int {
        const catalog::CItemList& items = orvane.GetBrowser().GetItems();
        for (int index = 0; index < items.GetCount(); ++index) {
            if (items.GetItem(index)->GetName() == platform::Format(u"%s.jpg", name))
                return items.GetItem(index)->GetColorAdjust().brightness;
        }
        ADD_FAILURE() << "not listed: " << ToUtf8(name);
        return 0;
    };
    orvane.Launch(u"\\Twins");
    orvane.BrightenEntry(u"a");
    const int brightness = brightness_of(u"a");
    // Without a value above 0, the later checks could not tell a's notes from those of an
    // untouched picture.
    ASSERT_GT(brightness, 0);
    // Leaves the folder before the file is taken away, so that opening it again lists what is
    // there then.
    orvane.TapTab(CMD_UP);

    const std::filesystem::path folder = orvane.DesktopPath(u"\\Twins");
    std::filesystem::rename(folder / "a.jpg", orvane.DesktopPath(u"\\Keep") / "a.jpg");
    orvane.OpenEntry(u"Twins");
    orvane.WaitForLoader();
    ASSERT_THAT(orvane.GetEntries(), ElementsAre(u"A"));
    EXPECT_EQ(brightness_of(u"A"), 0);
    orvane.TapTab(CMD_UP);

    std::filesystem::rename(orvane.DesktopPath(u"\\Keep") / "a.jpg", folder / "a.jpg");
    orvane.OpenEntry(u"Twins");
    orvane.WaitForLoader();
    // The file is back under its old name and gets the same brightness as before, while its twin
    // still has none.
    EXPECT_EQ(brightness_of(u"a"), brightness);
    EXPECT_EQ(brightness_of(u"A"), 0);
}

TEST(FileOperations, APictureOrAlbumNamedOnTheCommandLineInAnotherCaseIsOpenedAsListed)
{
    {
        // The inner scope ends this run before the next one is set up.
        Journey album;
        album.WriteFile(
            u"\\Roll\\Holiday.tab",
            MakeAlbumFile(101, {{.name = u"sea.jpg", .embedded = MakeImageFile({64, 48}, kBlue)}}));
        album.Launch(u"\\roll\\HOLIDAY.TAB");
        EXPECT_THAT(album.GetEntries(), ElementsAre(u"sea"));
    }
    PictureFolder orvane;
    orvane.Launch(u"\\roll\\B.JPG");
    // The checks below need a picture in the viewer, so the test stops here without one.
    ASSERT_TRUE(orvane.GetBrowser().IsViewerShown());
    // The name is shown as it is on the disk, not as it was typed.
    EXPECT_EQ(orvane.GetShownPicture(), u"b.jpg");
    EXPECT_TRUE(IsNear(orvane.ColorAt(orvane.GetMiddle()), kGreen));
    orvane.ShowTools();
    orvane.TapShown(CMD_MENU);
    orvane.Choose({u"File", u"Delete"});
    orvane.TapText(u"Delete");
    orvane.WaitForLoader();
    // Deleting works from the name given in another case, and removes b alone.
    EXPECT_EQ(orvane.FindOriginals(u"\\Roll"), u"ac");
}

} // namespace
} // namespace orvane::test
