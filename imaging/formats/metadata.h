#pragma once

#include "platform/base/ownership.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::foundation {
struct ImageDesc;
}

namespace orvane::imaging {

/// The EXIF tags that the program asks for or sets. Numbers 1 to 4 mean those of the GPS directory.
enum class ExifTag : std::uint16_t {
    GPSLatitudeRef = 1,  ///< Its text is `kGpsNorth` or `kGpsSouth`.
    GPSLatitude = 2,     ///< Its number is in degrees, minutes and seconds folded in; never negative.
    GPSLongitudeRef = 3, ///< Its text is `kGpsEast` or `kGpsWest`.
    GPSLongitude = 4,    ///< Its number is like the latitude's.
    ImageDescription = 270,
    Make = 271,
    Model = 272,
    Orientation = 274,
    XResolution = 282,
    YResolution = 283,
    ResolutionUnit = 296,
    Software = 305,
    DateTime = 306,
    Artist = 315,
    Thumbnail = 513, ///< Set through `IImageMetadata::SetThumbnail`.
    Copyright = 33432,
    ExposureTime = 33434,
    FNumber = 33437,
    ISOSpeedRatings = 34855,
    DateTimeOriginal = 36867,
    DateTimeDigitized = 36868,
    ComponentsConfiguration = 37121,
    CompressedBitsPerPixel = 37122,
    ShutterSpeedValue = 37377,
    ApertureValue = 37378,
    MeteringMode = 37383,
    LightSource = 37384,
    Flash = 37385,
    FocalLength = 37386,
    SensingMethod = 41495,
    CustomRendered = 41985,
    ExposureMode = 41986,
    WhiteBalance = 41987,
    SceneCaptureType = 41990,
    GainControl = 41991,
    Contrast = 41992,
    Saturation = 41993,
    Sharpness = 41994,
};

constexpr bool IsGpsTag(ExifTag tag)
{
    return tag >= ExifTag::GPSLatitudeRef && tag <= ExifTag::GPSLongitude;
}

inline constexpr std::u16string_view kGpsNorth = u"N";
inline constexpr std::u16string_view kGpsSouth = u"S";
inline constexpr std::u16string_view kGpsEast = u"E";
inline constexpr std::u16string_view kGpsWest = u"W";

/// One tag, ready to be shown.
struct TagValue {
    static constexpr std::size_t kMaxNameLength = 128;
    static constexpr std::size_t kMaxTextLength = 1024;

    std::u16string name;
    std::u16string text;
    std::optional<double> number; ///< For tags that hold a quantity.
};

/// A file's tags, held in memory. It outlives the loader and the stream it came from, but not the module.
class IImageMetadata {
public:
    /// Nothing when the file lacks the tag.
    virtual std::optional<TagValue> GetTag(ExifTag tag) const = 0;

    /// Adds or replaces a tag of the EXIF type ASCII. False when it could not be stored.
    virtual bool SetTag(ExifTag tag, std::string_view text) = 0;

    /// Encodes the picture as the embedded thumbnail, in place of any other. The picture is not kept.
    virtual bool SetThumbnail(const foundation::ImageDesc& picture) = 0;

    virtual void Release() = 0;

protected:
    virtual ~IImageMetadata() = default;
};

using MetadataPtr = ReleasePtr<IImageMetadata>;

enum class MetadataKind { Exif = 1 };

} // namespace orvane::imaging
