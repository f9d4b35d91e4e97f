/*
 * Parses the input as a folder thumbnail and aborts unless a bitmap exists exactly when a summary
 * with a non-empty kept part came back.
 */
#include "catalog/thumbnails/thumbnail_file.h"
#include "fuzz/catalog/fuzz_device.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    StartFuzzDevice();
    orvane::imaging::CImageBuffer picture;
    const auto summary = orvane::catalog::ParseFolderThumbnail({data, size}, picture);
    if (picture.HasBitmap() != (summary && !summary->kept.empty()))
        std::abort();
    return 0;
}
