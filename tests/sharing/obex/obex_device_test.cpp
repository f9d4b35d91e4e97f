#include "platform/net/peers.h"
#include "platform/system/registry.h"
#include "platform/text/convert.h"
#include "sharing/obex/obex_device.h"
#include "tests/support/platform/test_device.h"
#include "tests/support/sharing/obex_receiver.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace orvane::sharing {
namespace {

using namespace platform;
using Bytes = std::vector<std::uint8_t>;
using test::ObexReceiver;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

Bytes MakeData(std::size_t size)
{
    Bytes data(size);
    for (std::size_t at = 0; at < size; ++at)
        data[at] = static_cast<std::uint8_t>(at * 7 + at / 256);
    return data;
}

/// Names the peer in the registry and finds it as the chooser would.
ObexDevicePtr FindPeer(const std::string& endpoint)
{
    const std::u16string key = std::u16string(kPeersKey) + u"\\Bluetooth";
    EXPECT_EQ(RegistrySetString(RegRoot::LocalMachine, key, u"Phone", FromUtf8(endpoint)),
              ErrorCode::Success);
    std::vector<PeerInfo> found;
    DiscoverPeers(PeerTransport::Bluetooth, Event(),
                  [&](PeerInfo peer) { found.push_back(std::move(peer)); });
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? nullptr : ObexDevicePtr(new CObexDevice(PeerTransport::Bluetooth, found.front()));
}

/// As the file-operation engine copies a file: pieces of the target's buffer size.
ErrorCode Push(CObexDevice& device, std::u16string_view name, const Bytes& data)
{
    if (const ErrorCode error = device.StartPut(name, data.size()); error != ErrorCode::Success)
        return error;
    for (std::size_t at = 0; at < data.size(); at += kOurMaxPacketLength) {
        const auto piece =
            std::span(data).subspan(at, std::min<std::size_t>(kOurMaxPacketLength, data.size() - at));
        if (device.Write(piece) != piece.size())
            return device.GetError();
    }
    return device.EndPut();
}

class ObexDeviceTest : public testing::Test {
protected:
    test::TestDevice device_;
};

TEST_F(ObexDeviceTest, PushesObjectsByteForByteToAPeerThatTakesSmallerPackets)
{
    for (const std::uint16_t max_packet : {std::uint16_t{1024}, std::uint16_t{300}, std::uint16_t{8192}}) {
        ObexReceiver receiver(ObexReceiver::Behaviour::Accept, max_packet);
        ObexDevicePtr peer = FindPeer(receiver.GetEndpoint());
        ASSERT_TRUE(peer->Connect()) << max_packet;
        const Bytes photo = MakeData(3000);
        const Bytes whole_pieces = MakeData(2048);
        EXPECT_EQ(Push(*peer, u"\\My Documents\\beach.jpg", photo), ErrorCode::Success);
        EXPECT_EQ(Push(*peer, u"\\Temp\\Send\\\u00C9t\u00E9 \u65E5.jpg", whole_pieces), ErrorCode::Success);
        EXPECT_EQ(Push(*peer, u"empty.txt", {}), ErrorCode::Success);
        EXPECT_EQ(Push(*peer, std::u16string(kMaxNameLength + 1, u'n'), photo), ErrorCode::FileNameTooLong);
        EXPECT_TRUE(peer->IsConnected());
        peer = nullptr;

        const auto objects = receiver.TakeObjects();
        ASSERT_EQ(objects.size(), 3u) << max_packet;
        EXPECT_EQ(objects[0].name, u"beach.jpg");
        EXPECT_EQ(objects[0].data, photo);
        EXPECT_EQ(objects[1].name, u"\u00C9t\u00E9 \u65E5.jpg");
        EXPECT_EQ(objects[1].data, whole_pieces);
        EXPECT_EQ(objects[2].name, u"empty.txt");
        EXPECT_THAT(objects[2].data, IsEmpty());
    }
}

TEST_F(ObexDeviceTest, RefusalsAndBrokenConnectionsFailWithoutHanging)
{
    RegistrySetDword(RegRoot::LocalMachine, kPeersKey, u"AnswerTimeout", 300);
    {
        ObexReceiver receiver(ObexReceiver::Behaviour::RefuseConnect);
        EXPECT_FALSE(FindPeer(receiver.GetEndpoint())->Connect());
    }
    {
        ObexReceiver receiver(ObexReceiver::Behaviour::Silent);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(FindPeer(receiver.GetEndpoint())->Connect());
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    }
    {
        ObexReceiver receiver(ObexReceiver::Behaviour::RefusePut);
        ObexDevicePtr peer = FindPeer(receiver.GetEndpoint());
        ASSERT_TRUE(peer->Connect());
        EXPECT_NE(Push(*peer, u"a.jpg", MakeData(10)), ErrorCode::Success);
        // The peer has turned the object down: the next one does not go either.
        EXPECT_FALSE(peer->IsConnected());
        EXPECT_NE(Push(*peer, u"b.jpg", MakeData(10)), ErrorCode::Success);
    }
    {
        ObexReceiver receiver(ObexReceiver::Behaviour::DropDuringBody);
        ObexDevicePtr peer = FindPeer(receiver.GetEndpoint());
        ASSERT_TRUE(peer->Connect());
        EXPECT_EQ(Push(*peer, u"a.jpg", MakeData(5000)), ErrorCode::NotConnected);
        EXPECT_THAT(receiver.TakeObjects(), IsEmpty());
    }
}

/// A peer that answers every request with success or continue, announcing `max_packet`, and notes each
/// request's opcode and length.
class ScriptedPeer {
public:
    explicit ScriptedPeer(std::uint16_t max_packet) : max_packet_(max_packet)
    {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
        listen(listener_, 1);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~ScriptedPeer()
    {
        thread_.join();
        close(listener_);
    }

    std::string GetEndpoint() const { return "127.0.0.1:" + std::to_string(port_); }

    /// Once the connection has ended.
    std::vector<std::pair<int, std::size_t>> TakeRequests()
    {
        thread_.join();
        thread_ = std::thread([] {});
        return requests_;
    }

private:
    void Serve()
    {
        const int connection = accept(listener_, nullptr, nullptr);
        std::uint8_t head[3];
        while (recv(connection, head, 3, MSG_WAITALL) == 3) {
            const std::size_t length = head[1] << 8 | head[2];
            Bytes rest(length - 3);
            if (!rest.empty() &&
                recv(connection, rest.data(), rest.size(), MSG_WAITALL) != ssize_t(rest.size()))
                break;
            requests_.emplace_back(head[0], length);
            const bool is_last = head[0] & 0x80;
            const std::uint8_t code = is_last ? 0xA0 : 0x90;
            if (head[0] == 0x80) {
                const std::uint8_t answer[] = {code,
                                               0,
                                               7,
                                               0x10,
                                               0,
                                               static_cast<std::uint8_t>(max_packet_ >> 8),
                                               static_cast<std::uint8_t>(max_packet_)};
                send(connection, answer, sizeof answer, 0);
            } else {
                const std::uint8_t answer[] = {code, 0, 3};
                send(connection, answer, sizeof answer, 0);
            }
        }
        close(connection);
    }

    std::uint16_t max_packet_;
    int listener_ = -1;
    int port_ = 0;
    std::vector<std::pair<int, std::size_t>> requests_;
    std::thread thread_;
};

TEST_F(ObexDeviceTest, SplitsPiecesOnlyForAPeerThatTakesLessThanAFullPacket)
{
    using Requests = std::vector<std::pair<int, std::size_t>>;
    const std::pair<std::uint16_t, Requests> cases[] = {
        {1030, {{0x80, 7}, {0x02, 18}, {0x02, 1030}, {0x82, 1030}}},
        {4096, {{0x80, 7}, {0x02, 18}, {0x02, 1030}, {0x82, 1030}}},
        {1024, {{0x80, 7}, {0x02, 18}, {0x02, 1024}, {0x02, 12}, {0x02, 1024}, {0x82, 12}}},
    };
    for (const auto& [max_packet, requests] : cases) {
        ScriptedPeer scripted(max_packet);
        ObexDevicePtr peer = FindPeer(scripted.GetEndpoint());
        ASSERT_TRUE(peer->Connect());
        EXPECT_EQ(Push(*peer, u"a.jpg", MakeData(2048)), ErrorCode::Success);
        peer = nullptr;
        EXPECT_THAT(scripted.TakeRequests(), ElementsAreArray(requests)) << max_packet;
    }
}

} // namespace
} // namespace orvane::sharing
