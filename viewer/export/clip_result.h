#pragma once

#include "platform/base/geometry.h"

namespace orvane::viewer {

/// A part of a picture, chosen for a target of a given size.
struct ClipResult {
    static constexpr int kNoTransparency = -1;
    static constexpr int kFaintest = 30;
    static constexpr int kOpaque = 255;

    Size target;
    /// The size at which the picture was shown, which need not be its full size.
    Size picture;
    /// In pixels of the upright `picture`.
    Rect clip;
    /// Degrees counter-clockwise.
    int rotation = 0;
    /// How many 255ths of the picture show over white, or `kNoTransparency` where that is not offered.
    int transparency = kNoTransparency;
};

} // namespace orvane::viewer
