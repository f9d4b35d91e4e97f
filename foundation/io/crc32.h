#pragma once

#include <cstdint>
#include <span>

namespace orvane::foundation {

/// The CRC-32 of ISO-HDLC. An earlier result as the seed continues it.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t seed = 0);

} // namespace orvane::foundation
