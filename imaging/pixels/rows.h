#pragma once

#include "platform/base/geometry.h"

#include <cstddef>
#include <type_traits>

namespace orvane::imaging {

/// Rows of pixels or bytes in someone else's memory, from the top row down.
template <typename T>
struct Rows {
    T* first = nullptr;
    std::ptrdiff_t stride = 0; ///< In units of `T`; negative for a bottom-up picture.

    T* operator[](int y) const { return first + y * stride; }

    /// The same rows, begun at another place. `x` too is in units of `T`.
    Rows From(Point at) const { return {(*this)[at.y] + at.x, stride}; }

    /// Rows of bytes, seen as rows of the pixels they hold.
    template <typename Pixel>
    Rows<Pixel> As() const
    {
        static_assert(sizeof(T) == 1);
        return {reinterpret_cast<Pixel*>(first), stride / static_cast<std::ptrdiff_t>(sizeof(Pixel))};
    }

    operator Rows<const T>() const { return {first, stride}; }
};

/// Pixel `x` of a row of 1, 2, 4 or 8 bits per pixel. A byte's first pixel lies in its highest bits.
constexpr unsigned GetPaletteIndex(const unsigned char* row, std::ptrdiff_t x, int bits_per_pixel)
{
    const std::ptrdiff_t bit = x * bits_per_pixel;
    return row[bit >> 3] >> (8 - bits_per_pixel - (bit & 7)) & ((1U << bits_per_pixel) - 1);
}

} // namespace orvane::imaging
