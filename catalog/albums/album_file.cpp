/*
 * Reads the header and the records of album files in two versions, told apart by the text at their
 * start. The header yields the offset of the first record; from there a caller walks the file by
 * passing the end of each record as the start of the next. Counting follows the same chain but
 * reads only the fixed parts.
 */
#include "catalog/albums/album_file.h"

#include "catalog/names.h"
#include "foundation/io/byte_reader.h"

#include <algorithm>

namespace orvane::catalog {

using foundation::ByteReader;
using imaging::ImageResult;
using enum ImageResult;

namespace {

constexpr std::string_view kMagic100 = "TAB 100";
constexpr std::string_view kMagic101 = "TAB 101";
constexpr std::uint32_t kHeaderSize = 96;

constexpr std::size_t kShowFlagsOffset100 = 11;
// Set in the flags of every version 100 album, whatever the file holds.
constexpr std::uint32_t kImpliedShowFlags100 = 0xE100;

constexpr std::size_t kHeaderSizeOffset101 = 48;
constexpr std::size_t kTextLengthsOffset101 = 68;
constexpr std::size_t kMaxTitleLength = 259;

bool HasMagic(const Bytes& header, std::string_view magic)
{
    return std::equal(magic.begin(), magic.end(), header.begin());
}

Result<AlbumHeader, ImageResult> ReadHeader100(CRecordReader& reader, ByteReader in)
{
    in.Seek(kShowFlagsOffset100);
    const std::uint32_t show_flags = in.U32() | kImpliedShowFlags100;

    // The four flag bytes begin at 11, so the texts start at 15. Each `ReadText` moves `offset`
    // past its text, which leaves it at the first record after the title.
    auto offset = static_cast<std::int64_t>(in.Position());
    const auto first_text = reader.ReadText(offset, reader.GetFileSize());
    // The first text is read only to get past it. Its error is carried into `title`, so one check
    // covers both.
    const auto title = first_text ? reader.ReadText(offset, reader.GetFileSize()) : first_text.error();
    if (!title)
        return title.error();
    return AlbumHeader{100, show_flags, *title, offset};
}

Result<AlbumHeader, ImageResult> ReadHeader101(CRecordReader& reader, ByteReader in)
{
    // The size, the flags and the first record's offset follow each other at 48, 52 and 56, so the
    // order of these reads matters.
    in.Seek(kHeaderSizeOffset101);
    if (in.U32() != kHeaderSize)
        return IMGERR_VERSION;
    AlbumHeader header;
    header.version = 101;
    header.show_flags = in.U32();
    header.first_record = in.U32();

    in.Seek(kTextLengthsOffset101);
    const std::int64_t first_text_length = in.U16();
    const std::size_t title_length = in.U16();
    // A title that is too long or cannot be read stays empty and does not fail the album. Lengths
    // count UTF-16 units: after a first text of 10, the title starts at 96 + 20 = 116.
    if (title_length <= kMaxTitleLength) {
        if (const auto title = reader.ReadBytes(kHeaderSize + 2 * first_text_length, 2 * title_length))
            header.title = ByteReader(*title).Utf16(title_length);
    }
    return header;
}

} // namespace

Result<AlbumHeader, ImageResult> ReadAlbumHeader(CRecordReader& reader)
{
    const auto bytes = reader.ReadBytes(0, kHeaderSize);
    if (!bytes)
        return bytes.error();
    if (HasMagic(*bytes, kMagic100))
        return ReadHeader100(reader, ByteReader(*bytes));
    if (HasMagic(*bytes, kMagic101))
        return ReadHeader101(reader, ByteReader(*bytes));
    return IMGERR_VERSION;
}

Result<StoredRecord, ImageResult> ReadAlbumRecord(CRecordReader& reader, std::int64_t start)
{
    auto record = reader.ReadRecord(start, RecordFile::Album);
    if (!record)
        return record;
    // The stored name is judged before it is made safe. The check of the picture's end lets later
    // readers open a window on it without going past the file.
    if (record->name.empty() || record->fixed.embedded.End() > reader.GetFileSize())
        return IMGERR_BAD_DATA;
    record->name = MakeSafeFileName(record->name);
    record->fixed.view = {};
    return record;
}

// Stops at the first fixed part that cannot be read, be it the end of the file or damage, and
// reports no error. Names and pictures are not checked, so the count can exceed the records that
// `ReadAlbumRecord` accepts.
std::uint32_t CountRecords(CRecordReader& reader, std::int64_t start)
{
    std::uint32_t count = 0;
    for (auto record = reader.ReadFixedPart(start); record;
         record = reader.ReadFixedPart(record->place.End()))
        ++count;
    return count;
}

} // namespace orvane::catalog
