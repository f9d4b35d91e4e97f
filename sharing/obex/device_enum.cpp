#include "sharing/obex/device_enum.h"

#include "foundation/device/wait_cursor.h"
#include "platform/window/queue.h"
#include "platform/window/window.h"

#include <atomic>
#include <utility>

namespace orvane::sharing {

using namespace platform;

namespace {

constexpr Milliseconds kPause = 1000;
constexpr Milliseconds kStopSlice = 100;
/// An inquiry of the radio cannot be broken off, and lasts about five seconds.
constexpr int kMostStopSlices = 80;
constexpr std::size_t kMaxRecentNameLength = 31;

/// The search that runs, by the number that `Start` gave it; 0 while none does. A search that was abandoned
/// gives up its place, so that one that never returns cannot keep every later one out.
std::atomic<std::uint64_t> running_search = 0;
std::atomic<std::uint64_t> last_search_id = 0;

/// Gives up the place of that search, unless another has taken it since.
void LeaveRunning(std::uint64_t search_id)
{
    running_search.compare_exchange_strong(search_id, 0);
}

/// Kept for the life of the process, and never stored.
struct RecentDevice {
    std::mutex lock;
    PeerInfo peer;
};
RecentDevice recent_device;

} // namespace

CObexDeviceEnum::CObexDeviceEnum(PeerTransport transport, PeerSearch search)
    : transport_(transport), search_(std::move(search))
{
}

CObexDeviceEnum::~CObexDeviceEnum()
{
    Stop();
}

bool CObexDeviceEnum::Start()
{
    const std::uint64_t search_id = ++last_search_id;
    std::uint64_t none = 0;
    if (!running_search.compare_exchange_strong(none, search_id))
        return false;
    thread_ = Thread::Create([search = search_, transport = transport_, stop = stop_, window = window_,
                              found = found_, search_id] {
        Discover(search, transport, stop, window, *found);
        LeaveRunning(search_id);
        return 0u;
    });
    if (!thread_) {
        LeaveRunning(search_id);
        return false;
    }
    search_id_ = search_id;
    return true;
}

void CObexDeviceEnum::Discover(const PeerSearch& search, PeerTransport transport, const Event& stop,
                               WindowHandle window, Found& found)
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
    while (search(transport, stop, post)) {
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
    LeaveRunning(std::exchange(search_id_, 0));
    // A thread that overstayed still watches the old event, which stays set until it looks again.
    stop_ = Event(EventReset::Manual);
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
