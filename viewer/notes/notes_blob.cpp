/*
 * Converts notes to and from a blob: a header, then one record per note with its type, data size,
 * common block and type data. The order of reads must match the order of writes field by field.
 * Reading gives all or nothing, so one bad record refuses the blob. Writing builds the records
 * first, because the header in front of them holds their count and the total size.
 */
#include "viewer/notes/notes_blob.h"

#include "foundation/io/byte_writer.h"
#include "platform/text/convert.h"
#include "viewer/notes/draw_freehand.h"
#include "viewer/notes/draw_text.h"

namespace orvane::viewer {

using foundation::ByteReader;
using foundation::ByteWriter;

namespace {

constexpr std::string_view kMagic = "TDrwObj";
constexpr std::size_t kMagicSize = 32;
constexpr std::uint32_t kVersion = 110;
// The 32 bytes of the magic and five 4-byte values: width, height, version, count and total size.
constexpr std::size_t kHeaderSize = 52;
// Twelve 4-byte values: three colours, two for the position, one reserved, two for the size and
// four for the bounds.
constexpr std::size_t kCommonBlockSize = 48;
constexpr std::size_t kReservedSize = 4;
constexpr std::uint32_t kNoColor = 0xFFFFFFFF;
/// The type data of a record has a 16-bit size.
constexpr std::size_t kMostDataSize = 0xFFFF;
// Pen width 4, spare bytes 16 and point count 4. That leaves (65535 - 24) / 8 = 8188 points for
// one record.
constexpr std::size_t kStrokeDataSize = 24;

bool IsLength(int value)
{
    return value >= 0 && value <= kNotesReach;
}

std::unique_ptr<CDrawObj> CreateNote(NoteType type)
{
    switch (type) {
    case NoteType::Freehand:
        return std::make_unique<CDrawFreehand>();
    case NoteType::Text:
        return std::make_unique<CDrawText>();
    case NoteType::Rectangle:
    case NoteType::Ellipse:
        return std::make_unique<CDrawRect>(type);
    }
    return nullptr;
}

std::optional<ColorRef> ReadColor(ByteReader& in)
{
    const std::uint32_t color = in.U32();
    return color == kNoColor ? std::nullopt : std::optional(color);
}

/// The bounds at its end follow from the rest, and are not read.
bool ReadCommonBlock(ByteReader in, CDrawObj& note)
{
    // Braces evaluate from left to right, which keeps the reads in the order of the fields; the
    // arguments of a function call would not promise that.
    note.GetColors() = {ReadColor(in), ReadColor(in), in.U32()};
    const Point position{in.I32(), in.I32()};
    in.Skip(kReservedSize);
    const Size size{in.I32(), in.I32()};
    // Must come before SetRect, which would quietly clamp a wrong measure instead of refusing it.
    for (const int measure : {position.x, position.y, size.width, size.height}) {
        if (!IsWithinReach(measure))
            return false;
    }
    note.SetRect(Rect::At(position, size));
    return true;
}

bool ReadRecord(ByteReader& in, NoteList& objects)
{
    const auto type = static_cast<NoteType>(in.U8());
    const std::size_t data_size = in.U16();
    const ByteReader common(in.Bytes(kCommonBlockSize));
    // Both parts are taken before the type is looked at, so `in` already stands at the next
    // record, and a note gets a reader for its own data only.
    ByteReader data(in.Bytes(data_size));
    if (!in.Ok())
        return false;
    std::unique_ptr<CDrawObj> note = CreateNote(type);
    // An unknown type is passed over, not treated as a failure.
    if (!note)
        return true;
    if (!ReadCommonBlock(common, *note) || !note->ReadData(data))
        return false;
    objects.push_back(std::move(note));
    return true;
}

void WriteCommonBlock(ByteWriter& out, const CDrawObj& note)
{
    out.U32(note.GetColors().line.value_or(kNoColor));
    out.U32(note.GetColors().fill.value_or(kNoColor));
    out.U32(note.GetColors().spare);
    out.I32(note.GetPosition().x);
    out.I32(note.GetPosition().y);
    out.Zeros(kReservedSize);
    out.I32(note.GetSize().width);
    out.I32(note.GetSize().height);
    const Rect bounds = note.GetBounds();
    for (const int edge : {bounds.left, bounds.top, bounds.right, bounds.bottom})
        out.I32(edge);
}

void WriteRecord(ByteWriter& out, const CDrawObj& note)
{
    // The size goes in front of the data, so the data is written to a buffer of its own first.
    ByteWriter data;
    note.WriteData(data);
    out.U8(static_cast<std::uint8_t>(note.GetType()));
    // The cast keeps only 16 bits, so the data must not be longer than that; strokes are split
    // beforehand to meet this.
    out.U16(static_cast<std::uint16_t>(data.Position()));
    WriteCommonBlock(out, note);
    out.Bytes(data.Data());
}

} // namespace

std::optional<Notes> ReadNotesBlob(std::span<const std::uint8_t> blob)
{
    ByteReader in(blob);
    if (!platform::AsText(in.Bytes(kMagicSize)).starts_with(kMagic))
        return std::nullopt;
    Notes notes{.reference = {in.I32(), in.I32()}};
    // Any version is accepted.
    in.Skip(sizeof kVersion);
    const std::uint32_t count = in.U32();
    // Goes past the total size, which is not compared with the blob.
    in.Seek(kHeaderSize);
    if (!in.Ok() || !IsLength(notes.reference.width) || !IsLength(notes.reference.height))
        return std::nullopt;
    for (std::uint32_t index = 0; index < count; ++index) {
        // A count higher than the number of records present makes a read fail here, and with it
        // the whole blob.
        if (!ReadRecord(in, notes.objects))
            return std::nullopt;
    }
    return notes;
}

std::vector<std::uint8_t> WriteNotesBlob(const Notes& notes)
{
    if (notes.objects.empty())
        return {};
    ByteWriter records;
    std::uint32_t count = 0;
    for (const auto& note : notes.objects) {
        // Strokes are the only notes that can be cut into several records.
        const auto* stroke = dynamic_cast<const CDrawFreehand*>(note.get());
        if (!stroke) {
            WriteRecord(records, *note);
            // Counts records, not notes, since a split stroke adds more than one.
            ++count;
            continue;
        }
        // A stroke too long for one record goes on in the next, as two strokes that meet.
        for (const CDrawFreehand& piece :
             stroke->Split((kMostDataSize - kStrokeDataSize) / CDrawFreehand::kPointSize)) {
            WriteRecord(records, piece);
            ++count;
        }
    }

    ByteWriter out;
    out.Text(kMagic);
    out.Zeros(kMagicSize - kMagic.size());
    out.I32(notes.reference.width);
    out.I32(notes.reference.height);
    out.U32(kVersion);
    out.U32(count);
    out.U32(static_cast<std::uint32_t>(kHeaderSize + records.Position()));
    out.Bytes(records.Data());
    return out.Take();
}

} // namespace orvane::viewer
