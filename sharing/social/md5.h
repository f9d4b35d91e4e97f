#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orvane::sharing {

/// The working record of one MD5 digest.
struct Md5Context {
    std::array<std::uint32_t, 4> state{};
    /// Bytes fed so far, low word first.
    std::array<std::uint32_t, 2> count{};
    std::array<std::uint8_t, 64> block{};
};

using Md5Bytes = std::array<std::uint8_t, 16>;

void Md5Init(Md5Context& context);
void Md5Update(Md5Context& context, std::span<const std::uint8_t> bytes);
/// Clears the context after writing the digest.
void Md5Final(Md5Context& context, Md5Bytes& digest);

/// The compression function over one 64-byte block.
void Md5Transform(std::array<std::uint32_t, 4>& state, std::span<const std::uint8_t, 64> block);

/// 32 lower-case hexadecimal digits of the digest of the text's UTF-8 bytes.
std::u16string Md5HexOfText(std::u16string_view text);

} // namespace orvane::sharing
