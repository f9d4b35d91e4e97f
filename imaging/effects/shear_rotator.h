#pragma once

#include "platform/base/geometry.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace orvane::imaging {

/// Turns a picture by any angle, with smooth edges: by quarter turns until at most 45 degrees remain, and
/// then by three shears. A derived adapter supplies the pixel format.
class CShearRotator {
public:
    /// Three colour bytes, in the adapter's order, and the alpha in the highest byte.
    using Color = std::uint32_t;

    /// What the turned picture leaves uncovered: transparent white.
    static constexpr Color kBackground = 0x00FFFFFF;

    /// The base of the adapter's pictures.
    struct Buffer {
        explicit Buffer(Size buffer_size) : size(buffer_size) {}
        virtual ~Buffer() = default;

        Size size;
    };
    using BufferPtr = std::unique_ptr<Buffer>;

    /// False stops the rotation.
    using Progress = std::function<bool(int percent)>;

    explicit CShearRotator(Progress progress = {}) : progress_(std::move(progress)) {}
    virtual ~CShearRotator() = default;

    /// Turns counter-clockwise. Null when a buffer could not be made or the progress callback said stop.
    BufferPtr Rotate(const Buffer& source, double degrees);

protected:
    /// Points lie inside the buffer and count from its top-left pixel.
    virtual Color GetPixel(const Buffer& buffer, Point at) const = 0;
    virtual void SetPixel(Buffer& buffer, Point at, Color color) const = 0;

    /// Null when there is no memory. A new buffer's pixels may be undefined.
    virtual BufferPtr Create(Size size) const = 0;
    virtual BufferPtr Clone(const Buffer& buffer) const = 0;

private:
    struct Stage;
    struct Shear;

    bool Report(const Stage& stage, int done, int total) const;
    BufferPtr Turn(const Buffer& source, int degrees) const;
    BufferPtr ShearThrice(const Buffer& source, double degrees, int first_percent) const;
    BufferPtr Apply(const Buffer& source, const Shear& shear, const Stage& stage) const;
    void SkewLine(const Buffer& source, Buffer& destination, const Shear& shear, int line) const;

    Progress progress_;
};

} // namespace orvane::imaging
