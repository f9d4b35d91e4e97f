#pragma once

#include "platform/base/color.h"

#include <cstdint>
#include <string>

namespace orvane::catalog {

/// How a picture's text note looks. The program stores and compares it; nothing draws with it.
struct TextNoteStyle {
    static constexpr std::size_t kFaceUnits = 32; ///< In a file, with the terminator.

    std::u16string face; ///< Empty for the default face.
    std::uint16_t format = 0;
    std::uint16_t font_size = 0;
    std::uint32_t mode = 0;
    ColorRef text_color = 0;
    ColorRef back_color = 0;

    /// Face names are compared without regard to case.
    friend bool operator==(const TextNoteStyle& a, const TextNoteStyle& b);
};

} // namespace orvane::catalog
