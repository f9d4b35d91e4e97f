#pragma once

#include "platform/net/url.h"
#include "platform/system/clock.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvane::platform {

/// Under this key of the machine's root, a value "host:port" = "other-host:port" sends connections elsewhere.
constexpr std::u16string_view kRedirectsKey = u"Software\\TALVO\\Orvane\\Desktop\\Redirects";

/// What the requests of one client have in common. It holds nothing that needs closing.
struct InternetSession {
    std::u16string agent;
    Milliseconds connect_timeout = 60000;

    /// How long the server may stay silent, before its answer or within it.
    Milliseconds receive_timeout = 30000;
};

class Transfer;

/// One request and its answer. One thread at a time uses it; any other may `Cancel` it.
class HttpRequest {
public:
    /// Nothing is sent yet. Characters that an address cannot hold are escaped in `path`.
    static Result<std::shared_ptr<HttpRequest>> Open(const InternetSession& session,
                                                     const InternetServer& server, std::u16string_view verb,
                                                     std::u16string_view path);

    explicit HttpRequest(std::unique_ptr<Transfer> transfer);
    ~HttpRequest();

    /// "Name: value", before `Send`. A line break in it is refused.
    ErrorCode AddHeader(std::u16string_view line);

    /// Sends the request, follows redirections, and returns when the answer's headers are there. Any status
    /// is a success.
    ErrorCode Send();

    int GetStatusCode() const;

    /// Nothing when the server did not say.
    std::optional<std::uint64_t> GetContentLength() const;

    /// Fills the buffer from the body, except at its end. A body cut short is `InternetConnectionAborted`. A
    /// failed read consumes nothing, so after `InternetTimeout` it may be tried again.
    Result<std::size_t> Read(std::span<std::uint8_t> buffer);

    /// Bytes of the body read so far.
    std::uint64_t GetPosition() const;

    void SetReceiveTimeout(Milliseconds timeout);

    /// Makes the call that is running, and every later one, fail at once with `InternetCancelled`.
    void Cancel();

private:
    void OnHeaderLine(std::string_view line);

    std::unique_ptr<Transfer> transfer_;
    bool names_location_ = false;
    bool has_final_headers_ = false;
};

} // namespace orvane::platform
