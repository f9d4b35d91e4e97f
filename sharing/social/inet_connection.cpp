#include "sharing/social/inet_connection.h"

#include "foundation/text/string_hash.h"
#include "platform/text/case.h"

namespace orvane::sharing {

using namespace platform;

namespace {

constexpr std::uint16_t kSecurePort = 443;

} // namespace

bool CInetConnection::CanServe(std::u16string_view host, std::uint16_t port) const
{
    if (host_hash_ == 0 && port_ == 0)
        return true;
    return host_hash_ == foundation::HashStringNoCaseW(host) && port_ == port;
}

bool CInetConnection::Connect(InternetAccess access, std::u16string_view host, std::uint16_t port)
{
    if (session_ && GetTickCount() - last_used_ > kIdleLimit) {
        // A pause drops the connection, and with it what the host knew of us.
        if (cookies_)
            cookies_->ForgetHost(server_.host);
        Close();
    }
    if (session_)
        return true;
    if (host.empty() || port == 0)
        return false;
    session_ = InternetSession{
        .agent = u"CFacebook",
        .connect_timeout = kTimeout,
        .receive_timeout = kTimeout,
        .access = access,
        .cookies = cookies_,
        .connections = MakeConnectionPool(),
        .keep_waiting = keep_waiting_,
    };
    server_ = {.scheme = port == kSecurePort ? InternetScheme::Https : InternetScheme::Http,
               .host = std::u16string(host),
               .port = port};
    host_hash_ = foundation::HashStringNoCaseW(host);
    port_ = port;
    MarkUsed();
    return true;
}

std::shared_ptr<HttpRequest> CInetConnection::OpenRequest(std::u16string_view verb, std::u16string_view path)
{
    if (!session_)
        return nullptr;
    auto request = HttpRequest::Open(*session_, server_, verb, path);
    MarkUsed();
    if (!request || (*request)->AddHeader(u"Accept: */*") != ErrorCode::Success)
        return nullptr;
    (*request)->SetReceiveTimeout(kTimeout);
    return *request;
}

ErrorCode CInetConnection::EndRequest(HttpRequest& request, RequestBody& body)
{
    const ErrorCode result = request.Send(body);
    MarkUsed();
    return result;
}

void CInetConnection::Close()
{
    session_.reset();
    server_ = {};
    host_hash_ = 0;
    port_ = 0;
    last_used_ = 0;
}

void CInetConnection::MarkUsed()
{
    last_used_ = GetTickCount();
}

int CompareParamsNoCase(std::u16string_view a, std::u16string_view b)
{
    return CompareNoCase(a, b);
}

} // namespace orvane::sharing
