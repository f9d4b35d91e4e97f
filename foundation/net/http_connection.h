#pragma once

#include "platform/net/http.h"

namespace orvane::foundation {

inline constexpr std::uint16_t kHttpPort = 80;

/// A connection to one web server, with at most one download under way.
class CHttpConnection {
public:
    /// The time-out holds for connecting, for the answer and for each read.
    explicit CHttpConnection(platform::Milliseconds timeout);
    virtual ~CHttpConnection() = default;

    /// Takes the host and the path of an http address; a port in the address is not used. Nothing is sent
    /// yet.
    bool OpenHttpConnection(std::u16string_view address, std::uint16_t port = kHttpPort,
                            std::u16string_view user = {}, std::u16string_view password = {});

    /// Ends the download under way and starts another. Only the status 200 is a success.
    bool SendHttpGet(std::u16string_view path);

    /// Fills the buffer, except at the end of the body. A read that times out is tried once more.
    Result<std::size_t> ReadData(std::span<std::uint8_t> buffer);

    void Close();

    /// The path of the address that was opened.
    std::u16string GetUrlPath() const { return address_ ? address_->path : u""; }

    /// -1 when the server did not say; 0 without a download.
    std::int64_t GetContentLength() const;

protected:
    /// Null without a download.
    const platform::HttpRequest* GetRequest() const { return request_.get(); }

private:
    platform::InternetSession session_;
    std::optional<platform::UrlComponents> address_;
    std::shared_ptr<platform::HttpRequest> request_;
};

} // namespace orvane::foundation
