#pragma once

#include "plugins/pixfold/pixels/orientation.h"
#include "plugins/pixfold/source.h"

#include <libexif/exif-data.h>

#include <memory>

namespace orvane::pixfold {

/// What stands before an EXIF block's TIFF header inside a JPEG file.
inline constexpr std::string_view kExifPrefix{"Exif\0\0", 6};

/// A picture's EXIF tags.
class Metadata final : public imaging::IImageMetadata {
public:
    Metadata();
    ~Metadata() override = default;

    /// From a block that begins with its TIFF header. Both give null when there is no tag.
    static std::unique_ptr<Metadata> FromExifBlock(ByteSpan block);
    static std::unique_ptr<Metadata> FromTiffFile(Source& source);

    std::optional<imaging::TagValue> GetTag(imaging::ExifTag tag) const override;
    bool SetTag(imaging::ExifTag tag, std::string_view text) override;
    bool SetThumbnail(const ImageDesc& picture) override;
    void Release() override { delete this; }

    Orientation GetOrientation() const;

    /// The JPEG thumbnail that came with the file, if any. It is stored the way the picture is.
    ByteSpan GetEmbeddedThumbnail() const { return {data_->data, data_->size}; }

    /// The block for an upright copy of this size, small enough for a JPEG segment; empty when none can be.
    Bytes SerializeFor(Size size);

private:
    ExifEntry* Find(ExifTag tag) const;
    bool HasTags() const;
    bool Put(ExifIfd directory, ExifTag tag, ExifFormat format, ByteSpan value);
    void PutNumber(ExifIfd directory, ExifTag tag, ExifFormat format, std::uint32_t value);
    void Remove(ExifIfd directory, ExifTag tag);
    void ReadTiffDirectory(Source& source, ExifIfd directory, std::uint32_t offset);
    void AttachThumbnail(ByteSpan jpeg);
    Bytes Serialize() const;

    std::unique_ptr<ExifData, decltype(&exif_data_unref)> data_;
    Bytes new_thumbnail_;
};

} // namespace orvane::pixfold
