#pragma once

#include "imaging/formats/metadata.h"

#include <libexif/exif-entry.h>

namespace orvane::pixfold {

/// One of the tag's values, where that is a whole number or a fraction.
std::optional<double> GetTagNumber(ExifEntry& entry, std::size_t index = 0);

/// The tag as a user reads it; nothing when its value makes no sense.
std::optional<imaging::TagValue> DescribeTag(ExifEntry& entry);

} // namespace orvane::pixfold
