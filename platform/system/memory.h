#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// The device's picture memory: one budget for bitmaps and virtual memory, shared by all threads.
namespace orvane::platform {

struct MemoryStatus {
    std::uint64_t total_physical = 0;
    std::uint64_t available_physical = 0;
    int load_percent = 0;
};

MemoryStatus GlobalMemoryStatus();

constexpr std::uint64_t kDefaultMemoryBudget = std::uint64_t{512} << 20;

/// The device sets it from the registry when it starts. What is charged already stays charged.
void SetMemoryBudget(std::uint64_t bytes);

/// A share of the budget, given back when this is destroyed.
class MemoryCharge {
public:
    /// Nothing when the budget has not that much left.
    static std::optional<MemoryCharge> Take(std::uint64_t bytes);

    MemoryCharge() = default;
    MemoryCharge(MemoryCharge&& other) noexcept;
    MemoryCharge& operator=(MemoryCharge&& other) noexcept;
    ~MemoryCharge();

private:
    std::uint64_t bytes_ = 0;
};

/// The device reserves addresses in steps of this size.
constexpr std::size_t kReservationStep = std::size_t{64} * 1024;

/// Addresses without memory, which cost nothing; null on failure.
void* VirtualReserve(std::size_t size);

/// Puts zeroed memory behind the first `size` bytes of a reservation; what is committed already is kept.
/// Fails beyond the reservation and beyond the budget.
bool VirtualCommit(void* reservation, std::size_t size);

/// Reserves and commits; null on failure.
void* VirtualAlloc(std::size_t size);

/// Gives back a reservation and its memory. Null is ignored.
void VirtualFree(void* reservation);

} // namespace orvane::platform
