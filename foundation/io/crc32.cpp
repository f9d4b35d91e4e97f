#include "foundation/io/crc32.h"

#include <array>

namespace orvane::foundation {
namespace {

constexpr std::uint32_t kReflectedPolynomial = 0xEDB88320;

constexpr auto kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? kReflectedPolynomial : 0);
        table[byte] = crc;
    }
    return table;
}();

} // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t seed)
{
    std::uint32_t crc = ~seed;
    for (const std::uint8_t byte : bytes)
        crc = kTable[(crc ^ byte) & 0xFF] ^ crc >> 8;
    return ~crc;
}

} // namespace orvane::foundation
