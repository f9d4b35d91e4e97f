#pragma once

#include "platform/base/result.h"
#include "platform/system/clock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::platform {

/// Under this key of the machine's root, a value "host:port" = "other-host:port" sends connections elsewhere.
constexpr std::u16string_view kRedirectsKey = u"Software\\TALVO\\Orvane\\Desktop\\Redirects";

/// This value of this key may name a desktop file of certificates to trust in place of the system's.
constexpr std::u16string_view kCertificatesKey = u"Software\\TALVO\\Orvane\\Desktop";
constexpr std::u16string_view kCertificatesValue = u"CertificateFile";

enum class InternetAccess {
    Preconfigured = 0, ///< Through the proxy that the desktop's environment names, if any.
    Direct = 1,
};

/// The cookies that servers have set. They are never written to the disk. One request at a time uses a jar.
class CookieJar {
public:
    /// Drops the cookies of that very host. Those of its whole domain stay.
    void ForgetHost(std::u16string_view host);

private:
    friend class Transfer;
    std::vector<std::string> lines_;
};

/// Keeps connections open from one request to the next, and closes them when it goes. For one thread.
class ConnectionPool;
std::shared_ptr<ConnectionPool> MakeConnectionPool();

/// What the requests of one client have in common.
struct InternetSession {
    std::u16string agent;
    Milliseconds connect_timeout = 60000;

    /// How long the server may stay silent, before its answer or within it, or take no data.
    Milliseconds receive_timeout = 30000;

    InternetAccess access = InternetAccess::Direct;

    /// Whether an encrypted request follows a redirection to a plain address.
    bool may_drop_encryption = false;

    /// Without a jar cookies are ignored; without a pool each request has a connection of its own.
    std::shared_ptr<CookieJar> cookies;
    std::shared_ptr<ConnectionPool> connections;

    /// Is asked several times a second while a call waits, so that the UI thread can serve its window. When
    /// it says no, the call fails with `InternetCancelled`.
    std::function<bool()> keep_waiting;
};

/// What a request sends, handed over piece by piece as the server takes it.
class RequestBody {
public:
    virtual ~RequestBody() = default;

    virtual std::uint64_t GetSize() const = 0;

    /// The next piece, of any size that fits; 0 at the end. An error becomes the request's.
    virtual Result<std::size_t> Read(std::span<std::uint8_t> buffer) = 0;

    /// Comes before each sending; a redirection or a stale connection can make for a second one.
    virtual bool Rewind() = 0;
};

} // namespace orvane::platform
