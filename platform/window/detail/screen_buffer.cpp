/*
 * Keeps the screen's pixels in memory and gives the display only the bounds of what changed since
 * the last Present.
 */
#include "platform/window/detail/screen_buffer.h"

#include "platform/graphics/blit.h"

namespace orvane::platform::detail {

void ScreenBuffer::Reset(Size size)
{
    constexpr int kHighResolution = 480;
    // The shorter side decides: 480 x 640 gives 2, 240 x 320 gives 1.
    border_unit_ = std::min(size.width, size.height) >= kHighResolution ? 2 : 1;
    bitmap_.reset();
    Resize(size);
}

void ScreenBuffer::Resize(Size size)
{
    const BitmapInfo top_down = MakeCompatibleHeader({size.width, -size.height});
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(top_down.Stride()) * size.height);
    if (bitmap_) {
        Bitmap resized(top_down, pixels.data());
        DeviceContext dc(resized);
        // Copied while the old pixels still exist, since the old bitmap refers to them.
        BitBlt(dc, resized.GetBounds(), *bitmap_);
    }
    pixels_ = std::move(pixels);
    bitmap_.emplace(top_down, pixels_.data());
    size_ = size;
    changed_ = {};
}

Bitmap& ScreenBuffer::GetBitmap()
{
    if (!bitmap_)
        Resize(size_);
    return *bitmap_;
}

void ScreenBuffer::Present(Display& display)
{
    // Marked areas may reach beyond the screen, so they are clipped here.
    const Rect area = std::exchange(changed_, {}).Intersection(Rect::OfSize(size_));
    if (!area.IsEmpty())
        display.Present(GetBitmap(), area);
}

} // namespace orvane::platform::detail
