/*
 * Reads the input as an album file, following the records from the header's first one, each next
 * one starting where the last one's place ends. Every accepted record must pass IsSound, and
 * CountRecords must find at least as many records as the walk did.
 */
#include "catalog/albums/album_file.h"
#include "catalog/albums/window_stream.h"
#include "foundation/io/memory_stream.h"
#include "platform/files/names.h"

#include <cstdlib>

using namespace orvane;
using namespace orvane::catalog;

namespace {

/// An accepted entry has a name that is one file name, and a picture that can be read to its end.
bool IsSound(const StoredRecord& record, const std::shared_ptr<CSharedStream>& file)
{
    const FileBlock block = record.fixed.embedded;
    Bytes picture(block.size);
    return platform::ToDesktopName(record.name) &&
           CWindowStream(file, block.offset, block.End()).ReadExactly(picture);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Shared, because the reader's window and the window that IsSound opens for each picture lie
    // over the same file.
    const auto file = std::make_shared<CSharedStream>(
        foundation::StreamPtr(new foundation::CMemoryStream(std::span(data, size))));
    CWindowStream stream(file);
    CRecordReader reader(stream);
    const auto header = ReadAlbumHeader(reader);
    if (!header)
        return 0;

    std::uint32_t count = 0;
    for (auto record = ReadAlbumRecord(reader, header->first_record); record; ++count) {
        if (!IsSound(*record, file))
            std::abort();
        record = ReadAlbumRecord(reader, record->fixed.place.End());
    }
    // Counting more than the walk accepted is allowed; counting fewer is not.
    if (CountRecords(reader, header->first_record) < count)
        std::abort();
    return 0;
}
