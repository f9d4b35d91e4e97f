#pragma once

#include <cstdint>

namespace orvane::viewer {

enum class ResizeMode : std::uint32_t {
    None = 0,
    Percentage = 1,
    Pixels = 2,
    /// The box is turned to lie as the picture does.
    BestFit = 3,
};

/// The size wanted for a copy. A percentage from 1 to 99 decides, whatever the mode. Otherwise the copy is
/// the smallest that covers the box of `x` by `y`. A picture is never enlarged.
struct ResizeOptions {
    static constexpr std::uint32_t kModeMask = 0x3;
    /// What juts out of the box is cut off.
    static constexpr std::uint32_t kCropToBox = 0x100;

    /// As the registry stores them: the mode and `kCropToBox`.
    std::uint32_t flags = 0;
    int x = 0;
    int y = 0;
    int percent = 0;

    static constexpr ResizeOptions BestFit(int x, int y)
    {
        return {static_cast<std::uint32_t>(ResizeMode::BestFit), x, y};
    }

    constexpr ResizeMode GetMode() const { return static_cast<ResizeMode>(flags & kModeMask); }
    constexpr void SetMode(ResizeMode mode)
    {
        flags = (flags & ~kModeMask) | static_cast<std::uint32_t>(mode);
    }

    friend constexpr bool operator==(const ResizeOptions&, const ResizeOptions&) = default;
};

} // namespace orvane::viewer
