#pragma once

#include "catalog/records/picture_record.h"
#include "foundation/io/stream.h"
#include "imaging/image_result.h"
#include "platform/base/result.h"

#include <optional>
#include <span>

// The form that a picture record has in a folder cache and in an album: docs/formats/picture-record.md.
namespace orvane::catalog {

using Bytes = std::vector<std::uint8_t>;

/// In a cache, the most bytes that the texts and notes together, and the thumbnail by itself, may take.
inline constexpr std::size_t kMaxRecordPart = 64512;

/// The most units of a text that are written.
inline constexpr std::size_t kMaxRecordText = 1023;

enum class RecordFile { Cache, Album };

/// Reads records, and the blocks that they point to, without trusting any number in them. What is short or
/// inconsistent is `IMGERR_BAD_DATA`; a read that the file should have been able to serve, `IMGERR_STREAM`.
class CRecordReader {
public:
    explicit CRecordReader(foundation::CStream& stream) : stream_(stream), size_(stream.GetSize()) {}

    std::int64_t GetFileSize() const { return size_; }

    Result<Bytes, imaging::ImageResult> ReadBytes(std::int64_t offset, std::size_t count);

    /// A text after its length in bytes, which must end before `limit`. The offset moves on behind it.
    Result<std::u16string, imaging::ImageResult> ReadText(std::int64_t& offset, std::int64_t limit);

    /// The record that starts there. Its place lies within the file and is longer than nothing, so walking
    /// from `place.End()` to the next record always comes to an end.
    Result<PictureRecord, imaging::ImageResult> ReadFixedPart(std::int64_t start);

    /// The same with its texts and notes. A thumbnail that cannot be where the record says counts as absent.
    Result<StoredRecord, imaging::ImageResult> ReadRecord(std::int64_t start, RecordFile file);

private:
    foundation::CStream& stream_;
    std::int64_t size_;
};

Bytes BuildFixedPart(const PictureRecord& record);

/// The bytes of a record without its thumbnail.
std::size_t GetRecordSize(const StoredRecord& record);

/// How many bytes of notes a cache can store beside the record's texts.
std::size_t GetNotesRoom(const StoredRecord& record);

/// Lays out a cache record that is to start at `offset`, and makes the record's own blocks say so. Nothing
/// when it would end beyond what a record can point to.
std::optional<Bytes> BuildRecord(StoredRecord& record, std::int64_t offset,
                                 std::span<const std::uint8_t> thumbnail_block);

} // namespace orvane::catalog
