/*
 * Runs a small HTTP/1.1 server on the loopback interface. An accepting thread starts one thread
 * per connection, which reads one request, records it, asks the handler of its path for a reply
 * and sends that in two halves, so that a delivery mode can stop or pause in the middle. The test
 * and the server's threads share the handlers, the requests and the resumed flag under one mutex.
 */
#include "tests/support/platform/http_server.h"

#include "platform/net/http.h"
#include "platform/system/registry.h"
#include "platform/text/case.h"
#include "platform/text/format.h"
#include "platform/text/numbers.h"
#include "platform/text/split.h"

#include <condition_variable>
#include <mutex>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace orvane::test {
namespace {

using namespace platform;
using Delivery = HttpReply::Delivery;

bool ReceiveMore(int connection, std::string& received)
{
    char block[16384];
    const ssize_t count = recv(connection, block, sizeof block, 0);
    if (count > 0)
        received.append(block, static_cast<std::size_t>(count));
    // Zero means that the client has closed its side, and -1 an error; both end the reading.
    return count > 0;
}

void SendAll(int connection, std::string_view data)
{
    // `send` may take only part of the data, so the rest is offered again. `MSG_NOSIGNAL` turns a
    // client that hung up into an error that ends the loop; otherwise SIGPIPE could kill the test
    // process.
    for (ssize_t count = 0;
         !data.empty() && (count = send(connection, data.data(), data.size(), MSG_NOSIGNAL)) > 0;)
        data.remove_prefix(static_cast<std::size_t>(count));
}

ReceivedRequest ParseHead(std::string_view head)
{
    ReceivedRequest request;
    for (const std::string_view line : Split(head, '\n')) {
        if (request.verb.empty()) {
            request.verb = Split(line, ' ').at(0);
            request.target = Split(line, ' ').at(1);
        } else {
            const std::size_t colon = line.find(':');
            request.headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
        }
    }
    return request;
}

std::optional<ReceivedRequest> ReceiveRequest(int connection)
{
    constexpr std::string_view kEndOfHead = "\r\n\r\n";
    std::string received;
    while (received.find(kEndOfHead) == received.npos) {
        if (!ReceiveMore(connection, received))
            return std::nullopt;
    }
    const std::size_t head_length = received.find(kEndOfHead);
    ReceivedRequest request = ParseHead(std::string_view(received).substr(0, head_length));
    request.body = received.substr(head_length + kEndOfHead.size());
    const auto length = request.headers.find("content-length");
    // A read can run past the head, so the body begins with what has already come. If 10 bytes are
    // announced and 4 are here, the loop goes on until the other 6 are in. Without the header
    // nothing more is awaited.
    while (length != request.headers.end() && std::ssize(request.body) < ToInt(length->second)) {
        if (!ReceiveMore(connection, request.body))
            return std::nullopt;
    }
    return request;
}

std::string FormatHead(const HttpReply& reply)
{
    std::string head = Format("HTTP/1.1 %d Status\r\nConnection: close\r\n", reply.status);
    // Without a length the client knows the end of the body only by the end of the stream, which
    // `Accept` brings about by shutting down the sending side after the delivery.
    if (reply.delivery != Delivery::WithoutLength)
        head += Format("Content-Length: %u\r\n", reply.body.size());
    for (const std::string& header : reply.headers)
        head += header + "\r\n";
    return head + "\r\n";
}

} // namespace

class HttpServer::Listener {
public:
    Listener() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        // The port is left at 0, so the system picks a free one, and `getsockname` tells which.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(socket_, generic, size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
            getsockname(socket_, generic, &size) != 0)
            throw std::runtime_error("cannot listen on the loopback interface");
        port = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { Accept(); });
    }

    ~Listener()
    {
        // The shutdown makes the waiting `accept4` fail, which ends the accepting thread. Once
        // that is joined nothing adds to `connections_`, so the loop below needs no lock to walk
        // it.
        shutdown(socket_, SHUT_RDWR);
        acceptor_.join();
        close(socket_);
        // Wakes the replies that wait in `Deliver`. The shutdowns below do the same for threads
        // that wait for their client; a handler still at work is waited for.
        Change([this] { is_stopping_ = true; });
        for (auto& [connection, thread] : connections_) {
            shutdown(connection, SHUT_RDWR);
            thread.join();
            close(connection);
        }
    }

    void Change(const std::function<void()>& change)
    {
        const std::lock_guard lock(mutex);
        change();
        changed_.notify_all();
    }

    std::uint16_t port = 0;
    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<ReceivedRequest> requests;
    bool is_resumed = false;

private:
    void Accept()
    {
        for (int connection = 0; (connection = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            // Descriptors stay open until the destructor, so no number comes twice and no running
            // thread in the map is overwritten.
            connections_[connection] = std::thread([this, connection] {
                if (const auto request = ReceiveRequest(connection))
                    Deliver(connection, Answer(*request));
                shutdown(connection, SHUT_WR);
            });
        }
    }

    HttpReply Answer(const ReceivedRequest& request)
    {
        // Copied under the lock but called outside it, so a handler may itself use `Handle` or
        // `GetRequests`, and a slow one holds up no other connection. A target of `/a?x=1` looks
        // up `/a`; an unknown path yields an empty handler, and so the 404.
        Handler handler;
        Change([&] {
            requests.push_back(request);
            handler = handlers[request.target.substr(0, request.target.find('?'))];
        });
        return handler ? handler(request) : HttpReply{.status = 404, .body = "Not found"};
    }

    void Deliver(int connection, const HttpReply& reply)
    {
        const std::size_t half = reply.body.size() / 2;
        if (reply.delivery != Delivery::Never)
            SendAll(connection, FormatHead(reply) + reply.body.substr(0, half));
        if (reply.delivery == Delivery::Never || reply.delivery == Delivery::Stalled) {
            std::unique_lock lock(mutex);
            // `is_resumed` is not reset, so a stalled reply that comes after `Resume` goes out
            // without a pause. `Never` waits for the destructor alone.
            changed_.wait(
                lock, [&] { return is_stopping_ || (is_resumed && reply.delivery == Delivery::Stalled); });
            if (is_stopping_)
                return;
        }
        if (reply.delivery != Delivery::CutShort)
            SendAll(connection, std::string_view(reply.body).substr(half));
    }

    int socket_;
    bool is_stopping_ = false;
    std::condition_variable changed_;
    std::map<int, std::thread> connections_;
    std::thread acceptor_;
};

HttpServer::HttpServer() : listener_(std::make_unique<Listener>()) {}

HttpServer::~HttpServer() = default;

std::uint16_t HttpServer::GetPort() const
{
    return listener_->port;
}

void HttpServer::StandInFor(std::u16string_view host, std::uint16_t port) const
{
    RegistrySetString(RegRoot::LocalMachine, kRedirectsKey, Format(u"%s:%u", host, port),
                      Format(u"127.0.0.1:%u", GetPort()));
}

void HttpServer::Serve(const std::string& path, HttpReply reply)
{
    Handle(path, [reply = std::move(reply)](const ReceivedRequest&) { return reply; });
}

void HttpServer::Handle(const std::string& path, Handler handler)
{
    listener_->Change([&] { listener_->handlers[path] = std::move(handler); });
}

void HttpServer::Resume()
{
    listener_->Change([this] { listener_->is_resumed = true; });
}

std::vector<ReceivedRequest> HttpServer::GetRequests() const
{
    // The caller gets a copy made under the lock, as connection threads may add requests at any
    // moment.
    const std::lock_guard lock(listener_->mutex);
    return listener_->requests;
}

} // namespace orvane::test
