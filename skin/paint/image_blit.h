#pragma once

#include "platform/base/color.h"
#include "platform/base/geometry.h"

#include <array>
#include <optional>

namespace orvane::imaging {
struct BitmapView;
}

namespace orvane::skin {

/// What is done to a picture's colours on the way to the canvas.
struct ImageEffects {
    /// Pixels of this colour are left out. For pictures of 8 and 16 bits without an alpha plane.
    std::optional<ColorRef> key_color;
    /// Mixed into a palette picture's colours; the colour of an alpha plane that is drawn alone.
    std::optional<ColorRef> tint;
    /// In percent: how much of its own colour a tinted palette picture keeps (half, when unset), and how
    /// opaque an alpha plane alone or a stretched palette picture is (wholly, when unset).
    std::optional<int> strength;
};

/// What a blit draws. The views are not owned; a null or empty one is absent.
struct ImageBlitParams {
    const imaging::BitmapView* color = nullptr;
    /// Of 8 bits per pixel, each the opacity of its place.
    const imaging::BitmapView* alpha = nullptr;
    ImageEffects effects;
    /// 256 RGB565 words to use in place of the picture's own.
    const std::uint32_t* palette = nullptr;
    std::optional<Rect> source;
};

/// Two rects of one size.
struct BlitArea {
    Rect destination;
    Rect source;
};

/// How a stretched picture fills one direction: its first pixels, one pixel repeated, its last pixels.
struct Slices {
    int start = 0;
    int middle = 0;
    int end = 0;
    int repeat = 0;
    int source_size = 0;

    int GetLength() const { return start + middle + end; }
    /// The source pixel that is drawn at an offset below `GetLength`.
    int ToSource(int offset) const
    {
        if (offset < start)
            return offset;
        return offset < start + middle ? repeat : source_size - (GetLength() - offset);
    }
};

/// A negative `repeat` stretches nothing.
Slices SplitSlices(int source_size, int destination_size, int repeat, int band);

using TintedPalette = std::array<std::uint32_t, 256>;

} // namespace orvane::skin
