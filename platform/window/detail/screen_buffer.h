#pragma once

#include "platform/display/display.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/region.h"

#include <atomic>

namespace orvane::platform::detail {

/// The screen's pixels, and which of them the display has not been given yet.
class ScreenBuffer {
public:
    static constexpr Size kDefaultSize{480, 640};

    /// Starts with a black screen, and settles the border unit.
    void Reset(Size size);
    /// Keeps the pixels that both sizes have.
    void Resize(Size size);

    /// Its address never changes, so contexts outlast a resize.
    Bitmap& GetBitmap();
    void MarkChanged(const Rect& area) { changed_ = changed_.Union(area); }
    void Present(Display& display);

    /// For any thread.
    Size GetSize() const { return size_; }
    int GetBorderUnit() const { return border_unit_; }

private:
    std::atomic<Size> size_ = kDefaultSize;
    std::atomic<int> border_unit_ = 2;
    std::vector<std::uint8_t> pixels_;
    std::optional<Bitmap> bitmap_;
    Rect changed_;
};

} // namespace orvane::platform::detail
