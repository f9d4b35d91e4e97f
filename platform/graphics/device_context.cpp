#include "platform/graphics/device_context.h"

#include "platform/graphics/bitmap.h"

namespace orvane::platform {
namespace {

/// Larger than any bitmap, and far enough from the limits of `int` to be moved about.
constexpr Rect kEverywhere{-(1 << 28), -(1 << 28), 1 << 28, 1 << 28};

} // namespace

void DeviceContext::IntersectClipRect(const Rect& rect)
{
    Region clip = state_.clip.value_or(kEverywhere);
    clip.Intersect(rect.Offset(state_.viewport_org));
    state_.clip = std::move(clip);
}

Region DeviceContext::GetDrawable(const Rect& area) const
{
    if (!bitmap_)
        return {};
    Region pixels = area.Intersection(bitmap_->GetBounds());
    if (state_.clip) {
        const Point origin = GetDeviceOrigin();
        pixels.Offset(-origin);
        pixels.Intersect(*state_.clip);
        pixels.Offset(origin);
    }
    LimitToVisible(pixels);
    return pixels;
}

} // namespace orvane::platform
