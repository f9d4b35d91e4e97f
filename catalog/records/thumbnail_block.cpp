/*
 * Turns a picture into the block that a record stores, and such a block back into a picture. The
 * first word selects the form: zero for no thumbnail, one of two markers for a JPEG, and any other
 * value is the size of an uncompressed bitmap. Writing tries the JPEG first and falls back to raw
 * pixels; reading checks the numbers of a raw bitmap before it allocates.
 */
#include "catalog/records/thumbnail_block.h"

#include "foundation/io/byte_writer.h"
#include "foundation/io/memory_stream.h"

namespace orvane::catalog {

using foundation::ByteReader;
using foundation::ByteWriter;
using imaging::CImageBuffer;
using imaging::ImageResult;
using enum ImageResult;

namespace {

constexpr std::uint32_t kNoThumbnail = 0;
constexpr std::uint32_t kTaggedJpeg = 0xFFFFFFFE;
constexpr std::uint32_t kPlainJpeg = 0xFFFFFFFF;
// Marker, tag and a zero word of four bytes each. The JPEG's limit is lowered by them, to 64500
// bytes, so that the whole block stays within kMaxRecordPart.
constexpr std::size_t kTaggedHeaderSize = 12;

constexpr std::u16string_view kJpegFormat = u"jpg";
constexpr int kJpegQuality = 85;
constexpr int kMaxThumbnailSide = 1024;

/// The bitmap header and the first word of its colour table.
constexpr std::uint32_t kBitmapHeaderSize = platform::BitmapInfo::kHeaderSize + 4;

/// The block has no room for a colour table, so only pixels that carry their own colour can be shown again.
bool IsFullColor(int bits_per_pixel)
{
    return bits_per_pixel == 16 || bits_per_pixel == 24 || bits_per_pixel == 32;
}

// The leading size leaves out its own four bytes. A 100 by 75 picture of 16 bits has rows of 200
// bytes, so 15000 bytes of pixels and, with 44 bytes of header and mask, a first word of 15044.
void PutUncompressed(ByteWriter& out, const foundation::ImageDesc& picture)
{
    const platform::BitmapInfo& header = *picture.header;
    const auto image_size = static_cast<std::uint32_t>(picture.Stride() * picture.Height());
    out.U32(kBitmapHeaderSize + image_size);
    out.U32(platform::BitmapInfo::kHeaderSize);
    out.I32(header.width);
    out.I32(header.height);
    out.U16(header.planes);
    out.U16(header.bit_count);
    out.U32(static_cast<std::uint32_t>(header.compression));
    out.U32(image_size);
    out.Zeros(16); // The resolution and the colour counts.
    out.U32(header.masks.red);
    out.Bytes({picture.pixels, image_size});
}

ImageResult ReadUncompressed(ByteReader& in, std::uint32_t stated_size, CImageBuffer& picture)
{
    const std::uint32_t header_size = in.U32();
    const Size size{in.I32(), in.I32()};
    in.Skip(2); // The planes.
    const int bits_per_pixel = in.U16();
    in.Skip(4); // The compression.
    const std::uint32_t image_size = in.U32();
    // The sixteen zero bytes and the mask word that PutUncompressed puts before the pixels.
    in.Skip(20);
    const auto rows = in.Bytes(image_size);

    // The sides are bounded before they are multiplied, which keeps the product small: at most
    // 4096 bytes times 1024 rows.
    if (!in.Ok() || header_size != platform::BitmapInfo::kHeaderSize || !IsFullColor(bits_per_pixel) ||
        size.IsEmpty() || std::max(size.width, size.height) > kMaxThumbnailSide ||
        image_size != platform::GetDibStride(size.width, bits_per_pixel) * size.height ||
        stated_size != image_size + kBitmapHeaderSize)
        return IMGERR_BAD_DATA;
    if (!picture.Create(size, bits_per_pixel))
        return IMGERR_NO_MEMORY;
    std::copy(rows.begin(), rows.end(), picture.GetDesc().pixels);
    return IMG_OK;
}

} // namespace

Bytes WriteThumbnailBlock(const CImageBuffer& picture, std::uint16_t tag)
{
    ByteWriter out;
    if (!picture.HasBitmap()) {
        out.U32(kNoThumbnail);
    } else if (const auto jpeg = EncodeStoredThumbnail(picture, kJpegFormat, kJpegQuality,
                                                       kMaxRecordPart - kTaggedHeaderSize)) {
        out.U32(kTaggedJpeg);
        out.U32(tag);
        out.U32(0);
        out.Bytes(*jpeg);
    } else if (IsFullColor(picture.GetBitsPerPixel())) {
        PutUncompressed(out, picture.GetDesc());
    }
    // Empty for a block that is too large, and also when neither form was written, as with a
    // palette picture that cannot become a JPEG.
    return out.Position() <= kMaxRecordPart ? out.Take() : Bytes{};
}

Result<std::uint16_t, ImageResult> ReadThumbnailBlock(std::span<const std::uint8_t> block,
                                                      CImageBuffer& picture)
{
    // Old pixels go first, so a block without a thumbnail does not leave the previous picture
    // behind.
    picture.Free();
    ByteReader in(block);
    const std::uint32_t form = in.U32();
    std::uint16_t tag = 0;
    if (form == kTaggedJpeg) {
        tag = static_cast<std::uint16_t>(in.U32());
        in.Skip(4);
    }

    ImageResult result = IMG_OK;
    // Asked after the tag has been read, so a block that ends inside its header is refused, as is
    // an empty one.
    if (!in.Ok())
        result = IMGERR_BAD_DATA;
    else if (form == kTaggedJpeg || form == kPlainJpeg)
        result = DecodeStoredThumbnail(in.Bytes(in.Remaining()), kJpegFormat, picture);
    else if (form != kNoThumbnail)
        result = ReadUncompressed(in, form, picture);
    if (result != IMG_OK)
        return result;
    return tag;
}

ImageResult DecodeStoredThumbnail(std::span<const std::uint8_t> file, std::u16string_view format,
                                  CImageBuffer& picture)
{
    foundation::CMemoryStream stream(file);
    imaging::ImageLoadOptions options;
    options.flags = {imaging::ImageLoadFlag::ScreenDepth, imaging::ImageLoadFlag::Fit};
    options.wanted_width = kMaxThumbnailSide;
    options.wanted_height = kMaxThumbnailSide;
    return picture.Load(stream, format, &options);
}

std::optional<Bytes> EncodeStoredThumbnail(const CImageBuffer& picture, std::u16string_view format,
                                           int quality, std::size_t max_size)
{
    Bytes bytes(max_size);
    foundation::CMemoryStream stream(bytes);
    // Reaching the end of the buffer counts as failure even when saving reports success.
    if (picture.Save(stream, format, nullptr, quality) != IMG_OK || stream.IsEOF())
        return std::nullopt;
    return Bytes(bytes.begin(), bytes.begin() + stream.GetSize());
}

} // namespace orvane::catalog
