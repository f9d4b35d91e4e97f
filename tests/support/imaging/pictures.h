#pragma once

#include "imaging/image_buffer.h"

#include <functional>
#include <memory>
#include <ostream>

namespace orvane::imaging {
void PrintTo(ImageResult result, std::ostream* out);
}

namespace orvane::test {

/// Registers the real format module for as long as it exists. It needs a running device.
class ScopedImageFormats {
public:
    ScopedImageFormats();
    ~ScopedImageFormats();
    ScopedImageFormats(const ScopedImageFormats&) = delete;
    ScopedImageFormats& operator=(const ScopedImageFormats&) = delete;
};

/// The colour of a pixel, or its palette index at 8 bits per pixel and below.
using PixelFunction = std::function<std::uint32_t(int x, int y)>;

std::unique_ptr<imaging::CImageBuffer> MakePicture(Size size, int bits_per_pixel, const PixelFunction& pixel,
                                                   std::span<const foundation::RgbQuad> palette = {});
std::unique_ptr<imaging::CImageBuffer> MakeFlatPicture(Size size, int bits_per_pixel, std::uint32_t pixel);

/// For any depth. RGB565 channels come with their missing low bits as zeros.
ColorRef GetColorAt(const imaging::CImageBuffer& picture, Point at);

} // namespace orvane::test
