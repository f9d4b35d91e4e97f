#include "sharing/obex/obex_device.h"

#include <algorithm>

namespace orvane::sharing {

using namespace platform;

CObexDevice::CObexDevice(PeerTransport transport, PeerInfo peer)
    : name_(peer.name.empty() ? u"???" : std::move(peer.name)), transport_(transport), address_(peer.address)
{
}

bool CObexDevice::Connect()
{
    auto socket = ConnectPeer(transport_, address_);
    if (!socket)
        return Fail(socket.error()), false;
    socket_ = std::move(*socket);
    const auto answer = Exchange(MakeConnectRequest(), ObexResponse::Success);
    if (!answer)
        return Fail(answer.error()), false;
    peer_max_packet_ = ReadPeerMaxPacket(*answer);
    return true;
}

ErrorCode CObexDevice::StartPut(std::u16string_view name, std::uint64_t size)
{
    const auto request = MakeNamePut(name);
    if (!request)
        return error_ = ErrorCode::FileNameTooLong;
    total_ = size;
    sent_ = 0;
    const auto answer = Exchange(*request, ObexResponse::Continue);
    // A peer that has turned down one object would only see the next under a name that it never got.
    if (!answer)
        return Fail(answer.error());
    is_object_open_ = true;
    return ErrorCode::Success;
}

ErrorCode CObexDevice::EndPut()
{
    if (!is_object_open_)
        return ErrorCode::Success;
    is_object_open_ = false;
    const auto answer = Exchange(MakeBodyPut({}, true), ObexResponse::Success);
    return answer ? ErrorCode::Success : answer.error();
}

std::size_t CObexDevice::Write(std::span<const std::uint8_t> bytes)
{
    const std::size_t capacity = peer_max_packet_ - kPutHeadSize;
    for (std::size_t done = 0; done < bytes.size();) {
        const std::size_t size = std::min(capacity, bytes.size() - done);
        if (const ErrorCode error = SendPiece(bytes.subspan(done, size)); error != ErrorCode::Success)
            return 0;
        done += size;
    }
    error_ = ErrorCode::Success;
    return bytes.size();
}

ErrorCode CObexDevice::SendPiece(std::span<const std::uint8_t> piece)
{
    // The object has had its final packet: the file has grown since it was listed.
    if (!is_object_open_)
        return error_ = ErrorCode::WriteFault;
    const bool is_final = sent_ + piece.size() >= total_;
    const auto answer =
        Exchange(MakeBodyPut(piece, is_final), is_final ? ObexResponse::Success : ObexResponse::Continue);
    if (!answer)
        return error_ = answer.error();
    sent_ += piece.size();
    is_object_open_ = !is_final;
    return ErrorCode::Success;
}

Result<std::vector<std::uint8_t>> CObexDevice::Exchange(std::span<const std::uint8_t> request,
                                                        ObexResponse expected)
{
    const Milliseconds timeout = GetPeerAnswerTimeout();
    std::vector<std::uint8_t> answer(kAnswerHeadSize);
    ErrorCode error = socket_.Send(request);
    if (error == ErrorCode::Success)
        error = socket_.ReceiveExactly(answer, timeout);
    if (error == ErrorCode::Success) {
        answer.resize(GetAnswerLength(std::span(answer).first<kAnswerHeadSize>()));
        error = socket_.ReceiveExactly(std::span(answer).subspan(kAnswerHeadSize), timeout);
    }
    if (error != ErrorCode::Success) {
        socket_.Close();
        is_object_open_ = false;
        return error;
    }
    if (answer.front() != static_cast<std::uint8_t>(expected)) {
        is_object_open_ = false;
        return ErrorCode::AccessDenied;
    }
    return answer;
}

ErrorCode CObexDevice::Fail(ErrorCode error)
{
    socket_.Close();
    is_object_open_ = false;
    return error_ = error;
}

} // namespace orvane::sharing
