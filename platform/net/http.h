#pragma once

#include "platform/net/session.h"
#include "platform/net/url.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvane::platform {

class Transfer;

/// One request and its answer. One thread at a time uses it; any other may `Cancel` it.
class HttpRequest {
public:
    /// Nothing is sent yet. Characters that an address cannot hold are escaped in `path`.
    static Result<std::shared_ptr<HttpRequest>> Open(const InternetSession& session,
                                                     const InternetServer& server, std::u16string_view verb,
                                                     std::u16string_view path);

    HttpRequest(std::unique_ptr<Transfer> transfer, std::string verb);
    ~HttpRequest();

    /// "Name: value", before `Send`. A line break in it is refused.
    ErrorCode AddHeader(std::u16string_view line);

    /// Sends the request, follows redirections, and returns when the answer's headers are there. Any status
    /// is a success.
    ErrorCode Send();

    /// The same with a body, which must outlive the request.
    ErrorCode Send(RequestBody& body);

    /// Before `Send`, for servers that cannot take HTTP/1.1.
    void UseOldProtocolVersion();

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
    std::string verb_;
    bool names_location_ = false;
    bool has_final_headers_ = false;
};

} // namespace orvane::platform
