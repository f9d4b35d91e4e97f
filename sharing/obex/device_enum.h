#pragma once

#include "platform/net/peers.h"
#include "platform/system/thread.h"
#include "platform/window/messages.h"
#include "sharing/obex/obex_device.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace orvane::sharing {

/// Posted to the notify window when `CObexDeviceEnum::TakeFound` has devices to give.
inline constexpr platform::MessageId WM_OBEX_DEVICE_FOUND = platform::WM_USER + 133;
/// Posted to the notify window each time a search has ended, so that it can tell when nothing answers.
inline constexpr platform::MessageId WM_OBEX_SEARCH_DONE = platform::WM_USER + 134;

/// Looks for peers on a thread of its own, one search after the other about a second apart, until it is
/// stopped. Peers reach the UI thread through `TakeFound`; what is never taken goes with the last owner.
class CObexDeviceEnum {
public:
    /// One search, as `platform::DiscoverPeers` makes it.
    using PeerSearch = std::function<bool(platform::PeerTransport transport, const platform::Event& stop,
                                          const std::function<void(platform::PeerInfo)>& found)>;

    explicit CObexDeviceEnum(platform::PeerTransport transport, PeerSearch search = platform::DiscoverPeers);
    ~CObexDeviceEnum();

    void SetNotifyWindow(platform::WindowHandle window) { window_ = window; }
    platform::PeerTransport GetTransport() const { return transport_; }

    /// False when the thread cannot be made, or another search still runs.
    bool Start();
    /// Asks the thread to stop, and returns.
    void SignalStop();
    /// Asks it to stop and waits for it, under the wait cursor. One that overstays is abandoned: it ends at
    /// its next look at the stop, and no longer counts as running, so that the next search can start.
    void Stop();

    /// The devices found since the last call, in the order found.
    std::vector<ObexDevicePtr> TakeFound();

    /// The Bluetooth device last chosen in this process; none for infrared.
    std::optional<ObexDevicePtr> GetRecentDevice() const;
    void RememberDevice(const CObexDevice& device);
    /// As a process begins: no device chosen yet.
    static void ForgetRecentDevice();

private:
    struct Found {
        std::mutex lock;
        std::deque<ObexDevicePtr> devices;
    };

    static void Discover(const PeerSearch& search, platform::PeerTransport transport,
                         const platform::Event& stop, platform::WindowHandle window, Found& found);

    platform::PeerTransport transport_;
    PeerSearch search_;
    /// Of the search that this started and that still counts as running; 0 for none.
    std::uint64_t search_id_ = 0;
    platform::WindowHandle window_ = {};
    platform::Event stop_{platform::EventReset::Manual};
    std::optional<platform::Thread> thread_;
    std::shared_ptr<Found> found_ = std::make_shared<Found>();
};

} // namespace orvane::sharing
