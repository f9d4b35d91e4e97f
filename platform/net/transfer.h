#pragma once

#include "platform/net/curl_library.h"
#include "platform/net/session.h"
#include "platform/net/url.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace orvane::platform {

class ConnectionPool {
public:
    ConnectionPool() = default;
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;
    ~ConnectionPool();

    CURLSH* GetShare(const CurlLibrary& curl);

private:
    CURLSH* share_ = nullptr;
};

/// One exchange with a server, of any protocol; the platform layer's own. It has no thread: it moves only
/// within `RunUntil`, on the caller's. The class of each protocol sets its own options on it.
class Transfer {
public:
    /// With what all protocols share: the address, the login, the session and the redirect table.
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

    /// Where an upload takes its bytes from. The body must last as long as the exchange is run.
    bool SetBody(RequestBody& body);

    /// Is shown each line of the answers' headers, with its line end.
    void WatchHeaders(std::function<void(std::string_view)> watcher) { header_watcher_ = std::move(watcher); }

    /// Works until the condition holds or the exchange has ended well. It fails when the exchange has failed,
    /// was cancelled, or nothing has moved for the receive time-out; after the last it may be called again.
    ErrorCode RunUntil(const std::function<bool()>& condition);

    /// As `HttpRequest::Read`.
    Result<std::size_t> Read(std::span<std::uint8_t> buffer);
    std::uint64_t GetBytesRead() const { return bytes_read_; }

    void SetReceiveTimeout(Milliseconds timeout) { session_.receive_timeout = timeout; }

    /// From any thread.
    void Cancel();

private:
    Transfer(const CurlLibrary& curl, InternetSession session);

    bool Configure(const InternetServer& server, const std::string& url);
    bool ChooseRoute(const InternetServer& server);
    bool ApplyRedirectTable();
    bool ApplyTrustedCertificates();
    bool LoadCookies();
    void SaveCookies();
    void Step();
    void AskWhetherToWait();

    /// Grows with every byte in either direction.
    std::uint64_t GetActivity() const;
    std::size_t GetBuffered() const { return received_.size() - consumed_; }

    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* transfer);
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* transfer);
    static std::size_t OnBodyWanted(char* data, std::size_t, std::size_t size, void* transfer);
    static int OnRewind(void* transfer, curl_off_t offset, int origin);
    static int OnConnected(void* transfer, char*, char*, int, int);

    const CurlLibrary& curl_;
    InternetSession session_;
    CURL* easy_;
    CURLM* multi_;
    std::map<CURLoption, curl_slist*> lists_;
    std::function<void(std::string_view)> header_watcher_;
    RequestBody* body_ = nullptr;
    std::optional<ErrorCode> body_error_;
    std::chrono::steady_clock::time_point last_asked_ = std::chrono::steady_clock::now();

    bool is_connected_ = false;
    std::atomic<bool> is_cancelled_ = false;
    std::optional<ErrorCode> outcome_;

    std::vector<std::uint8_t> received_;
    std::size_t consumed_ = 0;
    std::uint64_t bytes_received_ = 0;
    std::uint64_t bytes_read_ = 0;
};

} // namespace orvane::platform
