/*
 * Keeps a folder's summary and stack in one file: a header of fixed size, then a PNG if the
 * summary keeps any pictures. Writing assembles the whole file in memory first; reading checks the
 * size, loads the bytes and leaves the decoding to `ParseFolderThumbnail`.
 * `WriteFolderThumbnailHeader` and `ReadHeader` must agree on the fields and their order.
 */
#include "catalog/thumbnails/thumbnail_file.h"

#include "catalog/records/thumbnail_block.h"
#include "catalog/thumbnails/stacked_thumbnail.h"
#include "foundation/io/byte_writer.h"
#include "platform/files/file_system.h"
#include "platform/files/pending_file.h"

namespace orvane::catalog {

using imaging::CImageBuffer;
using imaging::ImageResult;
using enum ImageResult;
using platform::FileTime;

namespace {

constexpr std::string_view kMagic = "TF01";
// Magic 4, size 4, three kept pictures of 4 + 8 each, two counts of 4: 4 + 4 + 36 + 8 = 52. A
// change to the fields must change this too.
constexpr std::uint32_t kHeaderSize = 52;
constexpr std::u16string_view kPngFormat = u"png";
constexpr int kPngQuality = 95;

/// Several times what the largest stack takes uncompressed.
constexpr std::size_t kMaxPngSize = 256 * 1024;

constexpr std::uint64_t kLifetime = 3600 * FileTime::kTicksPerSecond;

/// A file from the future would otherwise be trusted until the clock has caught up with it.
bool IsExpired(FileTime written)
{
    const FileTime now = platform::GetCurrentFileTime();
    // The distance in either direction, larger minus smaller so that it cannot wrap. A file
    // exactly an hour old is not yet expired.
    return std::max(now, written).ticks - std::min(now, written).ticks > kLifetime;
}

void WriteFolderThumbnailHeader(foundation::ByteWriter& out, const FolderSummary& summary)
{
    out.Text(kMagic);
    out.U32(kHeaderSize);
    for (std::size_t i = 0; i < FolderSummary::kMaxKept; ++i) {
        // Unused slots are written as empty entries, which keeps the header's size fixed.
        const KeptPicture kept = i < summary.kept.size() ? summary.kept[i] : KeptPicture{};
        out.U32(kept.name_hash);
        out.U64(kept.time.ticks);
    }
    out.U32(summary.counts.pictures);
    out.U32(summary.counts.subfolders);
}

std::optional<FolderSummary> ReadHeader(foundation::ByteReader& in)
{
    const auto magic = in.Bytes(kMagic.size());
    const std::uint32_t size = in.U32();

    FolderSummary summary;
    for (std::size_t i = 0; i < FolderSummary::kMaxKept; ++i) {
        // Braces evaluate their parts from left to right, so the hash is read before the time; a
        // call with parentheses would not promise that. The counts below depend on it as well.
        const KeptPicture kept{in.U32(), {in.U64()}};
        // A zero time marks an empty slot, and nothing after the first gap is kept: with slots 0
        // and 2 filled, slot 0 alone remains.
        if (!kept.time.IsZero() && summary.kept.size() == i)
            summary.kept.push_back(kept);
    }
    summary.counts = {in.U32(), in.U32()};
    if (!in.Ok() || !std::equal(magic.begin(), magic.end(), kMagic.begin()) || size != kHeaderSize)
        return std::nullopt;
    return summary;
}

} // namespace

Result<FolderSummary, ImageResult> ParseFolderThumbnail(std::span<const std::uint8_t> file,
                                                        CImageBuffer& picture)
{
    // Pixels from an earlier use must not outlast a bad header or a summary that keeps no
    // pictures.
    picture.Free();
    foundation::ByteReader in(file);
    const std::optional<FolderSummary> summary = ReadHeader(in);
    if (!summary)
        return IMGERR_BAD_DATA;
    if (summary->kept.empty())
        return *summary;

    if (const ImageResult result = DecodeStoredThumbnail(in.Bytes(in.Remaining()), kPngFormat, picture);
        result != IMG_OK)
        return result;
    // The file does not record this state, so it is set again for the stack to be drawn by its
    // key.
    picture.GetState().Set(kStackedThumbnailState);
    return *summary;
}

Result<FolderThumbnailFile, ImageResult> ReadFolderThumbnail(std::u16string_view path, CImageBuffer& picture)
{
    const auto file = platform::GetFileInformation(path);
    if (!file)
        return IMGERR_OPEN;
    // Asked before reading, so that an oversized file is not loaded into memory.
    if (file->size > kHeaderSize + kMaxPngSize)
        return IMGERR_BAD_DATA;
    const auto bytes = platform::ReadFileBytes(path);
    if (!bytes)
        return IMGERR_OPEN;

    auto summary = ParseFolderThumbnail(*bytes, picture);
    if (!summary)
        return summary.error();
    // An expired file is still a success, picture included; the flag leaves the decision to the
    // caller.
    return FolderThumbnailFile{*std::move(summary), IsExpired(file->last_write_time)};
}

ImageResult WriteFolderThumbnail(std::u16string_view path, const FolderSummary& summary,
                                 const CImageBuffer& picture)
{
    foundation::ByteWriter out;
    WriteFolderThumbnailHeader(out, summary);
    if (!summary.kept.empty()) {
        // A failed encoding returns before anything is written, so an existing file stays as it
        // is.
        const auto png = EncodeStoredThumbnail(picture, kPngFormat, kPngQuality, kMaxPngSize);
        if (!png)
            return IMGERR_WRITE;
        out.Bytes(*png);
    }
    const ErrorCode error = platform::WriteFileBytes(path, out.Data(), platform::Durability::Cached);
    return error == ErrorCode::Success ? IMG_OK : IMGERR_WRITE;
}

} // namespace orvane::catalog
