#pragma once

#include "catalog/records/record_format.h"
#include "imaging/image_buffer.h"

namespace orvane::catalog {

/// A record's thumbnail as a JPEG, or uncompressed where that cannot be made. Empty when neither fits a
/// record.
Bytes WriteThumbnailBlock(const imaging::CImageBuffer& picture, std::uint16_t tag);

/// Answers the block's tag, 0 for a form without one. A block that says "no thumbnail" gives no pixels.
Result<std::uint16_t, imaging::ImageResult> ReadThumbnailBlock(std::span<const std::uint8_t> block,
                                                               imaging::CImageBuffer& picture);

/// Decodes a thumbnail from one of our files, for the screen. However large it claims to be, it stays small.
imaging::ImageResult DecodeStoredThumbnail(std::span<const std::uint8_t> file, std::u16string_view format,
                                           imaging::CImageBuffer& picture);

/// Nothing when the picture cannot be encoded into so many bytes.
std::optional<Bytes> EncodeStoredThumbnail(const imaging::CImageBuffer& picture, std::u16string_view format,
                                           int quality, std::size_t max_size);

} // namespace orvane::catalog
