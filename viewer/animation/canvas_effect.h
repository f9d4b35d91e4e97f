#pragma once

#include "imaging/effects/transition.h"
#include "skin/paint/canvas.h"

namespace orvane::viewer {

/// Between the frames of the viewer's animations.
inline constexpr std::uint32_t kFrameMs = 16;

/// Aims the effect at an area of the canvas, of which both pictures are copies.
inline void PrepareOnCanvas(imaging::CTransition& effect, skin::CCanvas& canvas, const Rect& area,
                            const foundation::ImageDesc& before, const foundation::ImageDesc& after)
{
    constexpr int kBytes = sizeof(Pixel565);
    auto* const first = reinterpret_cast<std::uint8_t*>(canvas.GetPixelPtr(area.TopLeft()));
    effect.SetOutput({first, std::ptrdiff_t{canvas.GetStride()} * kBytes}, area.GetSize(), kBytes);
    effect.Prepare(before, after);
}

} // namespace orvane::viewer
