#pragma once

#include "platform/net/curl_library.h"
#include "platform/net/http.h"

#include <atomic>
#include <functional>
#include <map>

namespace orvane::platform {

/// One exchange with a server, of any protocol; the platform layer's own. It has no thread: it moves only
/// within `RunUntil`, on the caller's. The class of each protocol sets its own options on it.
class Transfer {
public:
    /// With what all protocols share: the address, the login, the time-outs and the redirect table.
    static Result<std::unique_ptr<Transfer>> Create(const InternetSession& session,
                                                    const InternetServer& server, std::u16string_view path);

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    template <typename Value>
    bool SetOption(CURLoption option, Value value)
    {
        return (curl_.easy_setopt)(easy_, option, value) == CURLE_OK;
    }

    /// For the options that are lists, such as the headers.
    bool AddToOption(CURLoption option, const std::string& entry);

    template <typename Value>
    Value GetInfo(CURLINFO info) const
    {
        Value value{};
        (curl_.easy_getinfo)(easy_, info, &value);
        return value;
    }

    /// Is shown each line of the answers' headers, with its line end.
    void WatchHeaders(std::function<void(std::string_view)> watcher) { header_watcher_ = std::move(watcher); }

    /// Works until the condition holds or the exchange has ended well. It fails when the exchange has failed,
    /// was cancelled, or nothing has moved for the receive time-out; after the last it may be called again.
    ErrorCode RunUntil(const std::function<bool()>& condition);

    /// As `HttpRequest::Read`.
    Result<std::size_t> Read(std::span<std::uint8_t> buffer);
    std::uint64_t GetBytesRead() const { return bytes_read_; }

    void SetReceiveTimeout(Milliseconds timeout) { receive_timeout_ = timeout; }

    /// From any thread.
    void Cancel();

private:
    explicit Transfer(const CurlLibrary& curl);

    bool Configure(const InternetSession& session, const InternetServer& server, const std::string& url);
    bool ApplyRedirectTable();
    void Step();

    /// Grows with every byte in either direction.
    std::uint64_t GetActivity() const;
    std::size_t GetBuffered() const { return received_.size() - consumed_; }

    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* transfer);
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* transfer);
    static int OnConnected(void* transfer, char*, char*, int, int);

    const CurlLibrary& curl_;
    CURL* easy_;
    CURLM* multi_;
    std::map<CURLoption, curl_slist*> lists_;
    std::function<void(std::string_view)> header_watcher_;
    Milliseconds receive_timeout_ = kInfinite;

    bool is_connected_ = false;
    std::atomic<bool> is_cancelled_ = false;
    std::optional<ErrorCode> outcome_;

    std::vector<std::uint8_t> received_;
    std::size_t consumed_ = 0;
    std::uint64_t bytes_received_ = 0;
    std::uint64_t bytes_read_ = 0;
};

} // namespace orvane::platform
