/*
 * Reads the input as a cache file and takes each accepted record through a thumbnail decode and a
 * rewrite. The rewritten record must read back with the same notes and colour.
 */
#include "catalog/records/cache_file.h"
#include "catalog/records/thumbnail_block.h"
#include "foundation/io/memory_stream.h"
#include "fuzz/catalog/fuzz_device.h"

#include <cstdlib>

using namespace orvane;
using namespace orvane::catalog;

namespace {

/// Whatever was accepted has to come through a rewrite with its notes.
void CheckRewrite(StoredRecord record, const Bytes& thumbnail)
{
    // An accepted record must also be one that can be built: value() throws if there is no result,
    // and that ends the run.
    const Bytes written = BuildRecord(record, 0, thumbnail).value();
    foundation::CMemoryStream stream{std::span(written)};
    const auto reread = CRecordReader(stream).ReadRecord(0, RecordFile::Cache);
    if (!reread || reread->notes != record.notes || reread->fixed.color != record.fixed.color)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    StartFuzzDevice();
    foundation::CMemoryStream stream{std::span(data, size)};
    const auto contents = ReadCacheFile(stream);
    if (!contents)
        return 0;
    for (const StoredRecord& record : contents->records) {
        const FileBlock block = record.fixed.thumbnail;
        // The dereference relies on ReadCacheFile accepting only records whose thumbnail block can
        // be read.
        const Bytes thumbnail = *CRecordReader(stream).ReadBytes(block.offset, block.size);
        imaging::CImageBuffer picture;
        // A thumbnail that does not decode is no failure; the rewrite is checked all the same.
        static_cast<void>(ReadThumbnailBlock(thumbnail, picture));
        CheckRewrite(record, thumbnail);
    }
    return 0;
}
