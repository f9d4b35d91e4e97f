#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvane::test {

/// Another device that takes object pushes, made with OpenOBEX and listening on loopback TCP. It serves one
/// connection after the other until it is destroyed.
class ObexReceiver {
public:
    enum class Behaviour {
        Accept,
        RefuseConnect,
        RefusePut,
        /// Hangs up after the first packet of an object's data.
        DropDuringBody,
        /// Takes the connection and never answers.
        Silent,
    };

    /// `max_packet` is what it announces and enforces; OpenOBEX's own default is 1024.
    explicit ObexReceiver(Behaviour behaviour = Behaviour::Accept, std::uint16_t max_packet = 1024);
    ~ObexReceiver();

    /// "127.0.0.1:port", as the registry names a peer.
    std::string GetEndpoint() const;

    struct Object {
        std::u16string name;
        std::vector<std::uint8_t> data;
    };

    /// Waits a few seconds for the connections so far to end, and gives what arrived whole.
    std::vector<Object> TakeObjects();
    int GetConnectionCount() const { return connections_; }
    /// Of those not yet taken; any thread.
    std::size_t CountObjects() const;

private:
    struct Connection;

    void Serve();
    void ServeConnection(int socket);
    static void OnEvent(void* handle, void* object, int mode, int event, int command, int response);

    Behaviour behaviour_;
    std::uint16_t max_packet_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> connections_ = 0;
    std::atomic<bool> is_serving_ = false;

    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::vector<Object> objects_;
    std::thread thread_;
};

} // namespace orvane::test
