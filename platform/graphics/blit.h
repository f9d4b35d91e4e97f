#pragma once

#include "platform/graphics/bitmap.h"
#include "platform/graphics/device_context.h"

namespace orvane::platform {

// All of these convert between depths, and leave alone what would come from outside the source.

/// Source and target may be the same and overlap. A copy to a window shows at once.
void BitBlt(DeviceContext& target, const Rect& to, const DeviceContext& source, Point from);
void BitBlt(DeviceContext& target, const Rect& to, const Bitmap& source, Point from = {});

/// Averages when it shrinks and interpolates when it grows. Only the visible part is computed.
void StretchBlt(DeviceContext& target, const Rect& to, const DeviceContext& source, const Rect& from);
void StretchBlt(DeviceContext& target, const Rect& to, const Bitmap& source, const Rect& from);

/// `StretchBlt` from bare pixels. `from` counts from the picture's top-left corner.
void StretchDIBits(DeviceContext& target, const Rect& to, const BitmapInfo& header, const void* pixels,
                   const Rect& from);

/// Moves the pixels inside `area`, and answers the part of it that is left to be painted anew. Both are in
/// drawing coordinates.
Region ScrollDC(DeviceContext& dc, Point delta, const Rect& area);

} // namespace orvane::platform
