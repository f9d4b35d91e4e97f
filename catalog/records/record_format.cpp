/*
 * Translates picture records between their bytes in a file and `StoredRecord`. A record is a fixed
 * part of 200 bytes, three texts that each follow their length, the drawing notes and, in a cache,
 * the thumbnail block. Reading checks each stated size against the file and the record before it
 * is used, and corrects the offsets to where the record was found. Building sets the offsets first
 * and then writes the parts in that same order, so both directions have to change together.
 */
#include "catalog/records/record_format.h"

#include "foundation/io/byte_writer.h"
#include "foundation/text/string_hash.h"

#include <cmath>
#include <limits>

namespace orvane::catalog {

using foundation::ByteReader;
using foundation::ByteWriter;
using imaging::ImageResult;
using enum ImageResult;

namespace {

constexpr std::size_t kTextLengthSize = 4;
constexpr std::size_t kSizeFieldOffset = 8;
// Offsets are stored in 32 bits, so no record may end beyond this.
constexpr std::int64_t kMaxFileOffset = std::numeric_limits<std::uint32_t>::max();

FileBlock ParseBlock(ByteReader& in)
{
    // Braces evaluate from left to right, which these parsers rely on to read the fields in the
    // file's order.
    return {in.U32(), in.U32()};
}

void PutBlock(ByteWriter& out, FileBlock block)
{
    out.U32(block.offset);
    out.U32(block.size);
}

TextNoteStyle ParseStyle(ByteReader& in)
{
    std::u16string face = in.Utf16(TextNoteStyle::kFaceUnits);
    // Without a terminator `find` gives the largest value, and the face is cut to leave room for
    // one.
    face.resize(std::min(face.find(u'\0'), TextNoteStyle::kFaceUnits - 1));
    return {std::move(face), in.U16(), in.U16(), in.U32(), in.U32(), in.U32()};
}

void PutStyle(ByteWriter& out, const TextNoteStyle& style)
{
    std::u16string face = style.face.substr(0, TextNoteStyle::kFaceUnits - 1);
    // Padding with zeros gives the field its full width and at least one terminator.
    face.resize(TextNoteStyle::kFaceUnits);
    out.Utf16(face);
    out.U16(style.format);
    out.U16(style.font_size);
    out.U32(style.mode);
    out.U32(style.text_color);
    out.U32(style.back_color);
}

PictureRecord ParseFixedPart(std::span<const std::uint8_t> bytes)
{
    // The order and widths mirror `BuildFixedPart`; a field moved in one must be moved in the
    // other.
    ByteReader in(bytes);
    PictureRecord record;
    record.place = ParseBlock(in);
    in.Skip(4); // The size of the fixed part.
    record.file_time = {in.U64()};
    record.file_size = in.U32();
    record.dimensions = {in.I32(), in.I32()};
    record.bits_per_pixel = in.I32();
    record.view.position = {in.I32(), in.I32()};
    record.name_hash = in.U32();
    record.thumbnail_width = in.U8();
    record.thumbnail_height = in.U8();
    record.view.reserved1 = in.U16();
    record.view.reserved2 = in.U32();
    record.reserved1 = in.U32();
    record.color = {in.U32(), in.I32(), in.I32(), {in.I8(), in.I8(), in.I8()}};
    in.Skip(1);
    record.view.rotation = in.I16();
    record.thumbnail_tag = in.U16();
    record.view.zoom = in.F32();
    record.thumbnail = ParseBlock(in);
    record.embedded = ParseBlock(in);
    record.further_block_offset = in.U32();
    record.reserved2 = in.U32();
    record.text_note_style = ParseStyle(in);
    record.notes = ParseBlock(in);
    return record;
}

/// The fixed part with the place that it states for itself, which need not be where it was found.
Result<PictureRecord, ImageResult> ReadStatedRecord(CRecordReader& reader, std::int64_t start)
{
    const auto bytes = reader.ReadBytes(start, PictureRecord::kFixedSize);
    if (!bytes)
        return bytes.error();
    if (ByteReader(std::span(*bytes).subspan(kSizeFieldOffset)).U32() != PictureRecord::kFixedSize)
        return IMGERR_RECORD_SIZE;

    PictureRecord record = ParseFixedPart(*bytes);
    const std::int64_t end = start + record.place.size;
    // A record at 1000 that states 500 bytes ends at 1500, and is bad data in a file of 1400.
    if (record.place.size < PictureRecord::kFixedSize || end > std::min(reader.GetFileSize(), kMaxFileOffset))
        return IMGERR_BAD_DATA;
    return record;
}

/// Unsets what no viewer could work with.
void DropImpossibleValues(PictureRecord& record, const FileBlock& thumbnail_room)
{
    if (record.dimensions.IsEmpty())
        record.dimensions = {};
    // An unusable zoom takes the position and rotation with it.
    if (record.view.zoom == 0 || !std::isfinite(record.view.zoom))
        record.view = {};
    // In a room from 1000 to 1500, a block at 1450 of 100 bytes ends at 1550 and is dropped. The
    // rest of the record stays.
    if (record.thumbnail.size > kMaxRecordPart || record.thumbnail.offset < thumbnail_room.offset ||
        record.thumbnail.End() > thumbnail_room.End())
        record.thumbnail = {};
}

std::u16string_view Writable(std::u16string_view text)
{
    return text.substr(0, kMaxRecordText);
}

// Sizes and bytes are both taken from these cut texts, so they cannot disagree. The views point
// into the record.
std::array<std::u16string_view, 3> GetWritableTexts(const StoredRecord& record)
{
    return {Writable(record.name), Writable(record.second_text), Writable(record.text_note)};
}

} // namespace

Result<Bytes, ImageResult> CRecordReader::ReadBytes(std::int64_t offset, std::size_t count)
{
    if (size_ < 0)
        return IMGERR_STREAM;
    // Subtracting from the file's size avoids an overflowing sum, and checking before the buffer
    // is made keeps a damaged count from asking for gigabytes.
    if (offset < 0 || offset > size_ || count > static_cast<std::uint64_t>(size_ - offset))
        return IMGERR_BAD_DATA;
    Bytes bytes(count);
    if (count > 0 && !(stream_.SeekTo(offset) && stream_.ReadExactly(bytes)))
        return IMGERR_STREAM;
    return bytes;
}

Result<std::u16string, ImageResult> CRecordReader::ReadText(std::int64_t& offset, std::int64_t limit)
{
    const auto length = ReadBytes(offset, kTextLengthSize);
    if (!length)
        return length.error();
    const std::int64_t start = offset + std::int64_t{kTextLengthSize};
    const std::uint32_t count = ByteReader(*length).U32();
    // The limit keeps a damaged length from running into whatever follows the record.
    if (start + count > limit)
        return IMGERR_BAD_DATA;

    const auto bytes = ReadBytes(start, count);
    if (!bytes)
        return bytes.error();
    // The next text starts after the stated bytes, even if this one ends early at a null. Ten
    // bytes stated at offset 300 take up 304 to 314.
    offset = start + count;
    std::u16string text = ByteReader(*bytes).Utf16(count / 2);
    text.resize(std::min(text.find(u'\0'), text.size()));
    return text;
}

Result<PictureRecord, ImageResult> CRecordReader::ReadFixedPart(std::int64_t start)
{
    auto record = ReadStatedRecord(*this, start);
    if (record)
        record->place.offset = static_cast<std::uint32_t>(start);
    return record;
}

Result<StoredRecord, ImageResult> CRecordReader::ReadRecord(std::int64_t start, RecordFile file)
{
    auto fixed = ReadStatedRecord(*this, start);
    if (!fixed)
        return fixed.error();
    StoredRecord record;
    record.fixed = std::move(*fixed);
    PictureRecord& head = record.fixed;
    // The stated start is kept because the notes' offset may be relative to it.
    const std::int64_t stated_start = std::exchange(head.place.offset, static_cast<std::uint32_t>(start));

    const bool in_cache = file == RecordFile::Cache;
    std::int64_t offset = start + PictureRecord::kFixedSize;
    const std::int64_t limit =
        in_cache ? std::min(head.place.End(), offset + std::int64_t{kMaxRecordPart}) : head.place.End();
    for (std::u16string* text : {&record.name, &record.second_text, &record.text_note}) {
        auto read = ReadText(offset, limit);
        if (!read)
            return read.error();
        *text = std::move(*read);
    }

    if (head.notes.size > 0) {
        // In a cache the notes follow the texts directly. Elsewhere their offset shifts with the
        // record: one found at 5000 that states 1000, with notes at 1400, has them at 5400.
        const std::int64_t notes_start = in_cache ? offset : start + head.notes.offset - stated_start;
        if (notes_start < offset || notes_start + head.notes.size > limit)
            return IMGERR_BAD_DATA;
        auto notes = ReadBytes(notes_start, head.notes.size);
        if (!notes)
            return notes.error();
        record.notes = std::move(*notes);
        head.notes.offset = static_cast<std::uint32_t>(notes_start);
    }

    // A cache keeps a thumbnail within its own record; in other files it may lie anywhere.
    const FileBlock whole_file{0, static_cast<std::uint32_t>(std::min(size_, kMaxFileOffset))};
    DropImpossibleValues(head, in_cache ? head.place : whole_file);
    return record;
}

Bytes BuildFixedPart(const PictureRecord& record)
{
    // The fields other than the face name, with the padding, take 136 bytes, which leaves 64 of
    // the 200 for the face.
    ByteWriter out;
    PutBlock(out, record.place);
    out.U32(PictureRecord::kFixedSize);
    out.U64(record.file_time.ticks);
    out.U32(record.file_size);
    out.I32(record.dimensions.width);
    out.I32(record.dimensions.height);
    out.I32(record.bits_per_pixel);
    out.I32(record.view.position.x);
    out.I32(record.view.position.y);
    out.U32(record.name_hash);
    out.U8(record.thumbnail_width);
    out.U8(record.thumbnail_height);
    out.U16(record.view.reserved1);
    out.U32(record.view.reserved2);
    out.U32(record.reserved1);
    out.U32(record.color.negative);
    out.I32(record.color.contrast);
    out.I32(record.color.brightness);
    for (const std::int8_t gamma : record.color.gamma)
        out.I8(gamma);
    out.Zeros(1);
    out.I16(static_cast<std::int16_t>(record.view.rotation));
    out.U16(record.thumbnail_tag);
    out.F32(record.view.zoom);
    PutBlock(out, record.thumbnail);
    PutBlock(out, record.embedded);
    out.U32(record.further_block_offset);
    out.U32(record.reserved2);
    PutStyle(out, record.text_note_style);
    PutBlock(out, record.notes);
    out.Zeros(4);
    return out.Take();
}

std::size_t GetRecordSize(const StoredRecord& record)
{
    // The thumbnail is not counted. A name of 5 units, two empty texts and 10 bytes of notes make
    // 200 + 10 + 14 + 4 + 4 = 232.
    std::size_t size = PictureRecord::kFixedSize + record.notes.size();
    for (const std::u16string_view text : GetWritableTexts(record))
        size += kTextLengthSize + 2 * text.size();
    return size;
}

std::size_t GetNotesRoom(const StoredRecord& record)
{
    const std::size_t texts = GetRecordSize(record) - PictureRecord::kFixedSize - record.notes.size();
    // Sizes are unsigned, so texts that fill the part by themselves must give 0 and not wrap
    // around.
    return texts < kMaxRecordPart ? kMaxRecordPart - texts : 0;
}

std::optional<Bytes> BuildRecord(StoredRecord& record, std::int64_t offset,
                                 std::span<const std::uint8_t> thumbnail_block)
{
    const std::size_t size = GetRecordSize(record);
    // Checked before anything is set, so a record that does not fit is left as it was.
    if (offset + static_cast<std::int64_t>(size + thumbnail_block.size()) > kMaxFileOffset)
        return std::nullopt;
    const auto block_at = [offset](std::size_t start, std::size_t count) {
        return count == 0 ? FileBlock{}
                          : FileBlock{static_cast<std::uint32_t>(offset + static_cast<std::int64_t>(start)),
                                      static_cast<std::uint32_t>(count)};
    };

    PictureRecord& head = record.fixed;
    // At offset 1000, a size of 232 with 10 bytes of notes and a thumbnail block of 300 gives a
    // place of 532 bytes, notes at 1222 and the thumbnail at 1232. The fixed part contains these
    // values, so they are set before it is built.
    head.place = block_at(0, size + thumbnail_block.size());
    head.notes = block_at(size - record.notes.size(), record.notes.size());
    head.thumbnail = block_at(size, thumbnail_block.size());
    // No embedded picture or further block is written here, so the record must not point to one.
    head.embedded = {};
    head.further_block_offset = 0;
    head.name_hash = foundation::HashStringNoCaseW(record.name);

    ByteWriter out;
    out.Bytes(BuildFixedPart(head));
    for (const std::u16string_view text : GetWritableTexts(record)) {
        out.U32(static_cast<std::uint32_t>(2 * text.size()));
        out.Utf16(text);
    }
    out.Bytes(record.notes);
    out.Bytes(thumbnail_block);
    return out.Take();
}

} // namespace orvane::catalog
