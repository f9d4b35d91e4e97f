#pragma once

#include "platform/base/flags.h"

#include <cstdint>

namespace orvane::catalog {

enum class SaveFlag : std::uint32_t {
    KeepMetadata = 0x2000, ///< Of a JPEG that is saved as a JPEG.
};

/// The record behind the registry key "Options". The program only reads it.
struct SaveOptions {
    std::uint32_t save_size_w = 0;
    std::uint32_t save_size_h = 0;
    Flags<SaveFlag> save_flags = Flags<SaveFlag>::FromBits(0xC00);
    std::uint32_t jpeg_quality = 95;
};

/// The defaults.
constexpr SaveOptions InitSaveOptions()
{
    return {};
}

/// The defaults, and over them what the registry has.
SaveOptions LoadSaveOptions();

} // namespace orvane::catalog
