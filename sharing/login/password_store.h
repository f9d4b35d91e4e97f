#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane::sharing {

/// The stored form of a remembered password: its text with a terminating zero, encrypted with a key made
/// from the pass phrase. At most this many bytes, so the password has at most 62 characters.
inline constexpr std::size_t kMostStoredPasswordBytes = 128;

/// The pass phrase of the registry, "PassPhrase" beside the social network's settings; none when it is not
/// set, and then no password is remembered.
std::optional<std::string> GetPassPhrase();

std::optional<std::vector<std::uint8_t>> EncryptPassword(std::u16string_view password,
                                                         const std::string& phrase);
std::optional<std::u16string> DecryptPassword(const std::vector<std::uint8_t>& stored,
                                              const std::string& phrase);

} // namespace orvane::sharing
