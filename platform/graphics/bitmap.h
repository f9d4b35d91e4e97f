#pragma once

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/graphics/bitmap_info.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace orvane::platform {

/// Pixels that a device context can draw into and copy from: 1, 2, 4, 8, 16, 24 or 32 bits each. Any thread
/// may use a bitmap, one at a time.
class Bitmap {
public:
    /// Over pixels that the caller keeps alive. The header must pass `IsValidDib`, and is copied.
    Bitmap(const BitmapInfo& header, void* pixels);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    virtual ~Bitmap() = default;

    Size GetSize() const { return size_; }
    Rect GetBounds() const { return Rect::OfSize(size_); }
    int GetBitCount() const { return bit_count_; }
    bool Is565() const { return bit_count_ == 16 && masks_ == kMasks565; }

    /// The first byte as stored: that of the bottom row, unless the bitmap is top-down.
    std::uint8_t* GetBits() const { return bits_; }

    /// Row 0 is the top one, whichever way they are stored.
    std::uint8_t* Row(int y) const { return top_row_ + y * pitch_; }
    Pixel565* Row565(int y) const { return reinterpret_cast<Pixel565*>(Row(y)); }

    const ColorMasks& GetMasks() const { return masks_; }

    /// An entry for every value that a pixel of up to 8 bits can have; none for deeper ones.
    std::span<const RgbQuad> GetColorTable() const { return colors_; }
    void SetColorTable(std::span<const RgbQuad> colors);

    /// From now on the same memory holds a DIB of a smaller size. The caller has moved the pixels.
    void Shrink(Size size)
    {
        const std::ptrdiff_t stride = GetDibStride(size.width, bit_count_);
        size_ = size;
        pitch_ = pitch_ < 0 ? -stride : stride;
        top_row_ = pitch_ < 0 ? bits_ + stride * (size.height - 1) : bits_;
    }

    /// Black outside the bitmap.
    ColorRef GetPixel(Point at) const;

private:
    Size size_;
    int bit_count_;
    ColorMasks masks_;
    std::vector<RgbQuad> colors_;
    std::uint8_t* bits_;
    std::uint8_t* top_row_;
    std::ptrdiff_t pitch_;
};

/// Whether the header has a size and a depth that a bitmap can have.
bool IsValidDib(const BitmapInfo& header);

/// Zeroed pixels, charged to the device's memory. Null when that is used up or the header is not valid.
std::unique_ptr<Bitmap> CreateDIBSection(const BitmapInfo& header);

/// A bitmap over pixels that the caller keeps alive. Null when the header is not valid.
std::unique_ptr<Bitmap> CreateBitmapFromPointer(const BitmapInfo& header, void* pixels);

/// The header of a bottom-up RGB565 DIB, like the screen, and a DIB section of it.
BitmapInfo MakeCompatibleHeader(Size size);
std::unique_ptr<Bitmap> CreateCompatibleBitmap(Size size);

} // namespace orvane::platform
