#pragma once

#include "platform/net/http.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::sharing {

/// One kept connection to one host and port, reused while requests follow each other closely and rebuilt
/// after a pause. A client holds two of them.
class CInetConnection {
public:
    static constexpr platform::Milliseconds kIdleLimit = 5000;
    static constexpr platform::Milliseconds kTimeout = 5000;

    CInetConnection() = default;
    CInetConnection(const CInetConnection&) = delete;
    CInetConnection& operator=(const CInetConnection&) = delete;
    ~CInetConnection() { Close(); }

    /// The cookies that its requests keep; a pause long enough to drop the connection forgets its host's.
    void SetCookies(std::shared_ptr<platform::CookieJar> cookies) { cookies_ = std::move(cookies); }

    /// Is asked while a request waits for the server; false cancels it.
    void SetKeepWaiting(std::function<bool()> keep_waiting) { keep_waiting_ = std::move(keep_waiting); }

    /// Empties the slot.
    void Init() { Close(); }

    /// An empty slot serves any host.
    bool CanServe(std::u16string_view host, std::uint16_t port) const;

    /// Whether the slot holds a connection afterwards.
    bool Connect(platform::InternetAccess access, std::u16string_view host, std::uint16_t port);

    /// Nothing is sent yet. Port 443 speaks HTTPS, with the server's certificate verified.
    std::shared_ptr<platform::HttpRequest> OpenRequest(std::u16string_view verb, std::u16string_view path);

    /// Sends the request with its body and waits for the answer's headers.
    platform::ErrorCode EndRequest(platform::HttpRequest& request, platform::RequestBody& body);

    void Close();

    bool IsConnected() const { return session_.has_value(); }

private:
    void MarkUsed();

    std::optional<platform::InternetSession> session_;
    platform::InternetServer server_;
    std::uint32_t host_hash_ = 0;
    std::uint16_t port_ = 0;
    platform::Milliseconds last_used_ = 0;
    std::shared_ptr<platform::CookieJar> cookies_;
    std::function<bool()> keep_waiting_;
};

/// Case-insensitive order of parameters ("name=value"), with which calls are signed.
int CompareParamsNoCase(std::u16string_view a, std::u16string_view b);

} // namespace orvane::sharing
