#pragma once

#include "platform/base/result.h"
#include "platform/graphics/bitmap.h"

#include <string_view>

namespace orvane::platform {

/// A request to the system's own decoder, which serves the program's small artwork and reads PNG.
struct DecompressImageInfo {
    std::span<const std::uint8_t> data; ///< The whole encoded picture.
    int bit_depth = 16;                 ///< 16, 24 or 32.
    int scale = 100;                    ///< In percent.
    Size max_size{10000, 10000};        ///< A picture that is larger, before or after scaling, is refused.
};

/// A picture with transparency that is not scaled keeps it: whatever the depth asked for, it comes with 32
/// bits per pixel, the opacity in each fourth byte.
Result<std::unique_ptr<Bitmap>> DecompressImageIndirect(const DecompressImageInfo& request);

/// Decodes a file in that way, for the screen's depth. Null when it cannot.
std::unique_ptr<Bitmap> SHLoadImageFile(std::u16string_view path);

} // namespace orvane::platform
