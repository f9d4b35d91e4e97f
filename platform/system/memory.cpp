/*
 * Hands out virtual memory and counts it against a budget shared by all holders of a MemoryCharge.
 * VirtualReserve maps inaccessible addresses and records them; VirtualCommit opens a stretch from
 * the start and stores a charge for it; VirtualFree removes the record, unmaps the range and lets
 * the charges go. The counters are atomic, while the reservations are guarded by a mutex.
 */
#include "platform/system/memory.h"

#include "platform/base/lasting.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <map>
#include <mutex>
#include <sys/mman.h>
#include <utility>
#include <vector>

namespace orvane::platform {
namespace {

constexpr std::size_t kPageSize = 4096;

std::atomic<std::uint64_t> budget = kDefaultMemoryBudget;
std::atomic<std::uint64_t> charged = 0;

struct Reservation {
    std::size_t size = 0;
    std::size_t committed = 0;
    std::vector<MemoryCharge> charges;
};

struct Reservations {
    std::mutex mutex;
    std::map<void*, Reservation> by_address;
};

// 70,000 in steps of 65,536 gives 131,072. The sum must not overflow, so callers check the size
// first.
std::size_t RoundUp(std::size_t size, std::size_t step)
{
    return (size + step - 1) / step * step;
}

} // namespace

MemoryStatus GlobalMemoryStatus()
{
    const std::uint64_t total = budget;
    // Lowering the budget can leave more charged than it allows; the cap keeps the subtraction
    // below from wrapping.
    const std::uint64_t used = std::min<std::uint64_t>(charged, total);
    return {total, total - used, total == 0 ? 100 : static_cast<int>(used * 100 / total)};
}

void SetMemoryBudget(std::uint64_t bytes)
{
    budget = bytes;
}

std::optional<MemoryCharge> MemoryCharge::Take(std::uint64_t bytes)
{
    const std::uint64_t total = budget;
    std::uint64_t before = charged;
    do {
        // Testing bytes first keeps total - bytes from wrapping. With 512 MiB in all and 500 MiB
        // charged, 20 MiB are refused because 500 > 492. A failed exchange reloads before, so the
        // test runs again on the fresh count.
        if (bytes > total || before > total - bytes)
            return std::nullopt;
    } while (!charged.compare_exchange_weak(before, before + bytes));
    MemoryCharge charge;
    charge.bytes_ = bytes;
    return charge;
}

MemoryCharge::MemoryCharge(MemoryCharge&& other) noexcept : bytes_(std::exchange(other.bytes_, 0)) {}

MemoryCharge& MemoryCharge::operator=(MemoryCharge&& other) noexcept
{
    const std::uint64_t taken = std::exchange(other.bytes_, 0);
    charged -= std::exchange(bytes_, taken);
    return *this;
}

MemoryCharge::~MemoryCharge()
{
    charged -= bytes_;
}

void* VirtualReserve(std::size_t size)
{
    if (size == 0 || size > std::numeric_limits<std::size_t>::max() - kReservationStep)
        return nullptr;
    size = RoundUp(size, kReservationStep);
    void* address = mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED)
        return nullptr;
    // Pictures are written from end to end at once, and large pages spare most of the faults.
    madvise(address, size, MADV_HUGEPAGE);

    auto& reservations = Lasting<Reservations>();
    const std::lock_guard lock(reservations.mutex);
    reservations.by_address[address].size = size;
    return address;
}

bool VirtualCommit(void* address, std::size_t size)
{
    auto& reservations = Lasting<Reservations>();
    const std::lock_guard lock(reservations.mutex);
    const auto found = reservations.by_address.find(address);
    if (found == reservations.by_address.end() || size > found->second.size)
        return false;
    Reservation& reservation = found->second;
    size = RoundUp(size, kPageSize);
    if (size <= reservation.committed)
        return true;

    // Only the growth is charged: going from 4,096 to 12,288 bytes takes 8,192. If mprotect fails,
    // the charge is destroyed on return and gives its bytes back.
    auto charge = MemoryCharge::Take(size - reservation.committed);
    if (!charge || mprotect(address, size, PROT_READ | PROT_WRITE) != 0)
        return false;
    reservation.committed = size;
    reservation.charges.push_back(std::move(*charge));
    return true;
}

void* VirtualAlloc(std::size_t size)
{
    void* address = VirtualReserve(size);
    // After a failed reservation the address is null, which has no record, so the commit fails and
    // VirtualFree does nothing.
    if (VirtualCommit(address, size))
        return address;
    VirtualFree(address);
    return nullptr;
}

void VirtualFree(void* address)
{
    auto& reservations = Lasting<Reservations>();
    std::unique_lock lock(reservations.mutex);
    // The record goes before the unmapping, since another thread may be given the same address as
    // soon as it is unmapped, and its new record must not be the one removed.
    const auto reservation = reservations.by_address.extract(address);
    lock.unlock();
    if (reservation)
        munmap(address, reservation.mapped().size);
}

} // namespace orvane::platform
