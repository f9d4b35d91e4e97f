#include "platform/net/peers.h"

#include "platform/files/desktop.h"
#include "platform/net/bluez_library.h"
#include "platform/system/registry.h"
#include "platform/text/convert.h"

#include <bluetooth/rfcomm.h>
#include <memory>
#include <netdb.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace orvane::platform {
namespace {

constexpr PeerAddress kRegistryPeer = 0xFFull << 56;
constexpr std::uint8_t kGeneralInquiry[] = {0x33, 0x8B, 0x9E};
constexpr int kInquiryLength = 4; ///< In units of 1.28 s.
constexpr int kMostResponses = 16;
constexpr int kNameTimeout = 5000;
constexpr timeval kConnectTimeout{.tv_sec = 10, .tv_usec = 0};
constexpr Milliseconds kDefaultAnswerTimeout = 30000;

std::u16string GetPeersKey(PeerTransport transport)
{
    return std::u16string(kPeersKey) +
           (transport == PeerTransport::Bluetooth ? u"\\Bluetooth" : u"\\Infrared");
}

PeerAddress MakeRegistryAddress(std::u16string_view name)
{
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char16_t character : name) {
        hash = (hash ^ character) * 0x100000001B3;
    }
    return kRegistryPeer | (hash & 0x00FF'FFFF'FFFF'FFFF);
}

struct RegistryPeer {
    PeerInfo info;
    std::u16string endpoint;
};

std::vector<RegistryPeer> ReadRegistryPeers(PeerTransport transport)
{
    std::vector<RegistryPeer> peers;
    const auto key = RegOpenKey(RegRoot::LocalMachine, GetPeersKey(transport));
    if (!key)
        return peers;
    for (std::u16string& name : RegEnumValues(*key)) {
        const auto value = RegQueryValue(*key, name);
        if (!value || value->type != RegType::String || name.empty())
            continue;
        const PeerAddress address = MakeRegistryAddress(name);
        peers.push_back({{std::move(name), address}, value->AsString()});
    }
    return peers;
}

Result<PeerSocket> ConnectTcp(std::u16string_view endpoint)
{
    const std::string text = ToUtf8(endpoint);
    const std::size_t colon = text.rfind(':');
    if (colon == text.npos || colon == 0)
        return ErrorCode::BadNetName;
    std::string host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), text.c_str() + colon + 1, &hints, &found) != 0)
        return ErrorCode::BadNetName;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
    ErrorCode error = ErrorCode::BadNetName;
    for (const addrinfo* address = found; address; address = address->ai_next) {
        PeerSocket peer(
            socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol));
        if (!peer.IsOpen())
            return ErrorFromErrno(errno);
        const int descriptor = static_cast<int>(peer.GetHandle());
        setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &kConnectTimeout, sizeof kConnectTimeout);
        if (RetryInterrupted([&] { return connect(descriptor, address->ai_addr, address->ai_addrlen); }) == 0)
            return peer;
        error = ErrorFromErrno(errno);
    }
    return error;
}

PeerAddress FromBdaddr(const bdaddr_t& address)
{
    PeerAddress number = 0;
    for (int byte = 5; byte >= 0; --byte)
        number = number << 8 | address.b[byte];
    return number;
}

bdaddr_t ToBdaddr(PeerAddress number)
{
    bdaddr_t address{};
    for (std::uint8_t& byte : address.b) {
        byte = static_cast<std::uint8_t>(number);
        number >>= 8;
    }
    return address;
}

void DiscoverRadioPeers(const Event& stop, const std::function<void(PeerInfo)>& found)
{
    const BluezLibrary* bluez = GetBluez();
    const int adapter = FindBluetoothAdapter();
    if (adapter < 0)
        return;
    inquiry_info* responses = nullptr;
    const int count = bluez->inquiry(adapter, kInquiryLength, kMostResponses, kGeneralInquiry, &responses,
                                     IREQ_CACHE_FLUSH);
    const std::unique_ptr<inquiry_info, decltype(&free)> owned(responses, free);
    const int link = count > 0 ? bluez->open_dev(adapter) : -1;
    for (int index = 0; index < count && link >= 0; ++index) {
        if (WaitForSingleObject(stop, 0) == WaitResult::Signalled)
            break;
        char name[249] = {};
        if (bluez->read_remote_name(link, &responses[index].bdaddr, sizeof name - 1, name, kNameTimeout) < 0)
            continue;
        found({FromUtf8(name), FromBdaddr(responses[index].bdaddr)});
    }
    if (link >= 0)
        bluez->close_dev(link);
}

/// The RFCOMM channel of the peer's object-push service, as its service records say.
std::optional<std::uint8_t> FindObjectPushChannel(const BluezLibrary& bluez, const bdaddr_t& peer)
{
    bdaddr_t any{};
    sdp_session_t* session = bluez.connect(&any, &peer, SDP_RETRY_IF_BUSY);
    if (!session)
        return std::nullopt;
    uuid_t service;
    bluez.uuid16_create(&service, OBEX_OBJPUSH_SVCLASS_ID);
    std::uint32_t range = 0x0000FFFF;
    sdp_list_t* search = bluez.list_append(nullptr, &service);
    sdp_list_t* attributes = bluez.list_append(nullptr, &range);
    sdp_list_t* records = nullptr;
    std::optional<std::uint8_t> channel;
    if (bluez.service_search_attr_req(session, search, SDP_ATTR_REQ_RANGE, attributes, &records) == 0) {
        for (sdp_list_t* entry = records; entry; entry = entry->next) {
            auto* record = static_cast<sdp_record_t*>(entry->data);
            sdp_list_t* protocols = nullptr;
            if (!channel && bluez.get_access_protos(record, &protocols) == 0) {
                if (const int port = bluez.get_proto_port(protocols, RFCOMM_UUID); port > 0)
                    channel = static_cast<std::uint8_t>(port);
                for (sdp_list_t* sequence = protocols; sequence; sequence = sequence->next)
                    bluez.list_free(static_cast<sdp_list_t*>(sequence->data), nullptr);
                bluez.list_free(protocols, nullptr);
            }
            bluez.record_free(record);
        }
        bluez.list_free(records, nullptr);
    }
    bluez.list_free(search, nullptr);
    bluez.list_free(attributes, nullptr);
    bluez.close(session);
    return channel;
}

Result<PeerSocket> ConnectRadio(PeerAddress number)
{
    const BluezLibrary* bluez = GetBluez();
    if (!bluez || FindBluetoothAdapter() < 0)
        return ErrorCode::NotSupported;
    const bdaddr_t peer = ToBdaddr(number);
    const auto channel = FindObjectPushChannel(*bluez, peer);
    if (!channel)
        return ErrorCode::BadNetName;
    PeerSocket socket_of_peer(socket(AF_BLUETOOTH, SOCK_STREAM | SOCK_CLOEXEC, BTPROTO_RFCOMM));
    if (!socket_of_peer.IsOpen())
        return ErrorFromErrno(errno);
    const sockaddr_rc address{.rc_family = AF_BLUETOOTH, .rc_bdaddr = peer, .rc_channel = *channel};
    const int descriptor = static_cast<int>(socket_of_peer.GetHandle());
    if (RetryInterrupted([&] {
            return connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        }) != 0)
        return ErrorFromErrno(errno);
    return socket_of_peer;
}

} // namespace

bool DiscoverPeers(PeerTransport transport, const Event& stop, const std::function<void(PeerInfo)>& found)
{
    for (RegistryPeer& peer : ReadRegistryPeers(transport)) {
        if (WaitForSingleObject(stop, 0) == WaitResult::Signalled)
            return true;
        found(std::move(peer.info));
    }
    // The kernel has no infrared sockets any more: such peers come only from the registry.
    if (transport == PeerTransport::Bluetooth)
        DiscoverRadioPeers(stop, found);
    return true;
}

Result<PeerSocket> ConnectPeer(PeerTransport transport, PeerAddress address)
{
    if ((address & kRegistryPeer) == kRegistryPeer) {
        for (const RegistryPeer& peer : ReadRegistryPeers(transport)) {
            if (peer.info.address == address)
                return ConnectTcp(peer.endpoint);
        }
        return ErrorCode::BadNetName;
    }
    if (transport == PeerTransport::Bluetooth)
        return ConnectRadio(address);
    return ErrorCode::NotSupported;
}

Milliseconds GetPeerAnswerTimeout()
{
    return RegistryGetDword(RegRoot::LocalMachine, kPeersKey, u"AnswerTimeout")
        .value_or(kDefaultAnswerTimeout);
}

std::optional<Result<RadioMode>> GetRadioMode()
{
    const int adapter = FindBluetoothAdapter();
    if (adapter < 0)
        return std::nullopt;
    hci_dev_info info{};
    if (GetBluez()->devinfo(adapter, &info) < 0)
        return Result<RadioMode>(ErrorFromErrno(errno));
    return Result<RadioMode>(hci_test_bit(HCI_UP, &info.flags) ? RadioMode::On : RadioMode::Off);
}

ErrorCode SetRadioMode(RadioMode mode)
{
    const int adapter = FindBluetoothAdapter();
    if (adapter < 0)
        return ErrorCode::Success;
    const Descriptor control(socket(AF_BLUETOOTH, SOCK_RAW | SOCK_CLOEXEC, BTPROTO_HCI));
    if (!control)
        return ErrorFromErrno(errno);
    const unsigned long request = mode == RadioMode::On ? HCIDEVUP : HCIDEVDOWN;
    if (ioctl(control.Get(), request, adapter) < 0 && errno != EALREADY)
        return ErrorFromErrno(errno);
    return ErrorCode::Success;
}

} // namespace orvane::platform
