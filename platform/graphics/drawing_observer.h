#pragma once

#include "platform/graphics/bitmap.h"

#include <atomic>
#include <string_view>

namespace orvane::platform {

/// Learns where texts are drawn and where they move, so that a test can read the screen. It is called on
/// whichever thread draws, with rectangles in the bitmap's pixels.
class DrawingObserver {
public:
    virtual ~DrawingObserver() = default;

    virtual void OnTextDrawn(const Bitmap& bitmap, std::u16string_view text, const Rect& rect,
                             bool is_cut) = 0;
    virtual void OnScrolled(const Rect& area, Point delta) = 0;

    /// Null in the program.
    static inline std::atomic<DrawingObserver*> current = nullptr;
};

} // namespace orvane::platform
