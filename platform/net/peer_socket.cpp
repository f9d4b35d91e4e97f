#include "platform/net/peer_socket.h"

#include "platform/files/desktop.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace orvane::platform {

PeerSocket::PeerSocket(PeerSocket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

PeerSocket& PeerSocket::operator=(PeerSocket&& other) noexcept
{
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

void PeerSocket::Close()
{
    if (descriptor_ >= 0)
        close(std::exchange(descriptor_, -1));
}

ErrorCode PeerSocket::Send(std::span<const std::uint8_t> bytes) const
{
    if (!IsOpen())
        return ErrorCode::NotConnected;
    while (!bytes.empty()) {
        const ssize_t sent =
            RetryInterrupted([&] { return send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
        if (sent < 0)
            return errno == EPIPE || errno == ECONNRESET ? ErrorCode::NotConnected : ErrorFromErrno(errno);
        bytes = bytes.subspan(static_cast<std::size_t>(sent));
    }
    return ErrorCode::Success;
}

ErrorCode PeerSocket::ReceiveExactly(std::span<std::uint8_t> buffer, Milliseconds timeout) const
{
    if (!IsOpen())
        return ErrorCode::NotConnected;
    while (!buffer.empty()) {
        pollfd waiting{.fd = descriptor_, .events = POLLIN};
        const int ready = RetryInterrupted([&] { return poll(&waiting, 1, static_cast<int>(timeout)); });
        if (ready < 0)
            return ErrorFromErrno(errno);
        if (ready == 0)
            return ErrorCode::Timeout;
        const ssize_t count =
            RetryInterrupted([&] { return recv(descriptor_, buffer.data(), buffer.size(), 0); });
        if (count < 0)
            return errno == ECONNRESET ? ErrorCode::NotConnected : ErrorFromErrno(errno);
        if (count == 0)
            return ErrorCode::NotConnected;
        buffer = buffer.subspan(static_cast<std::size_t>(count));
    }
    return ErrorCode::Success;
}

} // namespace orvane::platform
