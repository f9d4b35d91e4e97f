#pragma once

#include "platform/net/peers.h"
#include "sharing/obex/obex_packets.h"
#include "shell/items/shell_stream.h"

#include <string>

namespace orvane::sharing {

/// One peer, and once connected the write stream of the object that is being pushed to it: each object is a
/// PUT of its name, then of its data. Connections end only by closing the socket.
class CObexDevice : public shell::CShellStream {
public:
    /// "???" without a name.
    CObexDevice(platform::PeerTransport transport, platform::PeerInfo peer);

    const std::u16string& GetName() const { return name_; }
    platform::PeerAddress GetAddress() const { return address_; }
    platform::PeerTransport GetTransport() const { return transport_; }
    bool IsConnected() const { return socket_.IsOpen(); }

    /// Opens the socket and makes the CONNECT exchange. False when the peer cannot be reached or refuses.
    bool Connect();

    /// Sends the name of a new object of that size. A refusal closes the connection; a name too long for the
    /// packet only fails.
    ErrorCode StartPut(std::u16string_view name, std::uint64_t size);

    /// Ends the object when its data has not: an empty file, or one that shrank while it was read.
    ErrorCode EndPut();

    std::size_t Read(std::span<std::uint8_t>) override { return 0; }
    /// Sends the data in as many packets as the peer's maximum needs; the last byte of the object goes in
    /// the final packet. All or nothing counts as written.
    std::size_t Write(std::span<const std::uint8_t> bytes) override;
    std::intptr_t GetHandle() override { return socket_.GetHandle(); }
    ErrorCode GetError() const override { return error_; }

private:
    /// Sends the request and reads the whole answer, which must carry that code. A peer that breaks the
    /// exchange (silence, a hang-up, a short answer) loses the connection, which is then out of step.
    Result<std::vector<std::uint8_t>> Exchange(std::span<const std::uint8_t> request, ObexResponse expected);
    ErrorCode SendPiece(std::span<const std::uint8_t> piece);
    ErrorCode Fail(ErrorCode error);

    std::u16string name_;
    platform::PeerTransport transport_;
    platform::PeerAddress address_;
    platform::PeerSocket socket_;
    std::size_t peer_max_packet_ = kDefaultPeerMaxPacket;
    std::uint64_t total_ = 0;
    std::uint64_t sent_ = 0;
    /// Between the name and the final packet.
    bool is_object_open_ = false;
    ErrorCode error_ = ErrorCode::Success;
};
using ObexDevicePtr = RefPtr<CObexDevice>;

} // namespace orvane::sharing
