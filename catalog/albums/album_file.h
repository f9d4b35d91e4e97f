#pragma once

#include "catalog/records/record_format.h"

// Album files, which the program only reads: docs/formats/album.md.
namespace orvane::catalog {

struct AlbumHeader {
    int version = 0; ///< 100 or 101
    std::uint32_t show_flags = 0;
    std::u16string title;
    std::int64_t first_record = 0;
};

Result<AlbumHeader, imaging::ImageResult> ReadAlbumHeader(CRecordReader& reader);

/// A record whose name is safe to use as a file name, whose picture lies inside the file and whose viewing
/// state is unset.
Result<StoredRecord, imaging::ImageResult> ReadAlbumRecord(CRecordReader& reader, std::int64_t start);

/// How many fixed parts follow each other from there on.
std::uint32_t CountRecords(CRecordReader& reader, std::int64_t start);

} // namespace orvane::catalog
