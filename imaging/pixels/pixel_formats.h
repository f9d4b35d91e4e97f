#pragma once

// The full-colour pixel formats, as template arguments for loops that serve both.

#include "imaging/color/color_table.h"

#include <cstring>

namespace orvane::imaging {

struct Bgr {
    std::uint8_t blue;
    std::uint8_t green;
    std::uint8_t red;

    Bgr Through(const ChannelTables& tables) const
    {
        return {tables.blue[blue], tables.green[green], tables.red[red]};
    }
};

struct Format24 {
    static constexpr int kBytes = 3;

    static Bgr Read(const std::uint8_t* pixel) { return {pixel[0], pixel[1], pixel[2]}; }
    static void Write(std::uint8_t* pixel, Bgr color)
    {
        pixel[0] = color.blue;
        pixel[1] = color.green;
        pixel[2] = color.red;
    }
};

/// A channel is read with its missing low bits as zeros.
struct Format565 {
    static constexpr int kBytes = 2;

    static Bgr Read(const std::uint8_t* pixel)
    {
        Pixel565 value;
        std::memcpy(&value, pixel, kBytes);
        return {static_cast<std::uint8_t>(value << 3), static_cast<std::uint8_t>(value >> 3 & 0xFC),
                static_cast<std::uint8_t>(value >> 8 & 0xF8)};
    }
    static void Write(std::uint8_t* pixel, Bgr color)
    {
        const Pixel565 value = Pack565(color.red, color.green, color.blue);
        std::memcpy(pixel, &value, kBytes);
    }
};

} // namespace orvane::imaging
