#include "sharing/obex/device_enum.h"

#include "foundation/device/wait_cursor.h"
#include "platform/window/queue.h"
#include "platform/window/window.h"

#include <atomic>

namespace orvane::sharing {

using namespace platform;

namespace {

constexpr Milliseconds kPause = 1000;
constexpr Milliseconds kStopSlice = 100;
/// An inquiry of the radio cannot be broken off, and lasts about five seconds.
constexpr int kMostStopSlices = 80;
constexpr std::size_t kMaxRecentNameLength = 31;

std::atomic<bool> is_discovery_running = false;

/// Kept for the life of the process, and never stored.
struct RecentDevice {
    std::mutex lock;
    PeerInfo peer;
};
RecentDevice recent_device;

} // namespace

CObexDeviceEnum::CObexDeviceEnum(PeerTransport transport) : transport_(transport) {}

CObexDeviceEnum::~CObexDeviceEnum()
{
    Stop();
}

bool CObexDeviceEnum::Start()
{
    if (is_discovery_running.exchange(true))
        return false;
    thread_ = Thread::Create([transport = transport_, stop = stop_, window = window_, found = found_] {
        Discover(transport, stop, window, *found);
        is_discovery_running = false;
        return 0u;
    });
    if (!thread_)
        is_discovery_running = false;
    return thread_.has_value();
}

void CObexDeviceEnum::Discover(PeerTransport transport, const Event& stop, WindowHandle window, Found& found)
{
    const auto post = [&](PeerInfo peer) {
        if (WaitForSingleObject(stop, 0) == WaitResult::Signalled || !IsWindow(window))
            return;
        {
            const std::lock_guard hold(found.lock);
            found.devices.push_back(ObexDevicePtr(new CObexDevice(transport, std::move(peer))));
        }
        PostMessage(window, WM_OBEX_DEVICE_FOUND);
    };
    while (DiscoverPeers(transport, stop, post)) {
        if (WaitForSingleObject(stop, 0) == WaitResult::Timeout && IsWindow(window))
            PostMessage(window, WM_OBEX_SEARCH_DONE);
        if (WaitForSingleObject(stop, kPause) != WaitResult::Timeout)
            break;
    }
}

void CObexDeviceEnum::SignalStop()
{
    stop_.Set();
}

void CObexDeviceEnum::Stop()
{
    stop_.Set();
    if (!thread_)
        return;
    const foundation::CWaitCursor wait_cursor;
    for (int slice = 0; slice < kMostStopSlices; ++slice) {
        if (WaitForSingleObject(*thread_, kStopSlice) == WaitResult::Signalled)
            break;
    }
    thread_.reset();
    stop_.Reset();
}

std::vector<ObexDevicePtr> CObexDeviceEnum::TakeFound()
{
    const std::lock_guard hold(found_->lock);
    std::vector<ObexDevicePtr> devices(found_->devices.begin(), found_->devices.end());
    found_->devices.clear();
    return devices;
}

std::optional<ObexDevicePtr> CObexDeviceEnum::GetRecentDevice() const
{
    if (transport_ != PeerTransport::Bluetooth)
        return std::nullopt;
    const std::lock_guard hold(recent_device.lock);
    if (recent_device.peer.address == 0)
        return std::nullopt;
    return ObexDevicePtr(new CObexDevice(transport_, recent_device.peer));
}

void CObexDeviceEnum::RememberDevice(const CObexDevice& device)
{
    if (transport_ != PeerTransport::Bluetooth)
        return;
    const std::lock_guard hold(recent_device.lock);
    recent_device.peer = {device.GetName().substr(0, kMaxRecentNameLength), device.GetAddress()};
}

void CObexDeviceEnum::ForgetRecentDevice()
{
    const std::lock_guard hold(recent_device.lock);
    recent_device.peer = {};
}

} // namespace orvane::sharing
