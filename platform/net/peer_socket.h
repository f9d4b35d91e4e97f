#pragma once

#include "platform/base/result.h"
#include "platform/system/clock.h"

#include <cstdint>
#include <span>

namespace orvane::platform {

/// A connected stream socket to another device. Closing it is all that ends a connection.
class PeerSocket {
public:
    PeerSocket() = default;
    explicit PeerSocket(int descriptor) : descriptor_(descriptor) {}
    PeerSocket(PeerSocket&& other) noexcept;
    PeerSocket& operator=(PeerSocket&& other) noexcept;
    ~PeerSocket() { Close(); }

    bool IsOpen() const { return descriptor_ >= 0; }
    /// Stands for the socket; -1 when closed.
    std::intptr_t GetHandle() const { return descriptor_; }

    /// Sends all of it, or fails. A peer that has gone is `NotConnected`, never a signal.
    ErrorCode Send(std::span<const std::uint8_t> bytes) const;

    /// Fills the buffer, waiting at most `timeout` for each part to come. `Timeout` when the peer is silent,
    /// `NotConnected` when it hangs up first.
    ErrorCode ReceiveExactly(std::span<std::uint8_t> buffer, Milliseconds timeout) const;

    void Close();

private:
    int descriptor_ = -1;
};

} // namespace orvane::platform
