#pragma once

#include "imaging/effects/shear_rotator.h"
#include "imaging/image_buffer.h"

#include <vector>

namespace orvane::catalog {

/// Colours with their opacity in the highest byte, row by row from the top.
struct ArgbBuffer : imaging::CShearRotator::Buffer {
    explicit ArgbBuffer(Size buffer_size)
        : Buffer(buffer_size), pixels(static_cast<std::size_t>(buffer_size.width) * buffer_size.height)
    {
    }

    std::size_t IndexOf(Point at) const { return static_cast<std::size_t>(at.y) * size.width + at.x; }

    std::vector<ColorRef> pixels;
};

/// Lets the shear rotation tilt an `ArgbBuffer`.
class CThumbAdapter : public imaging::CShearRotator {
public:
    /// Transparent white outside the buffer.
    Color GetPixel(const Buffer& buffer, Point at) const override;
    void SetPixel(Buffer& buffer, Point at, Color color) const override;
    BufferPtr Create(Size size) const override;
    BufferPtr Clone(const Buffer& buffer) const override;
};

/// Turns a picture of another depth into RGB565. False when it has no pixels or cannot be converted.
bool ConvertToScreenDepth(imaging::CImageBuffer& picture);

/// An opaque copy of an RGB565 picture.
ArgbBuffer ToArgbBuffer(const imaging::CImageBuffer& picture);

/// Lays the buffer over an RGB565 picture, as far as it lies inside. A partly opaque pixel mixes with what
/// lies below, and with white where that is the key colour.
void BlendArgbOnto(const ArgbBuffer& buffer, imaging::CImageBuffer& picture, Point at);

} // namespace orvane::catalog
