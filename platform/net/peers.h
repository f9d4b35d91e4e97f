#pragma once

#include "platform/base/result.h"
#include "platform/net/peer_socket.h"
#include "platform/system/event.h"

#include <cstdint>
#include <functional>
#include <string>

// Other devices within reach, for pushing objects to. Bluetooth peers are found by the adapter where there is
// one. Peers of either transport can also be named in the registry, under `kPeersKey\Bluetooth` and
// `kPeersKey\Infrared`: each value is a peer's name, and holds "host:port", which is reached over TCP.
namespace orvane::platform {

enum class PeerTransport { Infrared, Bluetooth };

constexpr std::u16string_view kPeersKey = u"Software\\TALVO\\Orvane\\Desktop\\Peers";

/// A Bluetooth address, an infrared device id, or for a peer of the registry a number made from its name
/// with the top byte set, which no radio address has.
using PeerAddress = std::uint64_t;

struct PeerInfo {
    std::u16string name;
    PeerAddress address = 0;
};

/// One search. Each peer is reported as it is found; `stop` is looked at before each. False when the search
/// could not begin.
bool DiscoverPeers(PeerTransport transport, const Event& stop, const std::function<void(PeerInfo)>& found);

/// Connects to the peer's object-push service.
Result<PeerSocket> ConnectPeer(PeerTransport transport, PeerAddress address);

/// How long a peer may take to answer, from the registry value "AnswerTimeout" of `kPeersKey`. A user may
/// have to accept the object on the other device first.
Milliseconds GetPeerAnswerTimeout();

// The Bluetooth radio. Without an adapter there is nothing to switch, and every call succeeds.

enum class RadioMode : std::uint32_t { Off = 0, On = 1 };

/// Nothing without an adapter.
std::optional<Result<RadioMode>> GetRadioMode();
ErrorCode SetRadioMode(RadioMode mode);

} // namespace orvane::platform
