#pragma once

#include <cstdint>

namespace orvane::platform {

/// 0x00BBGGRR, as the registry and our files store colours.
using ColorRef = std::uint32_t;

/// One pixel of the screen: five bits of red, six of green, five of blue.
using Pixel565 = std::uint16_t;

constexpr ColorRef Rgb(int red, int green, int blue)
{
    return static_cast<ColorRef>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
constexpr std::uint8_t RedOf(ColorRef color)
{
    return static_cast<std::uint8_t>(color);
}
constexpr std::uint8_t GreenOf(ColorRef color)
{
    return static_cast<std::uint8_t>(color >> 8);
}
constexpr std::uint8_t BlueOf(ColorRef color)
{
    return static_cast<std::uint8_t>(color >> 16);
}

constexpr Pixel565 Pack565(int red, int green, int blue)
{
    return static_cast<Pixel565>((red & 0xF8) << 8 | (green & 0xFC) << 3 | (blue & 0xF8) >> 3);
}
constexpr Pixel565 To565(ColorRef color)
{
    return Pack565(RedOf(color), GreenOf(color), BlueOf(color));
}

/// Repeats the high bits below, so that white stays white.
constexpr ColorRef From565(Pixel565 pixel)
{
    const int red = pixel >> 11;
    const int green = pixel >> 5 & 0x3F;
    const int blue = pixel & 0x1F;
    return Rgb(red << 3 | red >> 2, green << 2 | green >> 4, blue << 3 | blue >> 2);
}

} // namespace orvane::platform

namespace orvane {
using platform::BlueOf;
using platform::ColorRef;
using platform::From565;
using platform::GreenOf;
using platform::Pack565;
using platform::Pixel565;
using platform::RedOf;
using platform::Rgb;
using platform::To565;
} // namespace orvane
