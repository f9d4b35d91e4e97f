/*
 * Checks that notes survive being written to a blob and read back, and that malformed blobs are
 * refused. The round trips start from real note objects, while the refusals use blobs put together
 * byte by byte in MakeBlob, whose count and type data can contradict the bytes that follow. A
 * refused blob reads as an empty optional, which differs from a readable blob without any notes.
 */
#include "foundation/io/byte_writer.h"
#include "viewer/notes/draw_freehand.h"
#include "viewer/notes/draw_text.h"
#include "viewer/notes/notes_blob.h"

#include <gmock/gmock.h>

namespace orvane::viewer {
namespace {

using testing::ElementsAre;
using testing::Property;

// One note of each kind, in an order that the first test relies on: the text is at index 1 and the
// ellipse at index 3.
Notes MakeNotes()
{
    Notes notes{.reference = {1600, 1200}};
    auto stroke = std::make_unique<CDrawFreehand>();
    stroke->AddPoint({10, 10});
    stroke->AddPoint({40, 30});
    stroke->Finish();
    notes.objects.push_back(std::move(stroke));
    auto text = std::make_unique<CDrawText>();
    text->SetRect(Rect::At({5, 6}, {}));
    text->SetText(u"Zürich", {.height = 20}, 90);
    notes.objects.push_back(std::move(text));
    for (const NoteType type : {NoteType::Rectangle, NoteType::Ellipse}) {
        auto shape = std::make_unique<CDrawRect>(type);
        shape->SetRect({100, 100, 300, 200});
        // An absent fill must come back as absent, not as some colour.
        shape->GetColors().fill = std::nullopt;
        notes.objects.push_back(std::move(shape));
    }
    return notes;
}

TEST(NotesBlob, KeepsEveryKindOfNote)
{
    const std::vector<std::uint8_t> blob = WriteNotesBlob(MakeNotes());
    const std::optional<Notes> notes = ReadNotesBlob(blob);
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->reference, (Size{1600, 1200}));
    EXPECT_THAT(notes->objects, ElementsAre(Property(&std::unique_ptr<CDrawObj>::operator*,
                                                     Property(&CDrawObj::GetType, NoteType::Freehand)),
                                            Property(&std::unique_ptr<CDrawObj>::operator*,
                                                     Property(&CDrawObj::GetType, NoteType::Text)),
                                            Property(&std::unique_ptr<CDrawObj>::operator*,
                                                     Property(&CDrawObj::GetType, NoteType::Rectangle)),
                                            Property(&std::unique_ptr<CDrawObj>::operator*,
                                                     Property(&CDrawObj::GetType, NoteType::Ellipse))));
    const auto& text = static_cast<const CDrawText&>(*notes->objects[1]);
    EXPECT_EQ(text.GetText(), u"Zürich");
    EXPECT_EQ(text.GetRotation(), 90);
    EXPECT_FALSE(notes->objects[3]->GetColors().fill);
    // Writing the notes again must give the same bytes, which also covers fields that are not
    // compared above, such as the points and the pens.
    EXPECT_EQ(WriteNotesBlob(*notes), blob);
    EXPECT_THAT(WriteNotesBlob({}), testing::IsEmpty());
}

TEST(NotesBlob, SplitsAStrokeTooLongForItsRecord)
{
    Notes notes{.reference = {4000, 4000}};
    auto stroke = std::make_unique<CDrawFreehand>();
    // A zigzag, so that no point lies midway between its neighbours.
    for (int index = 0; index < 20000; ++index)
        stroke->AddPoint({index % 4000, (index / 4000) * 10 + index % 2 * 3});
    stroke->Finish();
    // Copied after Finish, and before the stroke is moved into the notes, so that this is the list
    // of points which gets written.
    const std::vector<Point> drawn(stroke->GetPoints().begin(), stroke->GetPoints().end());
    notes.objects.push_back(std::move(stroke));

    const std::optional<Notes> read = ReadNotesBlob(WriteNotesBlob(notes));
    ASSERT_TRUE(read);
    // A record gives its length in 16 bits, at most 65535 bytes. At 8 bytes a point, 20000 points
    // take 160000 bytes, more than two records can hold.
    ASSERT_EQ(read->objects.size(), 3u);
    std::vector<Point> points;
    for (const auto& piece : read->objects) {
        const auto& part = static_cast<const CDrawFreehand&>(*piece);
        // Each piece begins where the one before it ended.
        if (!points.empty()) {
            EXPECT_EQ(part.GetPoints().front(), points.back());
            // The shared point is dropped once, or the joined list would be longer than the drawn
            // one.
            points.pop_back();
        }
        points.insert(points.end(), part.GetPoints().begin(), part.GetPoints().end());
    }
    EXPECT_EQ(points, drawn);
}

/// A blob of one record whose type data is `data`.
std::vector<std::uint8_t> MakeBlob(std::uint8_t type, std::span<const std::uint8_t> data,
                                   std::uint32_t count = 1)
{
    // The header takes 7 + 25 + 5 * 4 = 52 bytes and the record's own fields 1 + 2 + 48 = 51, so
    // the type data starts at byte 103.
    foundation::ByteWriter out;
    out.Text("TDrwObj");
    out.Zeros(25);
    out.I32(100);
    out.I32(100);
    out.U32(110);
    out.U32(count);
    out.U32(0);
    out.U8(type);
    out.U16(static_cast<std::uint16_t>(data.size()));
    out.Zeros(48);
    out.Bytes(data);
    return out.Take();
}

TEST(NotesBlob, RefusesCountsBeyondItsSizeAndSkipsUnknownRecords)
{
    foundation::ByteWriter stroke;
    stroke.I32(2);
    stroke.Zeros(16);
    stroke.U32(3); // Three points, with room for two.
    stroke.Zeros(16);
    EXPECT_FALSE(ReadNotesBlob(MakeBlob(2, stroke.Data())));

    foundation::ByteWriter text;
    text.Zeros(64 + 16);
    // A huge length with no text behind it must be refused by comparing it with the bytes that are
    // left.
    text.U32(0x7FFFFFFF);
    EXPECT_FALSE(ReadNotesBlob(MakeBlob(3, text.Data())));

    const std::uint8_t pen[] = {2, 0, 0, 0};
    EXPECT_FALSE(ReadNotesBlob(MakeBlob(4, pen, 2))) << "a second record past the end";
    const std::vector<std::uint8_t> whole = MakeBlob(4, pen);
    // Byte 60 lies 8 bytes into the fields of the record, so the cut comes before its type data.
    EXPECT_FALSE(ReadNotesBlob(std::span(whole).first(60)));
    // A record of an unknown type does not spoil the blob; it is passed over by its length. The
    // same bytes as type 4 give one object below, so the type alone makes the difference.
    auto unknown = ReadNotesBlob(MakeBlob(9, pen));
    ASSERT_TRUE(unknown);
    EXPECT_THAT(unknown->objects, testing::IsEmpty());
    EXPECT_THAT(ReadNotesBlob(MakeBlob(4, pen))->objects, testing::SizeIs(1));
}

} // namespace
} // namespace orvane::viewer
