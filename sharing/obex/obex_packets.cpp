#include "sharing/obex/obex_packets.h"

#include <algorithm>

namespace orvane::sharing {
namespace {

constexpr std::uint8_t kConnect = 0x80;
constexpr std::uint8_t kPut = 0x02;
constexpr std::uint8_t kPutFinal = 0x82;
constexpr std::uint8_t kObexVersion = 0x10;
constexpr std::uint8_t kNameHeader = 0x01;
constexpr std::uint8_t kBodyHeader = 0x48;
constexpr std::uint8_t kEndOfBodyHeader = 0x49;
/// Response code, length, version, flags, then the maximum packet length.
constexpr std::size_t kConnectMaxOffset = 5;

void PutWord(std::vector<std::uint8_t>& packet, std::size_t value)
{
    packet.push_back(static_cast<std::uint8_t>(value >> 8));
    packet.push_back(static_cast<std::uint8_t>(value));
}

std::vector<std::uint8_t> MakePut(std::uint8_t opcode, std::uint8_t header, std::size_t data_size)
{
    std::vector<std::uint8_t> packet;
    packet.reserve(kPutHeadSize + data_size);
    packet.push_back(opcode);
    PutWord(packet, data_size + kPutHeadSize);
    packet.push_back(header);
    PutWord(packet, data_size + kPutHeadSize - kAnswerHeadSize);
    return packet;
}

} // namespace

std::vector<std::uint8_t> MakeConnectRequest()
{
    std::vector<std::uint8_t> packet = {kConnect};
    PutWord(packet, 7);
    packet.insert(packet.end(), {kObexVersion, 0x00});
    PutWord(packet, kOurMaxPacketLength);
    return packet;
}

std::optional<std::vector<std::uint8_t>> MakeNamePut(std::u16string_view path)
{
    const std::u16string_view name = path.substr(path.find_last_of(u'\\') + 1);
    if (name.size() > kMaxNameLength)
        return std::nullopt;
    std::vector<std::uint8_t> packet = MakePut(kPut, kNameHeader, (name.size() + 1) * 2);
    for (const char16_t character : name)
        PutWord(packet, character);
    PutWord(packet, 0);
    return packet;
}

std::vector<std::uint8_t> MakeBodyPut(std::span<const std::uint8_t> data, bool is_final)
{
    std::vector<std::uint8_t> packet =
        MakePut(is_final ? kPutFinal : kPut, is_final ? kEndOfBodyHeader : kBodyHeader, data.size());
    packet.insert(packet.end(), data.begin(), data.end());
    return packet;
}

std::size_t GetAnswerLength(std::span<const std::uint8_t, kAnswerHeadSize> head)
{
    return std::max<std::size_t>(head[1] << 8 | head[2], kAnswerHeadSize);
}

std::size_t ReadPeerMaxPacket(std::span<const std::uint8_t> connect_answer)
{
    if (connect_answer.size() < kConnectMaxOffset + 2)
        return kDefaultPeerMaxPacket;
    const std::size_t announced =
        connect_answer[kConnectMaxOffset] << 8 | connect_answer[kConnectMaxOffset + 1];
    return std::max(announced, kLeastPeerMaxPacket);
}

} // namespace orvane::sharing
