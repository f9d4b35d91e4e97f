#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The device's cryptographic service. It is loaded at the first call; where the desktop lacks it, every call
// gives nothing. Neither algorithm is strong: they are here for stored values and peers that use them.

namespace orvane::platform {

using Md5Digest = std::array<std::uint8_t, 16>;
using DesKey = std::array<std::uint8_t, 8>;

std::optional<Md5Digest> CryptHashMd5(std::span<const std::uint8_t> bytes);

/// The first half of the digest.
DesKey CryptDeriveKey(const Md5Digest& digest);

/// DES in chained blocks from a zero vector, padded with one to eight bytes that each hold their number.
std::optional<std::vector<std::uint8_t>> CryptEncrypt(const DesKey& key, std::span<const std::uint8_t> plain);

/// Nothing also when the padding is wrong, as it mostly is with another key.
std::optional<std::vector<std::uint8_t>> CryptDecrypt(const DesKey& key,
                                                      std::span<const std::uint8_t> cipher);

} // namespace orvane::platform
