/*
 * Checks CRecycleBinIndex against index files built byte by byte, along with the purge, limit and
 * trim functions that work on top of it. MakeIndex produces the expected bytes or plants an older
 * or damaged file, the index object changes it, and the tests then compare the raw file or read it
 * back through ReadOrigins. The index file cannot be opened twice at once, so one index object has
 * to be gone before the next one opens the same bin.
 */
#include "shell/recycle/recycle_index.h"

#include "foundation/files/path.h"
#include "foundation/io/byte_writer.h"
#include "platform/files/file_system.h"
#include "platform/files/volumes.h"
#include "platform/text/format.h"
#include "tests/support/platform/file_faults.h"
#include "tests/support/platform/test_device.h"

#include <gmock/gmock.h>

namespace orvane::shell {
namespace {

using testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;
using Paths = std::vector<std::u16string>;

constexpr std::u16string_view kBin = u"\\~Recycled";
constexpr std::u16string_view kIndex = u"\\~Recycled\\~Recycle.trb";
constexpr std::uint32_t kFileSize = 1000;

enum class Layout { Current, Older };

// Lays out a 16-byte header, a table of capacity slots of 12 bytes each, then the paths as
// zero-terminated UTF-16. There must be no more paths than capacity, or the table would run past
// area_start.
Bytes MakeIndex(const Paths& paths, std::uint32_t capacity = 256, Layout layout = Layout::Current)
{
    const std::uint32_t area_start = 16 + capacity * 12;
    foundation::ByteWriter file, area;
    file.Text(layout == Layout::Current ? "\xBB\xCC\xEE\xAA" : "\xAA\xCC\xBB\xEE");
    file.U32(paths.size());
    file.U32(capacity);
    file.U32(paths.size() * kFileSize);
    for (const std::u16string& path : paths) {
        // The hash covers the file name alone, so two origins in different folders with the same
        // name share it.
        file.U32(HashBinFileName(foundation::GetFileNamePart(path)));
        file.U32(kFileSize);
        // The current layout counts offsets from the start of the path area, the older one from
        // the start of the file. At capacity 256 the first path is therefore at 0 or at 16 + 256 *
        // 12 = 3088.
        file.U32(area.Position() + (layout == Layout::Older ? area_start : 0));
        area.Utf16(path + u'\0');
    }
    file.Zeros(area_start - file.Position());
    file.Bytes(area.Data());
    return file.Take();
}

// Each path has 14 + 100 + 4 = 118 characters, 238 bytes with its terminator, so 256 of them fill
// 60,928 bytes. A smaller count gives a prefix of a larger one.
Paths MakePaths(int count)
{
    Paths paths;
    // Long enough for 256 of them to need several turns of the copy buffer.
    for (int number = 0; number < count; ++number)
        paths.push_back(platform::Format(u"\\My Documents\\%0100d.jpg", number));
    return paths;
}

// Reads what is in the file through a new index object, until GetEntry has nothing at the next
// position. The object closes on return, so the file is free again for the caller.
Paths ReadOrigins()
{
    CRecycleBinIndex index(kBin, CreateIndex::No);
    Paths origins;
    while (const auto entry = index.GetEntry(origins.size()))
        origins.push_back(entry->origin);
    return origins;
}

struct RecycleIndex : testing::Test {
    RecycleIndex() { platform::CreateDirectory(kBin); }

    // Files with the same name overwrite each other in the bin while each origin still gets its
    // own entry. The recorded size is whatever the test passes, not the five bytes written.
    void Bin(std::u16string_view origin, std::uint32_t size, std::u16string_view bin = kBin)
    {
        device.WriteFile(foundation::JoinPath(bin, foundation::GetFileNamePart(origin)), "photo");
        EXPECT_TRUE(OpenRecycleIndex(bin, CreateIndex::Yes)->Add(size, origin));
    }

    test::TestDevice device;
};

TEST_F(RecycleIndex, IsLaidOutToTheByte)
{
    // Without permission to create the index, Add fails and leaves no file behind.
    EXPECT_FALSE(CRecycleBinIndex(kBin, CreateIndex::No).Add(kFileSize, u"\\a.jpg"));
    EXPECT_THAT(device.List(kBin), ElementsAre());

    CRecycleBinIndex index(kBin, CreateIndex::Yes);
    // The bytes 0, 1, 0, 0 are the capacity of 256 in little-endian order; count and total are
    // zero.
    Bytes expected{0xBB, 0xCC, 0xEE, 0xAA, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    expected.resize(3088);
    EXPECT_EQ(device.ReadBytes(kIndex), expected);

    EXPECT_FALSE(index.Add(kFileSize, u"a.jpg"));
    // An origin must start with a backslash, and this one of 260 characters is too long.
    EXPECT_FALSE(index.Add(kFileSize, u'\\' + std::u16string(259, u'x')));
    ASSERT_TRUE(index.Add(kFileSize, u"\\My Documents\\A.jpg"));
    EXPECT_EQ(HashBinFileName(u"A.jpg"), 0xD9BF069Cu);
    // The path takes 19 characters and a terminator, 40 bytes, after the 3088 of header and table.
    EXPECT_EQ(device.ReadBytes(kIndex).size(), 3128u);
    EXPECT_EQ(device.ReadBytes(kIndex), MakeIndex({u"\\My Documents\\A.jpg"}));
    EXPECT_THAT(device.List(kBin), ElementsAre(".~Recycle.trb"));
}

TEST_F(RecycleIndex, GrowsAndClosesUpItsPaths)
{
    // One path more than a table of 256 holds, so Add has to double the table and move the path
    // area back by 256 * 12 = 3072 bytes.
    Paths paths = MakePaths(257);
    device.WriteFile(kIndex, MakeIndex({paths.begin(), paths.end() - 1}));
    CRecycleBinIndex index(kBin, CreateIndex::No);
    ASSERT_TRUE(index.Add(kFileSize, paths.back()));
    EXPECT_EQ(device.ReadBytes(kIndex), MakeIndex(paths, 512));

    // Both ends are included and count in what is left: 257 entries shrink to 256, 246, 245 and 0.
    // That covers the front, the middle, the last entry and all the rest; the capacity stays at
    // 512 throughout.
    const std::pair<int, int> ranges[] = {{0, 0}, {10, 19}, {245, 245}, {0, 244}};
    for (const auto& [first, last] : ranges) {
        ASSERT_TRUE(index.RemoveRange(first, last));
        paths.erase(paths.begin() + first, paths.begin() + last + 1);
        EXPECT_EQ(device.ReadBytes(kIndex), MakeIndex(paths, 512)) << first;
    }
    EXPECT_FALSE(index.RemoveRange(0, 0));
}

TEST_F(RecycleIndex, FindsTheNewestNamesakeInAnyCase)
{
    // The third name ends in "a.jpg" as well, so a match on the tail alone would wrongly return
    // entry 2.
    device.WriteFile(kIndex, MakeIndex({u"\\x\\a.jpg", u"\\y\\a.jpg", u"\\y\\ba.jpg"}));
    CRecycleBinIndex index(kBin, CreateIndex::No);
    EXPECT_THAT(index.Find(u"A.JPG").value(),
                testing::FieldsAre(1, kFileSize, std::u16string(u"\\y\\a.jpg")));
    EXPECT_FALSE(index.Find(u"c.jpg"));
    EXPECT_FALSE(CRecycleBinIndex(kBin, CreateIndex::Yes).Find(u"a.jpg")) << "the file is not shared";
}

TEST_F(RecycleIndex, ConvertsAnOlderIndexOfAnySize)
{
    device.WriteFile(u"\\~Recycled\\kept.jpg", "photo");
    // 300 entries do not fit a table of 256, hence the capacity of 512 for each round.
    for (const int count : {0, 3, 300}) {
        device.WriteFile(kIndex, MakeIndex(MakePaths(count), 512, Layout::Older));
        // Opening the index is what converts it, even with CreateIndex::No, so this has to run
        // before the bytes are compared. Each offset drops by 16 + 512 * 12 = 6160.
        EXPECT_EQ(ReadOrigins(), MakePaths(count));
        EXPECT_EQ(device.ReadBytes(kIndex), MakeIndex(MakePaths(count), 512));
    }
    EXPECT_TRUE(device.Exists(u"\\~Recycled\\kept.jpg"));
}

TEST_F(RecycleIndex, DropsADamagedIndexButNotTheFiles)
{
    const auto patched = [](std::size_t offset) {
        Bytes bytes = MakeIndex(MakePaths(1));
        bytes[offset] = 0x7F;
        return bytes;
    };
    device.WriteFile(u"\\~Recycled\\kept.jpg", "photo");
    // The cases are a file cut off after its signature, a wrong signature, a count of 0x7F01
    // against a capacity of 256, and a capacity of 0x7F000100, whose table size no longer fits 32
    // bits.
    for (const Bytes& damaged : {Bytes{0xBB, 0xCC, 0xEE, 0xAA}, patched(0), patched(5), patched(11)}) {
        device.WriteFile(kIndex, damaged);
        EXPECT_FALSE(CRecycleBinIndex(kBin, CreateIndex::Yes).Add(kFileSize, u"\\a.jpg"));
        EXPECT_THAT(device.List(kBin), ElementsAre("kept.jpg"));
    }
}

TEST_F(RecycleIndex, KeepsItsEntriesWhicheverFileCallFails)
{
    const Paths before = MakePaths(256);
    // Round n makes the nth file call fail; the loop ends with the first round that finishes
    // before its fault strikes. The older, full index makes Add convert and grow, which puts those
    // calls within reach too.
    for (int n = 1;; ++n) {
        device.WriteFile(kIndex, MakeIndex(before, 256, Layout::Older));
        // Changes only when a call reports success, so a call that returns false must leave the
        // entries as they were.
        Paths expected = before;
        {
            // Lives only in this block, so that ReadOrigins below runs without faults. The index
            // is declared after it and so closes while faults can still strike.
            const test::FileFaults faults(n, ErrorCode::IoDevice);
            CRecycleBinIndex index(kBin, CreateIndex::Yes);
            if (index.Add(kFileSize, u"\\new.jpg"))
                expected.push_back(u"\\new.jpg");
            if (index.RemoveRange(0, 0))
                expected.erase(expected.begin());
            if (!faults.HasStruck())
                break;
        }
        ASSERT_EQ(ReadOrigins(), expected) << n;
        // Only the index itself may remain, with no temporary file beside it.
        ASSERT_EQ(device.List(kBin).size(), 1u) << n;
    }
}

TEST_F(RecycleIndex, PurgesTheOldestFilesAndSparesOneThatReplacedItsNamesake)
{
    // Together they pass what the header's total can hold.
    constexpr std::uint32_t kLarge = 0x8000'0000;
    for (const auto* origin : {u"\\x\\a.jpg", u"\\b.jpg", u"\\c.jpg", u"\\y\\a.jpg"})
        Bin(origin, kLarge);

    // Four entries are listed, but y\a.jpg overwrote x\a.jpg, so three files exist and they just
    // meet this limit. Nothing may go.
    CRecycleBinIndex(kBin, CreateIndex::No).PurgeTo(std::uint64_t{3} * kLarge);
    EXPECT_EQ(ReadOrigins().size(), 4u);

    // The two oldest entries go. b.jpg loses its file too, but a.jpg stays because the newer entry
    // still owns it.
    CRecycleBinIndex(kBin, CreateIndex::No).PurgeTo(std::uint64_t{2} * kLarge);
    EXPECT_THAT(device.List(kBin), ElementsAre(".~Recycle.trb", "a.jpg", "c.jpg"));
    EXPECT_EQ(ReadOrigins(), (Paths{u"\\c.jpg", u"\\y\\a.jpg"}));
}

TEST_F(RecycleIndex, LimitIsAShareOfTheVolumeEvenBeforeTheBinExists)
{
    const std::u16string card = device.AddCard();
    EXPECT_EQ(RecycleBinLimit(card + u"\\~Recycled\\a.jpg", 10),
              platform::GetDiskFreeSpaceEx(card)->total / 10);
    // No volume is found for this path, and the largest value means that nothing is ever over the
    // limit.
    EXPECT_EQ(RecycleBinLimit(u"\\Gone\\~Recycled\\a.jpg", 10), UINT64_MAX);
}

TEST_F(RecycleIndex, TrimmingEmptiesEveryBinOnlyWhenTheyAreSwitchedOff)
{
    const std::u16string card_bin = device.AddCard() + u"\\~Recycled";
    // A bin counts as switched off when the flag is set or when its share is zero.
    const std::pair<RecycleBinSettings, bool> cases[] = {
        {{false, 10}, true}, {{true, 10}, false}, {{false, 0}, false}};
    for (const auto& [settings, is_kept] : cases) {
        // Filled again in each round, since the round before may have emptied both bins.
        Bin(u"\\a.jpg", kFileSize);
        Bin(u"\\Storage Card\\b.jpg", kFileSize, card_bin);
        // TrimAllBins takes no settings, so they have to be saved before it runs.
        settings.Save();
        TrimAllBins();
        EXPECT_EQ(device.Exists(u"\\~Recycled\\a.jpg"), is_kept);
        EXPECT_EQ(device.Exists(card_bin), is_kept);
    }
}

} // namespace
} // namespace orvane::shell
