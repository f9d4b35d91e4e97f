#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The requests of an object push and what is read from the answers. Every number on the wire is big-endian.
namespace orvane::sharing {

enum class ObexResponse : std::uint8_t { Continue = 0x90, Success = 0xA0 };

/// What we announce in CONNECT; the peer may take more or less.
constexpr std::uint16_t kOurMaxPacketLength = 1024;
/// Of a PUT: opcode, packet length, header id, header length.
constexpr std::size_t kPutHeadSize = 6;
/// A peer that announces no maximum is sent packets of this size, the most that our pieces make.
constexpr std::size_t kDefaultPeerMaxPacket = kOurMaxPacketLength + kPutHeadSize;
/// The least that the protocol lets a peer announce.
constexpr std::size_t kLeastPeerMaxPacket = 255;
constexpr std::size_t kMaxNameLength = 512;
/// The opcode or response code and the packet length.
constexpr std::size_t kAnswerHeadSize = 3;

std::vector<std::uint8_t> MakeConnectRequest();

/// The first PUT of an object: the Name header alone, with the part of the path after its last backslash.
/// Nothing for a name that is longer than `kMaxNameLength`.
std::optional<std::vector<std::uint8_t>> MakeNamePut(std::u16string_view path);

/// A Body packet, or the final End-of-Body one. The data must fit a packet's length field.
std::vector<std::uint8_t> MakeBodyPut(std::span<const std::uint8_t> data, bool is_final);

/// The length of the whole answer from its head.
std::size_t GetAnswerLength(std::span<const std::uint8_t, kAnswerHeadSize> head);

/// The largest packet that the peer takes, from its whole CONNECT answer; the default when the answer does
/// not say. Never below the protocol's least.
std::size_t ReadPeerMaxPacket(std::span<const std::uint8_t> connect_answer);

} // namespace orvane::sharing
