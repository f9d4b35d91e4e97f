/*
 * Downloads by http GET, one request at a time. OpenHttpConnection only splits and stores the
 * address; SendHttpGet sends the request and keeps it once the server has answered 200. ReadData
 * and GetContentLength work on that kept request, so they need a successful send first. Sending
 * runs on its own thread, so that the caller's wait has a limit.
 */
#include "foundation/net/http_connection.h"

#include "platform/system/thread.h"

namespace orvane::foundation {

using namespace platform;

namespace {

constexpr std::size_t kMaxHostLength = 62;
constexpr std::size_t kMaxPathLength = 126;
constexpr int kStatusOk = 200;
constexpr Milliseconds kPauseBetweenRequests = 100;
constexpr std::uint32_t kSent = 1;

std::uint32_t SendRequestThreadProc(HttpRequest& request)
{
    return request.Send() == ErrorCode::Success ? kSent : 0;
}

/// The request's own time-outs start afresh with every byte, so only a wait from outside bounds the whole
/// send.
bool SendWithin(const std::shared_ptr<HttpRequest>& request, Milliseconds timeout)
{
    // The lambda holds its own reference, so the request outlives this function if the thread does
    // not stop in time.
    const auto sender = Thread::Create([request] { return SendRequestThreadProc(*request); });
    if (!sender)
        return false;
    if (WaitForSingleObject(*sender, timeout) == WaitResult::Signalled)
        return sender->GetExitCode() == kSent;

    request->Cancel();
    // Gives the cancelled send time to finish, though it counts as failed either way. With a
    // time-out of 10000 ms, both waits together last 15000 ms at most.
    WaitForSingleObject(*sender, timeout / 2);
    return false;
}

} // namespace

CHttpConnection::CHttpConnection(Milliseconds timeout)
    : session_{.agent = u"Talvo HTTP Agent", .connect_timeout = timeout, .receive_timeout = timeout}
{
}

bool CHttpConnection::OpenHttpConnection(std::u16string_view address, std::uint16_t port,
                                         std::u16string_view user, std::u16string_view password)
{
    // Closing first means that a refused address leaves nothing open.
    Close();
    auto parts = InternetCrackUrl(address);
    if (!parts || parts->server.scheme != InternetScheme::Http ||
        parts->server.host.size() > kMaxHostLength || parts->path.size() > kMaxPathLength)
        return false;

    parts->server.port = port;
    parts->server.user = user;
    parts->server.password = password;
    address_ = *std::move(parts);
    return true;
}

bool CHttpConnection::SendHttpGet(std::u16string_view path)
{
    if (!address_)
        return false;
    if (request_) {
        request_.reset();
        Sleep(kPauseBetweenRequests);
    }

    const auto request = HttpRequest::Open(session_, address_->server, u"GET", path).value_or(nullptr);
    // The member was cleared above, so a failure here cannot leave the previous download in place.
    if (request && SendWithin(request, session_.receive_timeout) && request->GetStatusCode() == kStatusOk)
        request_ = request;
    return request_ != nullptr;
}

Result<std::size_t> CHttpConnection::ReadData(std::span<std::uint8_t> buffer)
{
    if (!request_)
        return ErrorCode::InvalidHandle;
    const auto count = request_->Read(buffer);
    // A second time-out goes back to the caller as an error.
    return count.error() == ErrorCode::InternetTimeout ? request_->Read(buffer) : count;
}

void CHttpConnection::Close()
{
    request_.reset();
    address_.reset();
}

std::int64_t CHttpConnection::GetContentLength() const
{
    if (!request_)
        return 0;
    const auto length = request_->GetContentLength();
    return length ? static_cast<std::int64_t>(*length) : -1;
}

} // namespace orvane::foundation
