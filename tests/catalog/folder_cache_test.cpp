/*
 * Checks the cache file that a folder gets for its pictures' thumbnails, notes and adjustments.
 * The tests write such a file with known records, browse the folder, change items and compare the
 * file byte for byte with the one they expect. A cached thumbnail is blue while its picture is
 * red, so the colour tells whether it came from the cache or was decoded. Changes reach the file
 * when the list is flushed or cleared, and Browse clears it first, so a second Browse both saves
 * and reads again.
 */
#include "catalog/records/cache_cleanup.h"
#include "catalog/records/thumbnail_block.h"
#include "tests/catalog/catalog_test.h"
#include "tests/support/platform/file_faults.h"
#include "tests/support/platform/process.h"

namespace orvane::test {
namespace {

const std::u16string kFolder = u"\\P";
const std::u16string kCache = u"\\P\\TAlbum.ta_";
// Where the first record starts in a cache file; the offsets that tests poke count from here.
constexpr std::size_t kFirstRecord = 248;

/// A folder of three red pictures.
class FolderCache : public CatalogTest {
protected:
    FolderCache()
    {
        for (const char16_t* name : {u"\\a.jpg", u"\\b.jpg", u"\\c.jpg"})
            AddPicture(kFolder + name);
    }

    /// A record that is up to date with the picture, with a blue thumbnail where the picture is red.
    static RecordFixture RecordOf(const std::u16string& name, FileBytes notes)
    {
        // The time and size are those of the file at this moment, and a record that differs from
        // them counts as outdated. So the picture must exist and have its final age before this is
        // called. The dimensions are deliberately not the real 64 by 48, which shows where they
        // came from.
        const platform::FindData file = *platform::GetFileInformation(kFolder + u'\\' + name);
        return {.name = name,
                .notes = std::move(notes),
                .thumbnail = MakeTaggedThumbnail(MakeImageFile(kCell, kBlue)),
                .file_time = file.last_write_time.ticks,
                .file_size = static_cast<std::uint32_t>(file.size),
                .dimensions = {640, 480},
                .contrast = 7};
    }

    FileBytes WriteCacheOfAllThree(int version = 120)
    {
        // The list may still have something to save; clearing it later would write over the file
        // made here.
        list.Clear();
        FileBytes file = MakeCacheFile(
            version, {RecordOf(u"a.jpg", {1}), RecordOf(u"b.jpg", {2}), RecordOf(u"c.jpg", {3})});
        device.WriteFile(kCache, file);
        return file;
    }

    void ExpectCachedRecord(std::u16string_view name, const FileBytes& notes)
    {
        EXPECT_EQ(Item(name).GetNotes(), notes);
        EXPECT_EQ(Item(name).GetColorAdjust().contrast, 7);
        EXPECT_THAT(MiddleOf(LoadThumbnail(name)), IsAbout(kBlue));
    }
};

TEST_F(FolderCache, LoadsBothVersionsAndEveryFormOfThumbnail)
{
    // Without this flag the zoom and rotation in the records would not be taken over.
    settings.caching.Set(CachingFlag::ViewState);
    // The record says A.JPG and the file is a.jpg; with no closer match, case does not matter.
    std::vector records = {RecordOf(u"A.JPG", {1, 2, 3}), RecordOf(u"b.jpg", {}), RecordOf(u"c.jpg", {4})};
    records[0].text_note = u"Sch\u00F6n";
    records[0].gamma = {-1, 2, -3};
    records[0].zoom = 1.5;
    records[0].rotation = 90;
    records[1].thumbnail = MakePlainThumbnail(MakeImageFile(kCell, kBlue));
    // A zoom of 0 means that no view was stored, so the rotation next to it is ignored too.
    records[1].zoom = 0;
    records[1].rotation = 90;
    records[2].thumbnail = MakeUncompressedThumbnail({33, 32}, To565(kBlue));

    for (const int version : {101, 120}) {
        SCOPED_TRACE(version);
        list.Clear();
        device.WriteFile(kCache, MakeCacheFile(version, records));
        Browse(kFolder);
        ExpectCachedRecord(u"a.jpg", {1, 2, 3});
        ExpectCachedRecord(u"b.jpg", {});
        ExpectCachedRecord(u"c.jpg", {4});

        CItem& first = Item(u"a.jpg");
        EXPECT_EQ(first.GetTextNote(), u"Sch\u00F6n");
        EXPECT_EQ(first.GetColorAdjust(), (imaging::ColorAdjust{-1, 2, -3, 7, 0, 0}));
        EXPECT_EQ(first.GetDimensions(), (Size{640, 480}));
        EXPECT_EQ(first.GetViewState().zoom, 1.5);
        EXPECT_EQ(first.GetViewState().rotation, 90);
        EXPECT_EQ(Item(u"b.jpg").GetViewState().rotation, ViewState::kUnsetRotation);
    }
}

TEST_F(FolderCache, WritesExactlyTheDocumentedBytesIntoAHiddenFile)
{
    Browse(kFolder);
    CItem& item = Item(u"b.jpg");
    // Asking makes the item find out its dimensions, which is why the record is expected to have
    // 64 by 48.
    item.GetDimensions();
    item.SetTextNote(u"note");
    item.SetNotes({9, 8, 7});
    item.SetColorAdjust({.gamma_red = -1, .gamma_blue = 3, .contrast = 7});
    // Leaving the list writes the file. Only the item that was changed gets a record, and it has
    // no thumbnail, since the settings do not ask for one.
    list.Clear();

    RecordFixture expected = RecordOf(u"b.jpg", {9, 8, 7});
    expected.text_note = u"note";
    expected.gamma = {-1, 0, 3};
    expected.dimensions = {64, 48};
    expected.thumbnail = {};
    EXPECT_EQ(device.ReadBytes(kCache), MakeCacheFile(120, {expected}));
    // The leading dot is how a hidden file of the device appears on the desktop side.
    EXPECT_THAT(device.List(kFolder), ElementsAre(".TAlbum.ta_", "a.jpg", "b.jpg", "c.jpg"));
}

TEST_F(FolderCache, BrowsingStoresOnlyWhatTheSettingsAskFor)
{
    const auto look_and_leave = [&] {
        Browse(kFolder);
        LoadThumbnail(u"a.jpg");
        Item(u"b.jpg").SetZoom(2);
        list.Clear();
    };
    look_and_leave();
    EXPECT_FALSE(device.Exists(kCache));

    // Asking for thumbnails has no effect as long as caching itself is not enabled.
    settings.caching = CachingFlag::Thumbnails;
    settings.thumb_caching_timeout = BrowserSettings::kCacheEveryThumbnail;
    look_and_leave();
    EXPECT_FALSE(device.Exists(kCache));

    settings.caching.Set({CachingFlag::Enabled, CachingFlag::ViewState});
    look_and_leave();
    const FileBytes file = device.ReadBytes(kCache);
    // Offset 84 of the record tells where its thumbnail block is and offset 88 how long it is.
    // Twelve bytes come before the JPEG, so a block of 1000 bytes holds 988 of it.
    const auto jpeg = file.begin() + Peek32(file, kFirstRecord + 84) + 12;
    const ProcessOptions thumbnail{std::string(jpeg, jpeg + Peek32(file, kFirstRecord + 88) - 12), {}, true};
    EXPECT_EQ(RunProcess({"identify", "-format", "%m %h %Q", "-"}, thumbnail).out, "JPEG 32 85");

    look_and_leave();
    // A second visit that changes nothing must leave the same bytes.
    EXPECT_EQ(device.ReadBytes(kCache), file);
    Browse(kFolder);
    EXPECT_EQ(Item(u"b.jpg").GetViewState().zoom, 2);

    // That thumbnail would be blurred in a larger cell.
    device.WriteFile(u"\\P\\a.jpg", MakeImageFile({64, 48}, kGreen));
    // The picture is green by now, but the list was made before that. The cell of 32 is still
    // served by the red thumbnail from the cache, while the one of 48 is decoded from the file.
    EXPECT_THAT(MiddleOf(LoadThumbnail(u"a.jpg")), IsAbout(kRed));
    EXPECT_THAT(MiddleOf(LoadThumbnail(u"a.jpg", {48, 48})), IsAbout(kGreen));
}

TEST_F(FolderCache, AnAdjustmentChangesOnlyItsOwnField)
{
    FileBytes file = WriteCacheOfAllThree();
    Browse(kFolder);
    // The contrast is the 7 that the record has already, so the brightness is the only real
    // change. It is at offset 68, and no other byte may differ.
    Item(u"a.jpg").SetColorAdjust({.contrast = 7, .brightness = -2});
    list.Clear();
    Poke(file, kFirstRecord + 68, -2);
    EXPECT_EQ(device.ReadBytes(kCache), file);
}

TEST_F(FolderCache, AGrowingRecordMovesTheOthersWithTheirThumbnails)
{
    for (const int version : {101, 120}) {
        WriteCacheOfAllThree(version);
        Browse(kFolder);
        // The notes grow from one byte to 5000, too many for the old place, so the records behind
        // must move and the thumbnail offsets in them must follow. The file is written as version
        // 120 even if it was 101.
        const FileBytes long_notes(5000, 6);
        Item(u"a.jpg").SetNotes(long_notes);
        EXPECT_EQ(list.FlushFolderCaches(), IMG_OK);
        EXPECT_EQ(device.ReadBytes(kCache),
                  MakeCacheFile(120, {RecordOf(u"a.jpg", long_notes), RecordOf(u"b.jpg", {2}),
                                      RecordOf(u"c.jpg", {3})}));
        ExpectCachedRecord(u"a.jpg", long_notes);
        ExpectCachedRecord(u"c.jpg", {3});
    }
}

TEST_F(FolderCache, AChangedPictureLosesItsThumbnailAndKeepsItsNotes)
{
    WriteCacheOfAllThree();
    // The first picture keeps its size and gets another time; the second keeps its time and gets
    // another size. Either is enough to make the thumbnail outdated.
    SetAge(u"\\P\\a.jpg", 5);
    AddPicture(u"\\P\\b.jpg", kRed, 0, {640, 48});
    // The second visit reads what the first one wrote on leaving.
    for (int visit = 0; visit < 2; ++visit) {
        Browse(kFolder);
        EXPECT_EQ(Item(u"a.jpg").GetNotes(), FileBytes{1});
        EXPECT_THAT(MiddleOf(LoadThumbnail(u"a.jpg")), IsAbout(kRed));
        EXPECT_EQ(Item(u"b.jpg").GetDimensions(), (Size{640, 48}));

        // Writing the record with the picture's new time must not revive the old thumbnail.
        Item(u"a.jpg").SetColorAdjust({.contrast = 1});
    }
}

TEST_F(FolderCache, DropsTheRecordsOfPicturesThatAreGoneButNotOfThoseThatAreOnlyUnlisted)
{
    // The dot makes this file hidden, so the list does not show it although it exists. Its record
    // must stay.
    AddPicture(u"\\P\\.hidden.jpg");
    const RecordFixture hidden = RecordOf(u".hidden.jpg", {4});
    device.WriteFile(kCache, MakeCacheFile(120, {RecordOf(u"a.jpg", {1}), hidden, RecordOf(u"b.jpg", {2})}));
    // Deleted before the visit, so the scan never lists it and the flush drops its record without
    // any edit.
    platform::DeleteFile(u"\\P\\a.jpg");
    Browse(kFolder);
    list.FlushFolderCaches();
    EXPECT_EQ(device.ReadBytes(kCache), MakeCacheFile(120, {hidden, RecordOf(u"b.jpg", {2})}));

    platform::DeleteFile(u"\\P\\b.jpg");
    // This one goes while it is listed, and the removal is saved when the list is cleared.
    list.RemoveAt(list.FindByName(u"b.jpg"));
    list.Clear();
    EXPECT_EQ(device.ReadBytes(kCache), MakeCacheFile(120, {hidden}));
}

TEST_F(FolderCache, TwinsThatDifferInCaseKeepTheirOwnNotes)
{
    // Written on the desktop side, where names that differ only in case are two files.
    WriteDesktopFile(device.DesktopPath(kFolder) / "A.jpg", "x");
    Browse(kFolder);
    Item(u"a.jpg").SetNotes({1});
    Browse(kFolder);
    // Its twin has a record by now, which must not be lent to this file just because the names
    // match without regard to case.
    EXPECT_THAT(Item(u"A.jpg").GetNotes(), IsEmpty());
    Item(u"A.jpg").SetNotes({2});
    Browse(kFolder);
    EXPECT_EQ(Item(u"a.jpg").GetNotes(), FileBytes{1});
    EXPECT_EQ(Item(u"A.jpg").GetNotes(), FileBytes{2});
}

TEST_F(FolderCache, TwoListingsOfOneFolderDoNotUndoEachOther)
{
    WriteCacheOfAllThree();
    Browse(kFolder);
    CItemList other(context);
    ScanSource(other, BROWSE_FOLDER, kFolder);
    other.GetItem(other.FindByName(u"a.jpg"))->SetNotes({5, 5, 5});
    // This list still has the old notes in memory. The other list saves first, so writing the
    // whole item afterwards would undo the new notes; only the changed field may be written.
    Item(u"a.jpg").SetColorAdjust({.contrast = 7, .brightness = 1});
    other.Clear();

    Browse(kFolder);
    ExpectCachedRecord(u"a.jpg", {5, 5, 5});
    EXPECT_EQ(Item(u"a.jpg").GetColorAdjust().brightness, 1);
}

TEST_F(FolderCache, NotesTooLargeForARecordCostNobodyElseTheirs)
{
    WriteCacheOfAllThree();
    Browse(kFolder);
    Item(u"a.jpg").SetNotes(FileBytes(kMaxRecordPart, 1));
    Item(u"b.jpg").SetNotes({2, 2});
    // The flush reports the failure but goes on to the other items. The oversized notes are given
    // up, and the record keeps those it had.
    EXPECT_EQ(list.FlushFolderCaches(), IMGERR_RECORD_SIZE);
    Browse(kFolder);
    ExpectCachedRecord(u"a.jpg", {1});
    ExpectCachedRecord(u"b.jpg", {2, 2});
}

TEST_F(FolderCache, EveryRecordSurvivesAWriteThatFailsAtAnyPoint)
{
    AddPicture(u"\\P\\d.jpg");
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"in place", [&] { Item(u"b.jpg").SetColorAdjust({.contrast = 7, .brightness = 1}); }},
        {"append", [] {}},
        {"grow", [&] { Item(u"a.jpg").SetTextNote(u"longer"); }},
    };
    for (const auto& [what, edit] : edits) {
        for (const auto lasting : {FileFaults::Lasting::Once, FileFaults::Lasting::FromThenOn}) {
            bool struck = true;
            // Makes the first file operation fail, then the second and so on, until a round ends
            // without reaching the fault. By then each step of the write has failed once.
            for (int n = 1; struck; ++n) {
                SCOPED_TRACE(testing::Message() << what << ' ' << n);
                WriteCacheOfAllThree();
                Browse(kFolder);
                edit();
                Item(u"d.jpg").SetNotes({4});
                imaging::ImageResult result{};
                {
                    // The faults last only to the end of this block, so the reading below is not
                    // disturbed.
                    const FileFaults faults(n, ErrorCode::WriteFault, lasting);
                    result = list.FlushFolderCaches();
                    struck = faults.HasStruck();
                }

                // A fresh list has nothing in memory and shows what is really in the file.
                CItemList reread(context);
                ScanSource(reread, BROWSE_FOLDER, kFolder);
                reread.SetSortOrder({SortKey::Name});
                reread.Sort();
                // The record number i has the single note i + 1. After a failure the new fourth
                // record may be missing, but the first three must be there.
                for (std::uint8_t i = 0; i < (result == IMG_OK ? 4 : 3); ++i)
                    EXPECT_THAT(reread.GetItem(i)->GetNotes(), ElementsAre(i + 1));

                // What could not be written is tried again.
                Browse(kFolder);
                EXPECT_EQ(Item(u"d.jpg").GetNotes(), FileBytes{4});
            }
        }
    }
}

TEST_F(FolderCache, DamageEndsTheReadingAndIsMendedByTheNextWrite)
{
    const FileBytes whole = WriteCacheOfAllThree();
    const std::size_t second = kFirstRecord + Peek32(whole, kFirstRecord + 4);
    // Offsets 4 and 8 are in the head of the record: a length of 0 would never lead on to the next
    // one, and a huge one leads out of the file. The later two rows announce parts larger than the
    // record can have.
    const std::pair<std::size_t, std::uint32_t> damages[] = {
        {second + 4, 0},       {second + 4, 0xFFFFFFFF},   {second + 8, 199},
        {second + 192, 70000}, {second + 200, 0x7FFFFFFE},
    };
    for (const auto& [offset, value] : damages) {
        SCOPED_TRACE(offset - second);
        FileBytes file = whole;
        Poke(file, offset, value);
        list.Clear();
        device.WriteFile(kCache, file);
        Browse(kFolder);
        EXPECT_THAT(Item(u"b.jpg").GetNotes(), IsEmpty());
        // A new note forces a write. It must keep the good record before the damage and leave a
        // file that can be read to its end.
        Item(u"c.jpg").SetNotes({9});
        Browse(kFolder);
        ExpectCachedRecord(u"a.jpg", {1});
        EXPECT_EQ(Item(u"c.jpg").GetNotes(), FileBytes{9});
    }
}

TEST_F(FolderCache, ABadThumbnailIsDecodedAfresh)
{
    FileBytes wrong_size = MakeUncompressedThumbnail(kCell, To565(kBlue));
    // The size in the block no longer agrees with the pixels that follow.
    Poke(wrong_size, 0, Peek32(wrong_size, 0) + 4);
    imaging::CImageBuffer picture;
    EXPECT_EQ(ReadThumbnailBlock(wrong_size, picture).error(), IMGERR_BAD_DATA);

    FileBytes file = WriteCacheOfAllThree();
    const std::size_t second = kFirstRecord + Peek32(file, kFirstRecord + 4);
    // Spoils the first bytes of one JPEG, behind the twelve that precede it. The other record's
    // thumbnail offset is set far beyond the end of the file. Both pictures are then decoded from
    // their own files, and the notes are not affected.
    Poke(file, Peek32(file, kFirstRecord + 84) + 12, 0);
    Poke(file, second + 84, 0xFFFFFFF0);
    device.WriteFile(kCache, file);
    Browse(kFolder);
    EXPECT_THAT(MiddleOf(LoadThumbnail(u"a.jpg")), IsAbout(kRed));
    EXPECT_THAT(MiddleOf(LoadThumbnail(u"b.jpg")), IsAbout(kRed));
    EXPECT_EQ(Item(u"b.jpg").GetNotes(), FileBytes{2});
}

TEST_F(FolderCache, ResettingTakesRecordsOutAndLeavesNoEmptyFile)
{
    WriteCacheOfAllThree();
    Browse(kFolder);
    Item(u"b.jpg").ClearCache(ForgetCache::Yes);
    list.FlushFolderCaches();
    EXPECT_EQ(device.ReadBytes(kCache),
              MakeCacheFile(120, {RecordOf(u"a.jpg", {1}), RecordOf(u"c.jpg", {3})}));

    // Once the last record is taken out, the file itself goes.
    for (CItem* item : list.GetEntries())
        item->ClearCache(ForgetCache::Yes);
    list.Clear();
    EXPECT_FALSE(device.Exists(kCache));

    // A valid file without records is removed by the visit alone, with nothing edited.
    device.WriteFile(kCache, MakeCacheFile(101, {}));
    Browse(kFolder);
    EXPECT_FALSE(device.Exists(kCache));
}

TEST_F(FolderCache, DeletingAllCachesReachesCardsAndTilesButFollowsNoLink)
{
    const TempFolder outside;
    WriteDesktopFile(outside.Path() / ".TAlbum.ta_", "x");
    // The link is inside a folder that is searched, so following it would delete the file outside.
    std::filesystem::create_directory_symlink(outside.Path(), device.DesktopPath(kFolder) / "link");
    WriteCacheOfAllThree();
    device.WriteFile(device.AddCard() + u"\\deep\\er\\Folder.pn_", "x");
    device.WriteFile(u"\\Program Files\\Orvane\\ImgCache\\Albums.pn_", "x");

    // The three are the folder's own cache, the one deep down on the card and the one in the
    // program's ImgCache folder.
    EXPECT_EQ(DeleteAllCaches(), 3);
    EXPECT_THAT(device.List(kFolder), ElementsAre("a.jpg", "b.jpg", "c.jpg", "link"));
    EXPECT_TRUE(std::filesystem::exists(outside.Path() / ".TAlbum.ta_"));
}

} // namespace
} // namespace orvane::test
