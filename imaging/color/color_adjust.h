#pragma once

#include <cstdint>

namespace orvane::imaging {

/// How a picture's colours are to be changed. Files store the fields in this order, in nine bytes. The user
/// interface keeps the signed values within -127..127.
struct ColorAdjust {
    std::int8_t gamma_red = 0;
    std::int8_t gamma_green = 0;
    std::int8_t gamma_blue = 0;
    std::int8_t contrast = 0;
    std::int8_t brightness = 0;
    std::uint32_t negative = 0; ///< Anything but 0 inverts.

    friend constexpr bool operator==(const ColorAdjust&, const ColorAdjust&) = default;
};

constexpr bool IsColorAdjustNeutral(const ColorAdjust& adjust)
{
    return adjust == ColorAdjust{};
}

} // namespace orvane::imaging
