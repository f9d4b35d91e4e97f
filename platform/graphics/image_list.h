#pragma once

#include "platform/graphics/bitmap.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/icon.h"

namespace orvane::platform {

/// Numbered icons of one size, as tree and list views show them.
class ImageList {
public:
    explicit ImageList(Size icon_size) : icon_size_(icon_size) {}

    Size GetIconSize() const { return icon_size_; }
    int GetImageCount() const { return static_cast<int>(icons_.size()); }
    void RemoveAll() { icons_.clear(); }

    /// Appends a copy of each whole cell of a strip, from the left, and gives the first one's index; -1 when
    /// there is none. Pixels of the mask colour are transparent. A 32-bit strip's opacities count too, unless
    /// all are 0.
    int AddMasked(const Bitmap& strip, ColorRef mask);

    /// Draws onto an RGB565 surface, such as the screen. False for another, and for an index outside the
    /// list.
    bool Draw(int index, DeviceContext& dc, Point at) const;

private:
    Size icon_size_;
    std::vector<Icon> icons_;
};

} // namespace orvane::platform
