/*
 * Checks reading albums, which are files that carry pictures as records, and the window stream
 * that confines a reader to one part of a shared file. The fixture builds album files from two
 * record descriptions, writes them to the device and opens them as a list. Most tests then compare
 * names, notes and colours with those descriptions; the damage test first spoils single fields at
 * known offsets. The last test needs no album, only a stream of numbered bytes.
 */
#include "catalog/albums/album_item.h"
#include "catalog/thumbnails/stacked_thumbnail.h"
#include "foundation/io/memory_stream.h"
#include "tests/catalog/catalog_test.h"

#include <future>
#include <numeric>

namespace orvane::test {
namespace {

using foundation::CMemoryStream;

const std::u16string kAlbum = u"\\P\\trip.tab";

class Albums : public CatalogTest {
protected:
    void Open(const FileBytes& file)
    {
        // Cleared first, so that no entry of the old album is left when its file is overwritten.
        list.Clear();
        device.WriteFile(kAlbum, file);
        OpenAlbum(kAlbum, list);
    }

    static FileBytes ReadAll(const CItem& item)
    {
        const foundation::StreamPtr stream = item.OpenStream();
        FileBytes bytes;
        // Short runs make the stream go on from its own position many times; an empty run means
        // the end.
        for (auto run = stream->ReadDirect(7); !run.empty(); run = stream->ReadDirect(7))
            bytes.insert(bytes.end(), run.begin(), run.end());
        return bytes;
    }

    // The first thumbnail is blue while its picture is red, which tells what was decoded. The
    // second has no thumbnail, and its name carries a path that must not reach the list.
    std::vector<RecordFixture> records = {
        {.name = u"red.jpg",
         .second_text = u"caption",
         .text_note = u"note",
         .notes = {1, 2, 3},
         .thumbnail = MakeTaggedThumbnail(MakeImageFile(kCell, kBlue)),
         .embedded = MakeImageFile({64, 48}, kRed),
         .contrast = 9,
         .zoom = 2,
         .rotation = 90},
        {.name = u"..\\..\\green.png", .embedded = MakeImageFile({64, 48}, kGreen, "png")},
    };
};

TEST_F(Albums, BothVersionsListAndDecodeTheirPictures)
{
    for (const int version : {100, 101}) {
        SCOPED_TRACE(version);
        Open(MakeAlbumFile(version, records));
        ASSERT_THAT(Names(), ElementsAre(u"red.jpg", u"green.png"));
        EXPECT_EQ(list.GetFolders().front()->GetPath(), kAlbum);

        CItem& red = Item(u"red.jpg");
        EXPECT_TRUE(red.IsEmbedded());
        EXPECT_EQ(red.GetSecondText(), u"caption");
        EXPECT_EQ(red.GetTextNote(), u"note");
        EXPECT_THAT(red.GetNotes(), ElementsAre(1, 2, 3));
        EXPECT_EQ(red.GetColorAdjust().contrast, 9);
        // The record has a zoom of 2, but an album's entry does not take it over.
        EXPECT_FALSE(red.GetViewState().HasZoom());
        EXPECT_EQ(ReadAll(red), records[0].embedded);

        EXPECT_THAT(MiddleOf(LoadThumbnail(u"red.jpg")), IsAbout(kBlue));
        EXPECT_THAT(MiddleOf(LoadThumbnail(u"green.png")), IsAbout(kGreen));
        EXPECT_EQ(list.LoadPicture(0, {}), IMG_OK);
        EXPECT_THAT(MiddleOf(*red.GetImage(LockSlot::Picture)), IsAbout(kRed));
    }
}

TEST_F(Albums, HeadersGiveTheirFlagsAndTitle)
{
    const auto read = [](const FileBytes& file) {
        CMemoryStream stream{std::span(file)};
        CRecordReader reader(stream);
        return ReadAlbumHeader(reader);
    };
    EXPECT_EQ(read(MakeAlbumFile(100, records))->show_flags, 0xE101U);
    EXPECT_EQ(read(MakeAlbumFile(100, records))->title, u"Holiday");
    EXPECT_EQ(read(MakeAlbumFile(101, records))->title, u"Holiday");
    // 95 bytes are too few for a header, which is told apart from a version that is not known.
    EXPECT_EQ(read(FileBytes(95)).error(), IMGERR_BAD_DATA);
    EXPECT_EQ(read(MakeAlbumFile(102, records)).error(), IMGERR_VERSION);

    // An overlong title costs only the title: the header is still read and both records are
    // listed. A wrong value at offset 48 refuses the whole header.
    FileBytes file = MakeAlbumFile(101, records, std::u16string(260, u'x'));
    EXPECT_THAT(read(file)->title, IsEmpty());
    Open(file);
    EXPECT_EQ(list.GetCount(), 2);
    Poke(file, 48, 97);
    EXPECT_EQ(read(file).error(), IMGERR_VERSION);
}

TEST_F(Albums, ADamagedRecordEndsTheListAndTheCount)
{
    const FileBytes whole = MakeAlbumFile(101, records);
    // Offset 56 of the header tells where the records start, and offset 4 of a record how long it
    // is. If the first starts at 300 and is 500 long, the second starts at 800.
    const std::size_t first = Peek32(whole, 56);
    const std::size_t second = first + Peek32(whole, first + 4);
    const struct {
        std::size_t field;
        std::uint32_t value;
        std::uint32_t counted;
    } damages[] = {
        {4, 0, 1}, {4, 0xFFFFFF00, 1}, {8, 201, 1}, {96, 0xFFFFFFFF, 2}, {192, 0x7FFFFFFF, 2}, {200, 0, 2},
    };
    for (const auto& damage : damages) {
        FileBytes file = whole;
        Poke(file, second + damage.field, damage.value);
        Open(file);
        EXPECT_THAT(Names(), ElementsAre(u"red.jpg")) << damage.field;

        CMemoryStream stream(file);
        CRecordReader reader(stream);
        EXPECT_EQ(CountRecords(reader, first), damage.counted) << damage.field;
    }
}

TEST_F(Albums, ShowAStackAndTheirCountAndThenCloseTheFile)
{
    // The four added records are copies of the green one, as is most of the stack.
    records.resize(5, records[1]);
    device.WriteFile(kAlbum, MakeAlbumFile(101, records));
    device.WriteFile(u"\\P\\broken.tab", "TAB");
    Browse(u"\\P");

    const imaging::CImageBuffer& stack = LoadThumbnail(u"trip.tab");
    EXPECT_EQ(stack.GetSize(), GetStackSize());
    EXPECT_THAT(GetColorAt(stack, {70, 30}), IsAbout(kGreen));
    EXPECT_TRUE(Item(u"trip.tab").GetInfoLine().starts_with(u"5 Images |  "));
    EXPECT_FALSE(LoadThumbnail(u"broken.tab").HasBitmap());
    // This fails if the thumbnail or the count has left the album open.
    EXPECT_EQ(platform::DeleteFile(kAlbum), ErrorCode::Success);
}

TEST_F(Albums, TwoThreadsReadTheirOwnPictures)
{
    // The two pictures are filled with different bytes, so a read at the other thread's position
    // would show. In runs of at most 7, each takes no fewer than 7143 reads, which gives the
    // threads many chances to collide.
    records[0].embedded = FileBytes(50000, 1);
    records[1].embedded = FileBytes(50000, 2);
    Open(MakeAlbumFile(101, records));
    auto other = std::async(std::launch::async, [&] { return ReadAll(*list.GetItem(1)); });
    EXPECT_EQ(ReadAll(*list.GetItem(0)), records[0].embedded);
    EXPECT_EQ(other.get(), records[1].embedded);
}

TEST(WindowStream, StaysInsideItsWindow)
{
    FileBytes file(200);
    // Each byte holds its own offset in the file, so the window from 100 up to 150 has 145 at its
    // position 45.
    std::iota(file.begin(), file.end(), 0);
    CWindowStream window(std::make_shared<CSharedStream>(foundation::CreateMemoryStream(file)), 100, 150);
    FileBytes buffer(10);

    EXPECT_EQ(window.Seek(0, foundation::STREAM_SEEK_END), 50);
    EXPECT_EQ(window.Seek(-5, foundation::STREAM_SEEK_CURRENT), 45);
    // Ten bytes are asked for, but only five are left before the end of the window, although the
    // file goes on.
    EXPECT_EQ(window.Read(buffer), 5U);
    EXPECT_EQ(buffer.front(), 145);
    EXPECT_TRUE(window.IsEOF());
    EXPECT_EQ(window.Seek(-1, foundation::STREAM_SEEK_BEGIN), -1);

    window.SeekTo(48);
    // Zero asks for whatever is there, which is cut off at the window's end as well.
    EXPECT_THAT(window.ReadDirect(0), ElementsAre(148, 149));
    EXPECT_THAT(window.ReadDirect(10), IsEmpty());
    EXPECT_FALSE(window.WriteAll(buffer));
}

} // namespace
} // namespace orvane::test
