/*
 * Wraps DIB memory, either allocated here and owned or supplied by the caller, as a bitmap. Both
 * factories check the header with IsValidDib, because the constructor relies on it. The
 * constructor turns the header into a top row and a signed pitch, so that other code counts rows
 * from the top whichever way they are stored.
 */
#include "platform/graphics/bitmap.h"

#include "platform/graphics/pixel_rows.h"
#include "platform/system/memory.h"

#include <cstdlib>
#include <limits>

namespace orvane::platform {
namespace {

class DibSection final : public Bitmap {
public:
    DibSection(const BitmapInfo& header, void* pixels, MemoryCharge charge)
        : Bitmap(header, pixels), charge_(std::move(charge))
    {
    }
    // The pixels come from calloc in CreateDIBSection. They are freed before charge_ is destroyed,
    // so the charge lasts as long as the memory.
    ~DibSection() override { std::free(GetBits()); }

private:
    MemoryCharge charge_;
};

ColorMasks MasksOf(const BitmapInfo& header)
{
    if (header.compression == BitmapCompression::BitFields && header.bit_count != 24)
        return header.masks;
    // Plain 16-bit pixels have five bits per channel, so Is565 does not hold for them.
    return header.bit_count == 16 ? ColorMasks{0x7C00, 0x03E0, 0x001F} : detail::kMasks888;
}

} // namespace

Bitmap::Bitmap(const BitmapInfo& header, void* pixels)
    : size_{header.width, std::abs(header.height)}, bit_count_(header.bit_count), masks_(MasksOf(header)),
      bits_(static_cast<std::uint8_t*>(pixels)), top_row_(bits_), pitch_(header.Stride())
{
    // Stored bottom-up: with 3 rows of 8 bytes, the top row starts at byte 16 and the pitch is -8,
    // so Row(2) is at byte 0.
    if (header.height > 0) {
        top_row_ += pitch_ * (size_.height - 1);
        pitch_ = -pitch_;
    }
    // Takes 2, 4, 16 or 256 entries whatever colors_used says, so every pixel value has one.
    if (bit_count_ <= 8)
        colors_.assign(header.colors.begin(), header.colors.begin() + (1 << bit_count_));
}

void Bitmap::SetColorTable(std::span<const RgbQuad> colors)
{
    std::copy_n(colors.begin(), std::min(colors.size(), colors_.size()), colors_.begin());
}

ColorRef Bitmap::GetPixel(Point at) const
{
    ColorRef color = 0;
    if (GetBounds().Contains(at))
        detail::ReadRow(*this, at, {&color, 1});
    return color;
}

bool IsValidDib(const BitmapInfo& header)
{
    constexpr int kDepths[] = {1, 2, 4, 8, 16, 24, 32};
    // A row of 32-bit pixels this wide still counts its bits within int. The lower bound on the
    // height keeps std::abs away from the one value it cannot negate.
    constexpr int kLargest = std::numeric_limits<int>::max() / 32;
    return std::count(std::begin(kDepths), std::end(kDepths), header.bit_count) != 0 && header.width > 0 &&
           header.width <= kLargest && header.height != 0 && header.height >= -kLargest &&
           header.height <= kLargest;
}

std::unique_ptr<Bitmap> CreateDIBSection(const BitmapInfo& header)
{
    if (!IsValidDib(header))
        return nullptr;
    const auto bytes = static_cast<std::size_t>(header.Stride()) * std::abs(header.height);
    auto charge = MemoryCharge::Take(bytes);
    void* pixels = charge ? std::calloc(bytes, 1) : nullptr;
    if (!pixels)
        return nullptr;
    return std::make_unique<DibSection>(header, pixels, std::move(*charge));
}

std::unique_ptr<Bitmap> CreateBitmapFromPointer(const BitmapInfo& header, void* pixels)
{
    return pixels && IsValidDib(header) ? std::make_unique<Bitmap>(header, pixels) : nullptr;
}

BitmapInfo MakeCompatibleHeader(Size size)
{
    return {.width = size.width,
            .height = size.height,
            .bit_count = 16,
            .compression = BitmapCompression::BitFields,
            .masks = kMasks565};
}

std::unique_ptr<Bitmap> CreateCompatibleBitmap(Size size)
{
    return size.IsEmpty() ? nullptr : CreateDIBSection(MakeCompatibleHeader(size));
}

} // namespace orvane::platform
