#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

struct ReceivedRequest {
    std::string verb;
    std::string target;
    std::map<std::string, std::string> headers; ///< By their names in lower case.
    std::string body;
};

struct HttpReply {
    enum class Delivery {
        Whole,
        WithoutLength,
        CutShort, ///< Announces the whole body, sends half and hangs up.
        Stalled,  ///< Sends half, and the rest after `HttpServer::Resume`.
        Never,    ///< Accepts the request and stays silent.
    };

    int status = 200;
    std::string body;
    Delivery delivery = Delivery::Whole;
    std::vector<std::string> headers; ///< "Name: value"
};

/// A web server on a free loopback port. A path that nothing serves is answered with 404.
class HttpServer {
public:
    using Handler = std::function<HttpReply(const ReceivedRequest&)>;

    HttpServer();
    ~HttpServer();

    std::uint16_t GetPort() const;

    /// Makes the running device reach this server when it asks for that host and port.
    void StandInFor(std::u16string_view host, std::uint16_t port = 80) const;

    /// The path is without the query. A handler runs on one of the server's threads.
    void Serve(const std::string& path, HttpReply reply);
    void Handle(const std::string& path, Handler handler);

    void Resume();

    std::vector<ReceivedRequest> GetRequests() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

} // namespace orvane::test
