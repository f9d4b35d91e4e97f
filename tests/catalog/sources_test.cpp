/*
 * Runs the catalog's sources against a test device: folder scans that fill a list, recent entries
 * kept in the registry, file names made safe, and web addresses read through a temporary copy. The
 * scan tests share a fixture: they write files, browse a path in some mode and compare the names
 * in the list. The walker test replaces the clock too, and the download test answers its requests
 * from a server of its own.
 */
#include "catalog/names.h"
#include "catalog/sources/folder_walker.h"
#include "catalog/sources/path_stream.h"
#include "catalog/sources/recent_list.h"
#include "platform/system/registry.h"
#include "platform/text/format.h"
#include "tests/catalog/catalog_test.h"
#include "tests/support/platform/http_server.h"
#include "tests/support/platform/test_clock.h"

namespace orvane::test {
namespace {

using platform::Format;
using platform::RegRoot;
using Texts = std::vector<std::u16string>;

constexpr std::u16string_view kFavoritesKey = u"Software\\TALVO\\Orvane\\Favorites\\RecentFiles";

class Scanning : public CatalogTest {
protected:
    void AddFiles(const Texts& paths)
    {
        // The content is no picture, yet the .jpg files are listed below: a scan goes by the name.
        for (const std::u16string& path : paths)
            device.WriteFile(path, "x");
    }
};

TEST_F(Scanning, EachModeListsItsOwnFoldersToItsOwnDepth)
{
    const std::u16string card = device.AddCard();
    AddFiles({u"\\My Documents\\a.jpg", u"\\My Documents\\notes.txt", u"\\My Documents\\.hidden.jpg",
              u"\\My Documents\\1\\2\\3\\4\\b.PNG", u"\\My Documents\\1\\2\\3\\4\\5\\deep.jpg",
              u"\\My Documents\\1\\2\\3\\4\\5\\album.TAB", card + u"\\My Documents\\c.jpg",
              card + u"\\DCIM\\100\\camera.jpg"});
    // The depth limits show in the folders 1 to 5. b.PNG lies four folders down and is found by
    // BROWSE_MYDOCUMENTS; deep.jpg lies five down and is not, though BROWSE_PICKED_TREE reaches
    // it. BROWSE_MYALBUMS also goes down to the fifth. BROWSE_FOLDER lists the subfolder itself,
    // BROWSE_PICKED_FOLDER leaves it out.
    const struct {
        BrowseMode mode;
        Texts names;
    } cases[] = {
        {BROWSE_MYDOCUMENTS, {u"a.jpg", u"b.PNG", u"c.jpg"}},
        {BROWSE_CAMERAROLL, {u"camera.jpg"}},
        {BROWSE_MYALBUMS, {u"album.TAB"}},
        {BROWSE_FOLDER, {u"1", u"a.jpg"}},
        {BROWSE_PICKED_FOLDER, {u"a.jpg"}},
        {BROWSE_PICKED_TREE, {u"a.jpg", u"album.TAB", u"b.PNG", u"deep.jpg"}},
    };
    for (const auto& c : cases) {
        // The same path goes to each mode, but c.jpg and camera.jpg lie on the card, so the first
        // two modes choose their own folders.
        Browse(u"\\My Documents\\", c.mode);
        EXPECT_EQ(Names(), c.names) << static_cast<int>(c.mode);
    }
    // These lookups rely on the last case of the table, the picked tree, still being in the list.
    // The lookup ignores case: b.png finds b.PNG.
    EXPECT_EQ(Item(u"b.png").GetPath(), u"\\My Documents\\1\\2\\3\\4\\b.PNG");
    EXPECT_EQ(Item(u"album.TAB").GetType(), ItemType::Album);

    Browse({}, BROWSE_DEVICE);
    EXPECT_EQ(Item(u"Storage Card").GetPath(), card);
    EXPECT_EQ(list.GetFolderEntryCount(), list.GetCount());

    settings.flags.Set(BrowserFlag::ShowHidden);
    // The file with the leading dot was left out above and appears only now that the flag is set.
    Browse(u"\\My Documents", BROWSE_FAVORITE_FOLDER);
    EXPECT_THAT(Names(), ElementsAre(u".hidden.jpg", u"a.jpg"));

    Browse(u"\\Nowhere");
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_EQ(ScanSource(list, BROWSE_HOME, {}), IMGERR_NO_IMAGE);
}

TEST_F(Scanning, ListsALinkedFolderButNeverWalksIntoIt)
{
    AddFiles({u"\\P\\a.jpg"});
    // The link points to the folder that holds it, so walking into it would meet a.jpg again at
    // each level.
    std::filesystem::create_directory_symlink(".", device.DesktopPath(u"\\P") / "loop");
    Browse(u"\\P", BROWSE_PICKED_TREE);
    EXPECT_THAT(Names(), ElementsAre(u"a.jpg"));
    Browse(u"\\P");
    EXPECT_THAT(Names(), ElementsAre(u"loop", u"a.jpg"));
}

TEST_F(Scanning, EndsWhenTheCallbackSaysSoAndKeepsWhatItFound)
{
    AddFiles({u"\\P\\a.jpg", u"\\P\\b.jpg", u"\\P\\c.jpg", u"\\P\\d.jpg"});
    int asked = 0;
    // The callback returns true to go on. It does so twice and returns false on the third call,
    // before a third file is added, which leaves two files.
    ScanSource(list, BROWSE_PICKED_TREE, u"\\P", [&] { return ++asked < 3; });
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(FolderWalker, ReportsAfter21EntriesOnlyWhenTimeHasPassed)
{
    class CSlowWalker : public CFolderWalker {
    public:
        using CFolderWalker::CFolderWalker;
        bool Filter(std::u16string_view, const platform::FindData&) override
        {
            // Time passes only here, so the delay decides whether the walker finds its callback
            // due. Returning false keeps the entries out of the result; the test needs just their
            // count.
            clock.Advance(delay);
            ++seen;
            return false;
        }
        TestClock clock;
        platform::Milliseconds delay = 0;
        int seen = 0;
    };

    TestDevice device;
    for (int i = 0; i < 30; ++i)
        device.WriteFile(Format(u"\\P\\%d", i), "x");
    const BrowserSettings settings;
    // At 100 per entry the callback is due at the 21st entry, and the walk ends before that one
    // reaches Filter, so 20 are seen. Without delay the 30 files pass. Note that true ends this
    // walk, whereas it continues a scan in ScanSource.
    for (const auto& [delay, seen] : {std::pair{0, 30}, {100, 20}}) {
        CSlowWalker walker(settings);
        walker.delay = delay;
        walker.Enqueue(u"\\P");
        walker.SetCallback([](WalkPhase) { return true; });
        walker.Walk();
        EXPECT_EQ(walker.seen, seen);
    }
}

TEST(RecentList, KeepsTheNewestFirstAndOnlyOnce)
{
    const TestDevice device;
    CRecentList favorites = CRecentList::Favorites();
    favorites.Add(u"\\A\\");
    favorites.Add(u"\\B");
    // This is the first entry again, despite the case and the trailing backslash. It moves to the
    // front and takes the newest spelling.
    favorites.Add(u"\\a");
    EXPECT_THAT(favorites.GetAll(), ElementsAre(u"\\a", u"\\B"));
    EXPECT_TRUE(favorites.Remove(u"\\A"));
    EXPECT_FALSE(favorites.Remove(u"\\A"));

    // \B is still in the list, so these make 25 entries for 24 places. The oldest, \B, drops out
    // and \0 becomes the last, at index 23.
    for (int i = 0; i < 24; ++i)
        favorites.Add(Format(u"\\%d", i));
    EXPECT_EQ(platform::RegistryGetDword(RegRoot::LocalMachine, kFavoritesKey, u"FCount"), 24U);
    EXPECT_EQ(favorites.GetAt(23), u"\\0");
    EXPECT_EQ(favorites.GetAt(24), std::nullopt);
}

TEST(RecentList, UnderstandsMarkedAndBrokenEntries)
{
    const TestDevice device;
    // A trailing tab, a menu prefix such as "&1 " and a trailing backslash are stripped; entries
    // with nothing left are skipped.
    const Texts stored = {u"\\Tab\t", u"&1 \\Menu", u"", u"&", u"\\Slash\\"};
    // The count claims far more entries than the five stored, and would be -1 as a signed number.
    // Neither may keep the valid entries from being read.
    platform::RegistrySetDword(RegRoot::LocalMachine, kFavoritesKey, u"FCount", 0xFFFFFFFF);
    for (std::size_t i = 0; i < stored.size(); ++i)
        platform::RegistrySetString(RegRoot::LocalMachine, kFavoritesKey, Format(u"File%d", i), stored[i]);

    EXPECT_THAT(CRecentList::Favorites().GetAll(), ElementsAre(u"\\Tab", u"\\Menu", u"\\Slash"));
    // The entry is stored with its tab, yet the cleaned name must find it.
    EXPECT_TRUE(CRecentList::Favorites().Remove(u"\\Tab"));
}

TEST(MakeSafeFileName, GivesOneVisibleName)
{
    // Only the part after the last slash or backslash survives, and an empty rest becomes "_". A
    // leading dot gets a "_" in front, which also robs ".." of its meaning. The star, the line
    // feed and the lone surrogate turn into one underscore each, while the surrogate pair of the
    // wave stays. The long name is cut to 124 + 4 = 128 units, so that it keeps its extension.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"beach \U0001F30A.jpg", u"beach \U0001F30A.jpg"},
        {u"..\\..\\Windows\\a.jpg", u"a.jpg"},
        {u"/etc/a.jpg", u"a.jpg"},
        {u"..", u"_.."},
        {u".profile", u"_.profile"},
        {u"folder\\", u"_"},
        {u"a*\n\xDC5C.jpg", u"a___.jpg"},
        {std::u16string(500, u'x') + u".jpg", std::u16string(124, u'x') + u".jpg"},
    };
    for (const auto& [name, safe] : cases)
        EXPECT_EQ(MakeSafeFileName(name), safe);
}

std::string ReadAddress(std::u16string_view address)
{
    const foundation::StreamPtr stream = OpenPathStream(address, ReadAhead::No);
    // Without a stream the buffer is empty, and a failed read gives the same answer as a missing
    // stream.
    FileBytes bytes(stream ? stream->GetSize() : 0);
    return stream && stream->ReadExactly(bytes) ? std::string(bytes.begin(), bytes.end()) : "no stream";
}

TEST(OpenPathStream, DownloadsEachAddressOnceIntoAFileOfItsOwn)
{
    TestDevice device;
    HttpServer server;
    server.StandInFor(u"pictures.example");
    server.Handle("/one/a.jpg", [](const ReceivedRequest&) { return HttpReply{200, "one", {}, {}}; });
    server.Handle("/two/a.jpg", [](const ReceivedRequest&) { return HttpReply{200, "two", {}, {}}; });
    // This file already has the name that the first download would take, so the copy needs another
    // one and must not overwrite it.
    device.WriteFile(u"\\Temp\\a.jpg", "not ours");

    EXPECT_EQ(ReadAddress(u"http://pictures.example/one/a.jpg"), "one");
    EXPECT_EQ(ReadAddress(u"http://pictures.example/two/a.jpg?size=2"), "two");
    EXPECT_EQ(ReadAddress(u"http://pictures.example/one/a.jpg"), "one");
    // Three reads but two requests: the third read was served from the copy made by the first.
    EXPECT_EQ(server.GetRequests().size(), 2U);
    EXPECT_EQ(ReadAddress(u"http://pictures.example/missing.jpg"), "no stream");
    // The backslashes in the address must not lead out of the temporary folder, so just the last
    // part becomes the name.
    EXPECT_EQ(MakeTempCopyPath(u"http://pictures.example/..\\Windows\\b.jpg").path, u"\\Temp\\b.jpg");
    EXPECT_THAT(MakeTempCopyPath(u"ftp://pictures.example/b.jpg").path, IsEmpty());

    // Deletes the copies made for addresses but not the file that was there before; the failed
    // download has left nothing behind either.
    DeleteTempCopies();
    EXPECT_THAT(device.List(u"\\Temp"), ElementsAre("a.jpg"));
    EXPECT_EQ(device.ReadFile(u"\\Temp\\a.jpg"), "not ours");
}

} // namespace
} // namespace orvane::test
