/*
 * Listens on a loopback TCP port and keeps the objects that OBEX clients put there, for a test to
 * collect. The constructor opens the listener and starts a thread that runs `Serve`, which passes
 * one accepted socket at a time to `ServeConnection`. That method feeds the socket to OpenOBEX,
 * which calls `OnEvent` back on the same thread to choose the responses and store finished
 * objects. The test thread shares `objects_` and `is_serving_` with it under `lock_`, and
 * `changed_` tells it that a connection has ended. `stopping_` is what ends the loops.
 */
#include "tests/support/sharing/obex_receiver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openobex/obex.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <chrono>
#include <stdexcept>
#include <utility>

namespace orvane::test {

// What `OnEvent` needs to know about the connection in hand. It lives on the stack of
// `ServeConnection`, which cleans up the OBEX handle before it returns, so the pointer in the user
// data stays valid for every callback. The callback cannot leave the input loop itself, so it sets
// `is_broken` and the loop looks at it.
struct ObexReceiver::Connection {
    ObexReceiver& receiver;
    int socket = -1;
    bool is_broken = false;
};

namespace {

// The library's own names for these mix two enumerations, which newer compilers refuse.
constexpr std::uint8_t kNameHeader =
    static_cast<int>(OBEX_HDR_ID_NAME) | static_cast<int>(OBEX_HDR_TYPE_UNICODE);
// An OBEX header id carries the type of its value in the top two bits: 0x08 for a body with 0x40
// for bytes gives 0x48.
constexpr std::uint8_t kBodyHeader =
    static_cast<int>(OBEX_HDR_ID_BODY) | static_cast<int>(OBEX_HDR_TYPE_BYTES);

// Names travel as big-endian UTF-16 with a closing zero, so the bytes 00 41 00 00 give "A". The
// text ends at the first zero or at the end of the bytes; an odd last byte is ignored, and a size
// of 0 gives an empty name.
std::u16string ReadName(const std::uint8_t* bytes, std::uint32_t size)
{
    std::u16string name;
    for (std::uint32_t at = 0; at + 1 < size; at += 2) {
        const char16_t character = static_cast<char16_t>(bytes[at] << 8 | bytes[at + 1]);
        if (character == 0)
            break;
        name += character;
    }
    return name;
}

} // namespace

// Port 0 lets the system pick a free port, which `getsockname` then reads back for `GetEndpoint`.
// The thread starts last, because it uses `listener_` at once.
ObexReceiver::ObexReceiver(Behaviour behaviour, std::uint16_t max_packet)
    : behaviour_(behaviour), max_packet_(max_packet)
{
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener_, 4) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on loopback");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

// The flag has to be set before the join, or the thread would never end. The listener is closed
// only after the join, when nothing polls it any more.
ObexReceiver::~ObexReceiver()
{
    stopping_ = true;
    thread_.join();
    close(listener_);
}

std::string ObexReceiver::GetEndpoint() const
{
    return "127.0.0.1:" + std::to_string(port_);
}

// Returns at once when no connection is being served. After five seconds it gives what there is,
// even if a connection is still open, as happens with a `Silent` receiver whose client does not
// hang up. The list is left empty, so each object is handed out once.
std::vector<ObexReceiver::Object> ObexReceiver::TakeObjects()
{
    std::unique_lock hold(lock_);
    changed_.wait_for(hold, std::chrono::seconds(5), [this] { return !is_serving_; });
    return std::exchange(objects_, {});
}

std::size_t ObexReceiver::CountObjects() const
{
    const std::lock_guard hold(lock_);
    return objects_.size();
}

void ObexReceiver::Serve()
{
    while (!stopping_) {
        pollfd waiting{.fd = listener_, .events = POLLIN};
        // The short timeout is there so that `stopping_` is looked at again even if nobody
        // connects.
        if (poll(&waiting, 1, 20) <= 0)
            continue;
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        {
            // Changed under the lock, though it is atomic, so that the change cannot fall between
            // a waiter's check of the condition and its sleep, where the wake-up would be lost.
            const std::lock_guard hold(lock_);
            is_serving_ = true;
        }
        ++connections_;
        ServeConnection(connection);
        close(connection);
        {
            const std::lock_guard hold(lock_);
            is_serving_ = false;
        }
        changed_.notify_all();
    }
}

void ObexReceiver::ServeConnection(int socket)
{
    if (behaviour_ == Behaviour::Silent) {
        std::uint8_t ignored[256];
        // Reads and discards what the client sends, until it hangs up or the receiver is
        // destroyed.
        while (!stopping_) {
            pollfd waiting{.fd = socket, .events = POLLIN};
            if (poll(&waiting, 1, 20) > 0 && recv(socket, ignored, sizeof ignored, 0) <= 0)
                return;
        }
        return;
    }
#if defined(__SANITIZE_ADDRESS__)
    // OpenOBEX 1.7 loses a few bytes with each object that it receives.
    const __lsan::ScopedDisabler not_ours;
#endif
    obex_t* obex = OBEX_Init(OBEX_TRANS_FD, reinterpret_cast<obex_event_t>(&OnEvent), 0);
    Connection connection{*this, socket};
    // Must come before any input is handled, because `OnEvent` dereferences the user data for
    // every event.
    OBEX_SetUserData(obex, &connection);
    OBEX_SetTransportMTU(obex, max_packet_, max_packet_);
    FdOBEX_TransportSetup(obex, socket, socket, 0);
    while (!stopping_ && !connection.is_broken) {
        pollfd waiting{.fd = socket, .events = POLLIN};
        if (poll(&waiting, 1, 20) <= 0)
            continue;
        // OpenOBEX does not notice the end of a stream that it is given.
        std::uint8_t next = 0;
        // Peeking leaves the byte in the stream, so the library still gets the whole packet. A
        // result of 0 means that the client has closed its end, and a negative one that the socket
        // failed.
        if (recv(socket, &next, 1, MSG_PEEK) <= 0 || OBEX_HandleInput(obex, 1) < 0)
            break;
    }
    OBEX_Cleanup(obex);
}

// Runs inside `OBEX_HandleInput`. A put brings a request hint first, where the responses are set,
// then progress while its packets arrive, and at last the request itself with its headers
// complete.
void ObexReceiver::OnEvent(void* handle, void* object_handle, int, int event, int command, int)
{
    auto* obex = static_cast<obex_t*>(handle);
    auto* object = static_cast<obex_object_t*>(object_handle);
    auto& connection = *static_cast<Connection*>(OBEX_GetUserData(obex));
    ObexReceiver& receiver = connection.receiver;
    switch (event) {
    case OBEX_EV_REQHINT: {
        // The first response code answers the packets before the last, and the second answers the
        // last. A put that is accepted thus gets "continue" until its end and then "success",
        // while a refused one gets "forbidden" at either point.
        const bool refuses =
            (command == OBEX_CMD_CONNECT && receiver.behaviour_ == Behaviour::RefuseConnect) ||
            (command == OBEX_CMD_PUT && receiver.behaviour_ == Behaviour::RefusePut);
        if (refuses)
            OBEX_ObjectSetRsp(object, OBEX_RSP_FORBIDDEN, OBEX_RSP_FORBIDDEN);
        else
            OBEX_ObjectSetRsp(object, OBEX_RSP_CONTINUE, OBEX_RSP_SUCCESS);
        return;
    }
    case OBEX_EV_PROGRESS:
        if (command == OBEX_CMD_PUT && receiver.behaviour_ == Behaviour::DropDuringBody) {
            // Shut down but not closed: `Serve` still owns the descriptor and closes it after
            // `ServeConnection` returns. Closing it here as well would close the number twice.
            shutdown(connection.socket, SHUT_RDWR);
            connection.is_broken = true;
        }
        return;
    case OBEX_EV_REQ: {
        // Connecting and disconnecting carry no object to keep.
        if (command != OBEX_CMD_PUT)
            return;
        Object received;
        std::uint8_t header = 0;
        obex_headerdata_t value;
        std::uint32_t size = 0;
        // Both branches copy the bytes, since the values point into memory of the library. An
        // object that lacks a name or a body is still stored, with that field empty.
        while (OBEX_ObjectGetNextHeader(obex, object, &header, &value, &size)) {
            if (header == kNameHeader)
                received.name = ReadName(value.bs, size);
            else if (header == kBodyHeader)
                received.data.assign(value.bs, value.bs + size);
        }
        // Taken only once the object is complete, so `CountObjects` can see it before the
        // connection ends, but never half filled.
        const std::lock_guard hold(receiver.lock_);
        receiver.objects_.push_back(std::move(received));
        return;
    }
    case OBEX_EV_LINKERR:
    case OBEX_EV_PARSEERR:
        connection.is_broken = true;
        return;
    default:
        return;
    }
}

} // namespace orvane::test
