/*
 * Walks through the program as a user would, on a folder tree made for each test: it opens
 * entries, goes up and home, sorts, changes the look, ticks boxes and ends the program, then
 * checks the place, the entries and pixels of the screen. Files are laid out in a Journey before
 * its launch, and Relaunch() shows what was kept. Tests of slow or failing files set the global
 * file hook or a file size limit. Their guard is declared after the Journey, so that the hook is
 * gone before anything it refers to.
 */
#include "platform/base/scope_guard.h"
#include "platform/files/file_hook.h"
#include "platform/window/keys.h"
#include "tests/support/browser/journey.h"
#include "tests/support/browser/viewer_journey.h"
#include "viewer/command_ids.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <atomic>
#include <thread>

namespace orvane::test {
namespace {

using namespace browser;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// "Photos" with a subfolder "Trip" of three pictures of one colour, beside which lies `loose`.
void AddTripBesidePicture(Journey& orvane, ColorRef trip_color, std::u16string_view loose,
                          ColorRef loose_color)
{
    for (const char16_t* name : {u"a.jpg", u"b.jpg", u"c.jpg"})
        orvane.AddPhoto(std::u16string(u"\\Photos\\Trip\\") + name, trip_color);
    orvane.AddPhoto(u"\\Photos\\" + std::u16string(loose), loose_color);
}

// Puts a number between two pieces of a path. Digits are ASCII, so each can be widened to a 16-bit
// character by itself.
std::u16string Numbered(std::u16string_view before, int number, std::u16string_view after = u"")
{
    const std::string digits = std::to_string(number);
    return std::u16string(before) + std::u16string(digits.begin(), digits.end()) + std::u16string(after);
}

TEST(Browsing, LeadsFromHomeIntoFoldersAndBack)
{
    Journey orvane;
    orvane.AddPhoto(u"\\My Documents\\red.jpg", kRed);
    orvane.AddPhoto(u"\\My Documents\\Trip\\green.png", kGreen);
    orvane.Launch();
    EXPECT_THAT(orvane.GetEntries(),
                ElementsAre(u"My Documents", u"Camera Roll", u"Favorites", u"My Albums", u"Browse Device"));
    // The tile counts what lies in the folder itself; opening it shows the pictures of its subfolders too.
    EXPECT_TRUE(orvane.Shows(u"1 Images | 1 Folders")) << orvane.DescribeTexts();
    EXPECT_EQ(orvane.GetDesktop().title, u"Talvo Orvane");
    // Starting onto Home is a step of its own, which Up takes back.
    EXPECT_TRUE(orvane.GetBrowser().Back());
    EXPECT_EQ(orvane.GetPlace(), u"Home");
    // Back() returns false once no step is left to take back.
    EXPECT_FALSE(orvane.GetBrowser().Back());

    orvane.OpenEntry(u"My Documents");
    EXPECT_THAT(orvane.GetEntries(), ElementsAre(u"red", u"green"));
    EXPECT_TRUE(IsNear(orvane.GetThumbnailColor(u"red"), kRed));
    EXPECT_TRUE(IsNear(orvane.GetThumbnailColor(u"green"), kGreen));
    orvane.TapTab(CMD_UP);
    EXPECT_EQ(orvane.GetPlace(), u"Home");

    // Through Browse Device the same folder is shown as it lies on the disk: Trip is an entry of
    // its own and has to be opened before "green" appears.
    for (const auto* name : {u"Browse Device", u"My Documents", u"Trip"})
        orvane.OpenEntry(name);
    EXPECT_TRUE(orvane.Shows(u"\\My Documents\\Trip"));
    EXPECT_TRUE(orvane.Shows(u"green"));
    orvane.TapTab(CMD_UP);
    EXPECT_THAT(orvane.GetEntries(), ElementsAre(u"Trip", u"red"));
    EXPECT_EQ(orvane.GetSelectedEntry(), u"Trip");

    orvane.TapTab(CMD_HOME);
    // Going Home by its tab leaves no step behind, although several folders were opened on the
    // way.
    EXPECT_FALSE(orvane.GetBrowser().Back());
    orvane.TapControl(CMD_CLOSE);
    EXPECT_EQ(orvane.GetExitStatus(), 0);
}

TEST(Browsing, OpensWhatTheCommandLineNames)
{
    // Quotes are dropped and the case of a name does not matter, so B.JPG selects "b". A file that
    // is missing still opens its folder, with nothing selected; a missing folder or a path without
    // a leading backslash ends at Home.
    const struct {
        std::u16string_view command_line;
        std::u16string_view place;
        std::u16string_view selected;
    } cases[] = {
        {u"\\Photos", u"\\Photos", u""},
        {u"\"\\Photos\"", u"\\Photos", u""},
        {u"\\Photos\\B.JPG", u"\\Photos", u"b"},
        {u"\\Photos\\gone.jpg", u"\\Photos", u""},
        {u"\\top.jpg", u"\\", u"top"},
        {u"\\Nowhere\\a.jpg", u"Home", u""},
        {u"a.jpg", u"Home", u""},
    };
    Journey orvane;
    for (const auto* path : {u"\\Photos\\a.jpg", u"\\Photos\\b.jpg", u"\\top.jpg"})
        orvane.AddPhoto(path);
    for (const auto& expected : cases) {
        orvane.Relaunch(expected.command_line);
        EXPECT_EQ(orvane.GetPlace(), expected.place);
        EXPECT_EQ(orvane.GetSelectedEntry(), expected.selected);
    }
}

TEST(Browsing, UpWithoutAHistoryClimbsToTheRootOrGoesHome)
{
    Journey orvane;
    orvane.AddPhoto(u"\\Photos\\Trip\\Day 1\\a.jpg");
    orvane.Launch(u"\\Photos\\Trip\\");
    // Each Up selects the folder it came out of. The third one is already at the root, stays there
    // and has nothing to select.
    for (const auto& [place, selected] :
         {std::pair{u"\\Photos", u"Trip"}, {u"\\", u"Photos"}, {u"\\", u""}}) {
        orvane.TapTab(CMD_UP);
        EXPECT_EQ(orvane.GetPlace(), place);
        EXPECT_EQ(orvane.GetSelectedEntry(), selected);
    }

    // The flag decides whether the pictures of subfolders are shown too. The folder has none of
    // its own, so the list is empty without it, and with it "a" is found two levels down.
    orvane.GetBrowser().ShowPickedFolder(u"\\Photos", false);
    EXPECT_THAT(orvane.GetEntries(), IsEmpty());
    orvane.GetBrowser().ShowPickedFolder(u"\\Photos", true);
    EXPECT_THAT(orvane.GetEntries(), ElementsAre(u"a"));
    orvane.TapTab(CMD_UP);
    EXPECT_EQ(orvane.GetPlace(), u"Home");
}

TEST(Browsing, UpRestoresTheScrollPositionAndTheKeysBringThumbnailsIntoView)
{
    Journey orvane;
    // Starting at 10 gives every folder two digits, so that the order by name is also the order by
    // number.
    for (int number = 10; number < 50; ++number)
        orvane.AddPhoto(Numbered(u"\\Photos\\", number, u"\\a.jpg"), kBlue, {64, 64});
    orvane.Launch(u"\\Photos");
    const Rect row = orvane.GetEntryRect(u"40");
    orvane.OpenEntry(u"40");
    orvane.TapTab(CMD_UP);
    EXPECT_EQ(orvane.GetEntryRect(u"40"), row);

    // From 40, where Up has left the selection, thirty steps lead to 10, the first row, which has
    // to be scrolled back into view.
    for (int step = 0; step < 30; ++step)
        orvane.PressKey(platform::VK_UP);
    ASSERT_EQ(orvane.GetSelectedEntry(), u"10");
    EXPECT_TRUE(IsNear(orvane.GetThumbnailColor(u"10"), kBlue));
    orvane.PressKey(platform::VK_RETURN);
    EXPECT_EQ(orvane.GetPlace(), u"\\Photos\\10");
}

TEST(Browsing, SortsByEachKeyTurnsTheOrderRoundAndKeepsItOverARestart)
{
    Journey orvane;
    // Uncompressed bitmaps, whose file size grows with their dimensions: c is the smallest with 10
    // by 10, then a, then b. The order in which they are added is the order of their dates.
    orvane.AddPhoto(u"\\Photos\\b.bmp", kRed, {30, 30});
    orvane.AddPhoto(u"\\Photos\\c.bmp", kGreen, {10, 10});
    orvane.AddPhoto(u"\\Photos\\a.bmp", kBlue, {20, 20});
    orvane.Launch(u"\\Photos");
    EXPECT_THAT(orvane.GetEntries(), ElementsAre(u"b", u"c", u"a"));

    // Choosing the key that is already in force turns the order round. The list starts out by
    // date, so the first "by Date" already reverses it and the second restores it, while the first
    // "by Name" sorts upwards.
    const std::pair<std::u16string_view, std::vector<std::u16string>> steps[] = {
        {u"by Date", {u"a", u"c", u"b"}}, {u"by Date", {u"b", u"c", u"a"}}, {u"by Size", {u"c", u"a", u"b"}},
        {u"by Name", {u"a", u"b", u"c"}}, {u"by Name", {u"c", u"b", u"a"}},
    };
    for (const auto& [key, order] : steps) {
        orvane.ChooseFromMainMenu({u"Sort", key});
        EXPECT_EQ(orvane.GetEntries(), order);
        // A thumbnail has to move with its entry and not stay at its old position in the list.
        EXPECT_TRUE(IsNear(orvane.GetThumbnailColor(u"a"), kBlue));
    }
    orvane.Relaunch(u"\\Photos");
    EXPECT_THAT(orvane.GetEntries(), ElementsAre(u"c", u"b", u"a"));
}

TEST(Browsing, BothLooksFillTheirCells)
{
    Journey orvane;
    orvane.AddPhoto(u"\\Photos\\red.jpg", kRed);
    orvane.Launch(u"\\Photos");
    const auto fills_cell = [&] {
        const Rect cell = orvane.GetEntryRect(u"red", skin::ItemPart::Image);
        EXPECT_LE(std::max(cell.Width(), cell.Height()), 120);
        // Looks at the left edge, one pixel below the corner. Any background there would mean that
        // the picture is smaller than its cell.
        return IsNear(orvane.ColorAt(cell.TopLeft() + Point{0, 1}), kRed);
    };
    EXPECT_TRUE(orvane.Shows(u"red") && orvane.Shows(u"640")) << orvane.DescribeTexts();
    EXPECT_TRUE(fills_cell());

    orvane.ChooseFromMainMenu({u"Options", u"Icons View"});
    EXPECT_FALSE(orvane.Shows(u"red"));
    EXPECT_TRUE(fills_cell());
    orvane.Resize({800, 480});
    EXPECT_TRUE(fills_cell());

    orvane.ChooseFromMainMenu({u"Options", u"Detail View"});
    EXPECT_TRUE(orvane.Shows(u"red"));
}

TEST(Browsing, InTheIconsLookAFolderShowsItsWholeStackAndItsName)
{
    Journey orvane;
    AddTripBesidePicture(orvane, kBlue, u"red.jpg", kRed);
    orvane.Launch(u"\\Photos");
    orvane.ChooseFromMainMenu({u"Options", u"Icons View"});
    for (const Size screen : {Size{240, 320}, Size{800, 480}}) {
        orvane.Resize(screen);
        const Rect cell = orvane.GetEntryRect(u"Trip", skin::ItemPart::Image);
        const Rect name = orvane.GetEntryRect(u"Trip", skin::ItemPart::Text);
        EXPECT_TRUE(orvane.Shows(u"Trip") && !orvane.Shows(u"red")) << orvane.DescribeTexts();

        // Across the middle of the stack, its outermost pixels are the frames of its end pictures: it is
        // not cut to the cell.
        const ColorRef background = orvane.ColorAt(cell.TopLeft());
        // Halfway between the top of the cell and the top of the name, so that the line crosses
        // the pictures and not the text.
        const int y = (cell.top + name.top) / 2;
        std::vector<ColorRef> drawn;
        for (int x = cell.left; x < cell.right; ++x) {
            if (const ColorRef color = orvane.ColorAt({x, y}); !IsNear(color, background))
                drawn.push_back(color);
        }
        // The next lines read the first and the last element, which an empty vector does not have.
        ASSERT_FALSE(drawn.empty());
        EXPECT_FALSE(IsNear(drawn.front(), kBlue)) << screen.width;
        EXPECT_FALSE(IsNear(drawn.back(), kBlue)) << screen.width;
        EXPECT_TRUE(std::ranges::any_of(drawn, [](ColorRef color) { return IsNear(color, kBlue); }));
    }
}

TEST(Browsing, KeepsFavoritesAndDropsThoseThatAreGone)
{
    Journey orvane;
    for (const auto* path : {u"\\Photos\\a.jpg", u"\\Photos\\Trip\\b.jpg", u"\\Photos\\Old\\c.jpg"})
        orvane.AddPhoto(path);
    orvane.Launch(u"\\Photos");
    orvane.ChooseFromMainMenu({u"Add to Favorites"});
    orvane.ChooseFromEntryMenu(u"Trip", {u"Add to Favorites"});
    orvane.ChooseFromEntryMenu(u"Old", {u"Add to Favorites"});
    // The folder goes behind the program's back, after it was made a favorite, so only the next
    // start can notice.
    std::filesystem::remove_all(orvane.DesktopPath(u"\\Photos\\Old"));

    orvane.Relaunch();
    orvane.OpenEntry(u"Favorites");
    EXPECT_THAT(orvane.GetEntries(), ElementsAre(u"Photos", u"Trip"));
    orvane.OpenEntry(u"Photos");
    EXPECT_THAT(orvane.GetEntries(), ElementsAre(u"a"));
    // Opening a favorite is a step like any other: Up leads back to the favorites and not to the
    // folder's parent on the disk.
    orvane.TapTab(CMD_UP);

    orvane.ChooseFromEntryMenu(u"Photos", {u"Delete Favorite"});
    EXPECT_THAT(orvane.GetEntries(), ElementsAre(u"Trip"));
    // The kept list is checked as well as the screen: Old has been dropped from it and not merely
    // hidden.
    EXPECT_THAT(catalog::CRecentList::Favorites().GetAll(), ElementsAre(u"\\Photos\\Trip"));
    EXPECT_TRUE(orvane.Exists(u"\\Photos\\a.jpg"));
}

TEST(Browsing, ASelectedFolderRowKeepsItsFillBehindTheFolderIcon)
{
    Journey orvane;
    // Neither Deep nor Other holds a picture directly, so their rows show the folder icon and no
    // stack. Other stays unselected, for comparison.
    orvane.AddPhoto(u"\\Roll\\Deep\\Inner\\a.jpg");
    orvane.AddPhoto(u"\\Roll\\Other\\Inner\\a.jpg");
    orvane.Launch(u"\\Roll");
    orvane.PressKey(platform::VK_DOWN);
    ASSERT_EQ(orvane.GetSelectedEntry(), u"Deep");

    // The corner of the icon's cell, which the folder icon leaves free, and a point of the row beside it.
    const auto corner_and_beside = [&](std::u16string_view name) {
        const Rect icon = orvane.GetEntryRect(name, skin::ItemPart::Image);
        return std::pair{orvane.ColorAt({icon.left + 2, icon.top + 2}),
                         orvane.ColorAt({icon.left - 2, icon.top + 2})};
    };
    const auto [selected_corner, selected_row] = corner_and_beside(u"Deep");
    const auto [plain_corner, plain_row] = corner_and_beside(u"Other");
    // This comes first, because with equal fills the two comparisons below would hold even if the
    // icon's background were wrong.
    EXPECT_FALSE(IsNear(selected_row, plain_row));
    EXPECT_TRUE(IsNear(selected_corner, selected_row));
    EXPECT_TRUE(IsNear(plain_corner, plain_row));
}

TEST(Browsing, InCheckBoxModeARowsBoxCoversNeitherItsStackNorItsTexts)
{
    Journey orvane;
    AddTripBesidePicture(orvane, kRed, u"A picture with a name too long for its row.jpg", kBlue);
    orvane.Launch(u"\\Photos");
    orvane.CheckEntries({u"Trip"});
    // The sizes are visited on one running program, so the rows must be laid out anew with each
    // change, in portrait and in landscape.
    for (const Size screen : {Size{480, 640}, Size{800, 480}, Size{240, 320}}) {
        orvane.Resize(screen);
        const Rect box = orvane.GetEntryRect(u"Trip", skin::ItemPart::CheckBox);
        ASSERT_FALSE(box.IsEmpty()) << screen.width;
        EXPECT_FALSE(box.Intersects(orvane.GetEntryRect(u"Trip", skin::ItemPart::Image))) << screen.width;
        EXPECT_FALSE(box.Intersects(orvane.GetEntryRect(u"Trip", skin::ItemPart::Text))) << screen.width;
        const Rect picture_box =
            orvane.GetEntryRect(u"A picture with a name too long for its row", skin::ItemPart::CheckBox);
        EXPECT_FALSE(picture_box.Intersects(
            orvane.GetEntryRect(u"A picture with a name too long for its row", skin::ItemPart::Text)))
            << screen.width;

        // Nothing of the stack's pictures shows around the box's mark.
        int red = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x)
                red += IsNear(orvane.ColorAt({x, y}), kRed) ? 1 : 0;
        }
        EXPECT_EQ(red, 0) << screen.width;
    }
}

TEST(Browsing, ARowShowsAPhotosWholeSizeAndItsBoxTicksWhereverItIsTapped)
{
    // A camera's photo: its size and dimensions are the longest that a row has to tell.
    const std::u16string big = u"Harbour at dusk seen from the old lighthouse on the far cape";
    const std::u16string big_path = u"\\Photos\\" + big + u".jpg";
    for (const Size screen : {Size{480, 640}, Size{800, 480}, Size{240, 320}}) {
        Journey orvane(screen);
        // These 24 photos make the list longer than the screen and give the letter bar many
        // initials.
        for (char16_t initial = u'A'; initial <= u'X'; ++initial)
            orvane.AddPhoto(u"\\Photos\\" + std::u16string(1, initial) + u" shot.jpg");
        orvane.AddPhoto(big_path, kBlue, {4000, 3000});
        std::string bytes = orvane.ReadFile(big_path);
        // Pads the file with zero bytes behind the picture, which can still be decoded. 12,900,000
        // bytes divided by 1,048,576 is 12.3, the size that the row must show.
        bytes.resize(12'900'000);
        orvane.WriteFile(big_path, bytes);
        orvane.Launch(u"\\Photos");
        const auto is_checked = [&] {
            const catalog::CItemList& items = orvane.GetBrowser().GetItems();
            return items.GetItem(items.FindByName(big + u".jpg"))->HasState(catalog::ItemState::Checked);
        };
        const auto expect_size_whole = [&](bool in_actions) {
            // The rectangle itself is not used; asking for it brings the row into view, without
            // which its text could not be found.
            orvane.GetEntryRect(big);
            const std::optional<ShownText> info = orvane.FindText(u"12/29/26");
            ASSERT_TRUE(info) << screen.width << " " << in_actions << "\n" << orvane.DescribeTexts();
            EXPECT_TRUE(info->text.ends_with(u"  12.3M") && !info->is_cut)
                << screen.width << " " << in_actions << "\n"
                << orvane.DescribeTexts();
        };

        // By date the list has a scroll bar, by name a letter bar; neither may take a tap meant for a box.
        for (const std::u16string_view sort : {u"", u"by Name"}) {
            if (!sort.empty())
                orvane.ChooseFromMainMenu({u"Sort", sort});
            expect_size_whole(false);
            orvane.TapTab(CMD_ACTIONS);
            expect_size_whole(true);
            const Rect box = orvane.GetEntryRect(big, skin::ItemPart::CheckBox);
            ASSERT_FALSE(box.IsEmpty());
            // The right and bottom edges lie just outside a rectangle, hence the - 1. Each of the
            // four taps must turn the tick over, and since four is even the photo ends unchecked,
            // as the next sort expects to find it.
            for (const Point at : {box.TopLeft() + Point{1, 1}, Point{box.right - 1, box.top + 1},
                                   box.Center(), Point{box.right - 1, box.bottom - 1}}) {
                const bool was_checked = is_checked();
                orvane.Tap(at);
                EXPECT_NE(is_checked(), was_checked) << screen.width << " " << at.x << "," << at.y;
                orvane.GetEntryRect(big);
            }
            orvane.TapText(u"Close");
        }
    }
}

TEST(Browsing, ShowsThePicturesOfAnAlbumAndReturnsToWhereItWasOpened)
{
    Journey orvane;
    orvane.WriteFile(
        u"\\My Documents\\Trip\\Holiday.tab",
        MakeAlbumFile(101, {{.name = u"sea.jpg", .embedded = MakeImageFile({200, 150}, kBlue)},
                            {.name = u"sun.jpg", .embedded = MakeImageFile({200, 150}, kYellow)}}));
    // Added before the launch, so the program starts with the favorite already in its list.
    catalog::CRecentList::Favorites().Add(u"\\My Documents\\Trip");
    orvane.Launch();
    EXPECT_TRUE(orvane.Shows(u"1 Albums")) << orvane.DescribeTexts();

    orvane.OpenEntry(u"My Albums");
    orvane.OpenEntry(u"Holiday");
    EXPECT_EQ(orvane.GetPlace(), u"\\My Documents\\Trip\\Holiday.tab");
    EXPECT_TRUE(IsNear(orvane.GetThumbnailColor(u"sea"), kBlue));
    EXPECT_TRUE(IsNear(orvane.GetThumbnailColor(u"sun"), kYellow));

    orvane.TapTab(CMD_HOME);
    for (const auto* name : {u"Favorites", u"Trip", u"Holiday"})
        orvane.OpenEntry(name);
    orvane.TapTab(CMD_UP);
    // The album was opened from the favorite this time, so Up returns to that folder's list and
    // not to My Albums, where the first visit began.
    EXPECT_THAT(orvane.GetEntries(), ElementsAre(u"Holiday"));
}

TEST(Browsing, HomeEndsALongScanAndOtherTapsAreIgnoredMeanwhile)
{
    constexpr int kFolders = 40;
    Journey orvane;
    for (int number = 0; number < kFolders; ++number)
        orvane.AddPhoto(Numbered(u"\\My Documents\\", number, u"\\a.jpg"));
    orvane.Launch();
    catalog::CItemList& items = orvane.GetBrowser().GetItems();

    // A card on which every look at a file takes two seconds, until the scan is over.
    int most_listed = 0;
    // The hook runs inside the scan, at every file call. It counts only while the browser is in My
    // Documents, so the steps before and after cost no time.
    platform::SetFileCallHook([&](auto...) {
        if (orvane.GetBrowser().GetPlace().mode == catalog::BROWSE_MYDOCUMENTS) {
            platform::Sleep(2000);
            most_listed = items.GetCount();
        }
        return ErrorCode::Success;
    });
    const ScopeGuard unhook([] { platform::SetFileCallHook({}); });
    const auto tap_at_count = [&](int count, Point at) {
        // The condition is set before the tap, because the first tap itself starts the scan and
        // would otherwise not come back before its end.
        orvane.InterruptWhen([&, count] { return most_listed >= count; });
        orvane.Tap(at);
    };
    // The taps fall at 3, 6 and 9 listed folders. The first starts the scan, the next two, on an
    // entry and on Actions, must do nothing, and the one on Home has to end it.
    tap_at_count(3, orvane.GetEntryRect(u"My Documents").Center());
    EXPECT_EQ(orvane.GetPlace(), u"My Documents");
    tap_at_count(6, orvane.GetBrowser().GetListView().GetItemRect(0)->Center());
    tap_at_count(9, orvane.FindText(u"Actions").value().rect.Center());
    orvane.TapText(u"Home");
    orvane.WaitForLoader();

    EXPECT_EQ(orvane.GetPlace(), u"Home");
    // The scan was cut short: fewer than 20 of the 40 folders were ever listed.
    EXPECT_LT(most_listed, kFolders / 2);
    EXPECT_TRUE(orvane.Shows(u"Browse"));
    // Had the tap on Actions merely been put off, the bar would have opened by now.
    EXPECT_FALSE(orvane.Get(IDC_ACTIONSBAR).IsVisible());
}

TEST(Browsing, LeavingAFolderWhereTheNotesCannotBeWrittenSaysSoOnce)
{
    ViewerJourney orvane;
    orvane.AddPhoto(u"\\Photos\\a.jpg", kBlue);
    orvane.Launch(u"\\Photos");
    // Every thumbnail is to be kept too.
    orvane.GetBrowser().GetSettings().thumb_caching_timeout = 0;
    // The change is made while the cache can still be written, and so far it exists only in
    // memory; leaving the folder is what tries to keep it.
    orvane.BrightenEntry(u"a");
    ASSERT_GT(orvane.GetBrowser().GetItems().GetItem(0)->GetColorAdjust().brightness, 0);

    // As in a folder that the user may not write to, or on a full disk.
    platform::SetFileCallHook([](platform::FileCall call, std::u16string_view path) {
        const bool is_cache = path.ends_with(u"TAlbum.ta_");
        return is_cache && call != platform::FileCall::Open && call != platform::FileCall::Read
                   ? ErrorCode::AccessDenied
                   : ErrorCode::Success;
    });
    const ScopeGuard unhook([] { platform::SetFileCallHook({}); });
    const std::u16string_view message =
        u"The notes and adjustments of the pictures in \\Photos could not be kept.";
    orvane.TapTab(CMD_UP);
    EXPECT_TRUE(orvane.Shows(message)) << orvane.DescribeTexts();
    orvane.TapText(u"OK");
    EXPECT_EQ(orvane.GetPlace(), u"\\");
    EXPECT_FALSE(orvane.Shows(message));

    // What was lost is told once. A thumbnail is made again, and is no loss to tell of.
    orvane.OpenEntry(u"Photos");
    orvane.WaitForLoader();
    orvane.TapTab(CMD_UP);
    EXPECT_FALSE(orvane.Shows(message));
    EXPECT_EQ(orvane.GetPlace(), u"\\");
}

/// Until it goes, as in a folder that the user may not write to, or on a full disk.
[[nodiscard]] auto MakeFolderCachesUnwritable()
{
    // The hook captures nothing and may therefore outlive this function. The guard that is
    // returned takes it away again, so a caller has to hold on to it: dropped at once, it would
    // leave the caches writable.
    platform::SetFileCallHook([](platform::FileCall call, std::u16string_view path) {
        const bool is_cache = path.ends_with(u"TAlbum.ta_");
        return is_cache && call != platform::FileCall::Open && call != platform::FileCall::Read
                   ? ErrorCode::AccessDenied
                   : ErrorCode::Success;
    });
    return ScopeGuard([] { platform::SetFileCallHook({}); });
}

// Draws one stroke across the middle of the picture and makes sure that the canvas really has it,
// since without a note there would be nothing to lose. ASSERT needs a function that returns void,
// and a failure leaves only this function, not the test that called it.
void DrawANote(ViewerJourney& orvane)
{
    orvane.ShowTools();
    orvane.TapBarTab(viewer::IDC_EDIT_DRAWING);
    const Point middle = orvane.GetMiddle();
    orvane.Drag({middle.x - 60, middle.y - 40}, {middle.x + 60, middle.y + 40});
    orvane.TapBarTab(viewer::IDC_EDIT_DONE);
    ASSERT_FALSE(orvane.GetViewer().GetNotesCanvas()->GetObjects().empty());
}

TEST(Browsing, EndingTheProgramWhereTheNotesCannotBeWrittenSaysSoOnce)
{
    enum class Way { BackFromAPictureOfTheCommandLine, CloseOfTheList, CloseFromTheDesktop };
    for (const Way way :
         {Way::BackFromAPictureOfTheCommandLine, Way::CloseOfTheList, Way::CloseFromTheDesktop}) {
        SCOPED_TRACE(static_cast<int>(way));
        ViewerJourney orvane;
        orvane.AddPhoto(u"\\Photos\\a.jpg", kBlue);
        orvane.AddPhoto(u"\\Photos\\b.jpg", kGreen);
        // Only here does the program start with the list. In the other two cases the picture is
        // named on the command line and the viewer comes first.
        if (way == Way::CloseOfTheList) {
            orvane.Launch(u"\\Photos");
            orvane.OpenEntry(u"a");
        } else {
            orvane.Launch(u"\\Photos\\a.jpg");
        }
        DrawANote(orvane);
        // Set after the drawing, so that saving is the first thing to fail. The guard belongs to
        // one pass of the loop, and the next way starts with a disk that works.
        const auto unhook = MakeFolderCachesUnwritable();

        if (way == Way::BackFromAPictureOfTheCommandLine) {
            // As the settings have it by default, leaving the picture ends the program.
            orvane.ShowTools();
            orvane.TapShown(viewer::IDC_BACK);
        } else if (way == Way::CloseOfTheList) {
            orvane.ShowTools();
            orvane.TapShown(viewer::IDC_BACK);
            // Leaving the picture brings back the list and does not end the program, so the
            // message is due only at the second step, the close.
            ASSERT_TRUE(orvane.IsBrowserShown());
            orvane.TapControl(CMD_CLOSE);
        } else {
            orvane.Close();
        }
        EXPECT_TRUE(orvane.Shows(u"The notes and adjustments of the pictures in \\Photos could not be kept."))
            << orvane.DescribeTexts();
        // The exit status is optional, and this checks that there is none yet: the program waits
        // for the OK. A status of 0 would count as true here.
        EXPECT_FALSE(orvane.GetExitStatus());
        orvane.TapText(u"OK");
        EXPECT_EQ(orvane.GetExitStatus(), 0);
    }
}

/// Until it goes, no file can grow past a few bytes, as on a full disk.
[[nodiscard]] auto FillTheDisk()
{
    // Lowers only the soft limit, to 16 bytes, and keeps the hard one, because a process without
    // privileges could not raise that again. The limit holds for the whole process, so the guard
    // should live no longer than needed. A write beyond it fails with an error only while SIGXFSZ
    // is ignored or caught; by default that signal ends the process.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{16, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    return ScopeGuard([usual] { setrlimit(RLIMIT_FSIZE, &usual); });
}

TEST(Browsing, SettingsThatCannotBeWrittenAreToldOfOnce)
{
    const std::u16string_view message = u"The settings could not be kept in ";
    Journey orvane;
    orvane.AddPhoto(u"\\Photos\\a.jpg");
    {
        // The sort is written as the program ends, while its window still stands.
        orvane.Launch(u"\\Photos");
        // The guard ends with this block, so the disk has room again before the next launch. The
        // message appears only at the close, when the sort is written.
        const auto full = FillTheDisk();
        orvane.ChooseFromMainMenu({u"Sort", u"by Name"});
        orvane.TapControl(CMD_CLOSE);
        EXPECT_TRUE(orvane.Shows(message)) << orvane.DescribeTexts();
        EXPECT_TRUE(orvane.Shows(u"There is no room left on the volume."));
        EXPECT_FALSE(orvane.GetExitStatus());
        orvane.TapText(u"OK");
        EXPECT_EQ(orvane.GetExitStatus(), 0);
    }

    // A favourite is written a moment after it was added; what fails later is not told again.
    orvane.Relaunch(u"\\Photos");
    const auto full = FillTheDisk();
    orvane.ChooseFromMainMenu({u"Add to Favorites"});
    // The write comes with a delay, so the message has to be waited for. Without it the OK below
    // would have nothing to close.
    ASSERT_TRUE(orvane.WaitForText(message));
    orvane.TapText(u"OK");
    orvane.ChooseFromMainMenu({u"Sort", u"by Date"});
    orvane.TapControl(CMD_CLOSE);
    // The new sort cannot be written either, but this run has already told of it, and the program
    // ends without asking.
    EXPECT_FALSE(orvane.Shows(message));
    EXPECT_EQ(orvane.GetExitStatus(), 0);
}

TEST(Browsing, AThumbnailThatTakesLongShowsItsPercentage)
{
    Journey orvane;
    orvane.AddPhoto(u"\\Photos\\slow.bmp", kGreen, {1500, 1500});
    // Read by the hook while the loader is at work and cleared by the test, possibly on different
    // threads, hence atomic.
    std::atomic<bool> is_slow = true;
    platform::SetFileCallHook([&](platform::FileCall call, std::u16string_view path) {
        if (is_slow && call == platform::FileCall::Read && path.ends_with(u"slow.bmp")) {
            // Moves the test's clock forward with each read, so the picture counts as slow without
            // real waiting. Reads are held back only once there is some progress, as otherwise no
            // percentage could ever come up.
            orvane.GetClock().Advance(400);
            // The rest of the file arrives only once the user has seen something.
            while (is_slow && orvane.GetBrowser().GetLoader().GetProgress() > 0)
                std::this_thread::yield();
        }
        return ErrorCode::Success;
    });
    const ScopeGuard unhook([] { platform::SetFileCallHook({}); });
    orvane.Launch(u"\\Temp");
    orvane.GetBrowser().OpenPath(u"\\Photos");

    // Must not be an ASSERT: leaving the test here would keep is_slow set, and a read held in the
    // hook would never return.
    EXPECT_TRUE(orvane.WaitForText(u"%"));
    // Has to come before WaitForLoader(), which would otherwise wait for a read that is itself
    // waiting for this flag.
    is_slow = false;
    orvane.WaitForLoader();
    EXPECT_FALSE(orvane.Shows(u"%"));
    EXPECT_TRUE(IsNear(orvane.GetThumbnailColor(u"slow"), kGreen));
}

TEST(Browsing, BrokenPicturesAndVanishedFoldersAreNoHarm)
{
    Journey orvane;
    orvane.WriteFile(u"\\Photos\\broken.jpg", "no picture");
    // The file has the start of an album but nothing after it, so it is listed and turns out to be
    // empty only when opened.
    orvane.WriteFile(u"\\Photos\\broken album.tab", "TAB 101");
    orvane.AddPhoto(u"\\Photos\\good.jpg", kGreen);
    orvane.MakeFolder(u"\\Photos\\Gone");
    orvane.Launch(u"\\Photos");
    EXPECT_THAT(orvane.GetEntries(), Contains(u"broken"));
    EXPECT_TRUE(IsNear(orvane.GetThumbnailColor(u"good"), kGreen));

    // The list was read before the folder went, so its entry can still be tapped. Opening it gives
    // an empty list under its name, and Up leads back for the next one.
    std::filesystem::remove_all(orvane.DesktopPath(u"\\Photos\\Gone"));
    for (const auto* name : {u"Gone", u"broken album"}) {
        orvane.OpenEntry(name);
        EXPECT_THAT(orvane.GetEntries(), IsEmpty());
        EXPECT_TRUE(orvane.Shows(name));
        orvane.TapTab(CMD_UP);
    }
}

TEST(Browsing, TheLetterBarFollowsWhatTellsTheNamesApart)
{
    Journey orvane;
    orvane.MakeFolder(u"\\Photos\\Zoo");
    for (const int number : {101, 102, 103, 104, 301, 302, 701, 702})
        orvane.AddPhoto(Numbered(u"\\Photos\\IMG_", number, u".jpg"));
    orvane.Launch(u"\\Photos");
    const auto get_letters = [&] {
        CBrowserListView& list = orvane.GetBrowser().GetListView();
        skin::LetterEntry entries[skin::kMaxLetters];
        std::vector<std::tuple<char, int, int>> letters;
        // GetLetters() fills the array and returns how many entries it wrote; the rest of the
        // array must not be read.
        for (const auto& entry : std::span(entries, list.GetLetters(*list.GetScrollBar(), entries)))
            letters.emplace_back(entry.letter, entry.first_item, entry.item_count);
        return letters;
    };
    // Sorted by date, the list offers no letters.
    EXPECT_THAT(get_letters(), IsEmpty());
    orvane.ChooseFromMainMenu({u"Sort", u"by Name"});
    // All photos begin with IMG_, so the first character that differs, the digit behind it,
    // becomes the letter. The folder Zoo comes first as item 0 and gets none, so '1' starts at
    // item 1 with 4 photos, '3' at 1 + 4 = 5 with 2, and '7' at 5 + 2 = 7.
    EXPECT_THAT(get_letters(),
                ElementsAre(std::tuple{'1', 1, 4}, std::tuple{'3', 5, 2}, std::tuple{'7', 7, 2}));
}

} // namespace
} // namespace orvane::test
