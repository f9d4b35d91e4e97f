/*
 * Checks the budget that charges and virtual blocks draw on together, and the growth of a
 * reservation by repeated commits.
 */
#include "platform/system/memory.h"
#include "tests/support/platform/test_device.h"

#include <gtest/gtest.h>

namespace orvane::platform {
namespace {

constexpr std::size_t kMebibyte = 1 << 20;

TEST(Memory, ChargesAndVirtualMemoryShareOneBudget)
{
    const test::TestDevice device;
    const MemoryStatus before = GlobalMemoryStatus();
    auto most = MemoryCharge::Take(before.available_physical - 3 * kMebibyte);
    void* block = VirtualAlloc(2 * kMebibyte);
    ASSERT_TRUE(most && block);
    // The charge leaves 3 MiB and the block takes 2, so 1 MiB remains and a further request for 2
    // must fail.
    EXPECT_EQ(GlobalMemoryStatus().available_physical, kMebibyte);
    EXPECT_EQ(VirtualAlloc(2 * kMebibyte), nullptr);
    EXPECT_FALSE(MemoryCharge::Take(kMebibyte + 1));
    // The largest number would pass for a small one if adding it to the sum in use wrapped round.
    EXPECT_FALSE(MemoryCharge::Take(~std::uint64_t{0}));
    EXPECT_EQ(VirtualAlloc(~std::size_t{0}), nullptr);

    VirtualFree(block);
    *most = {};
    EXPECT_EQ(GlobalMemoryStatus().available_physical, before.available_physical);
}

TEST(Memory, AReservationGrowsInPlaceUpToItsEnd)
{
    auto* block = static_cast<char*>(VirtualReserve(kReservationStep + 1));
    ASSERT_TRUE(VirtualCommit(block, 10));
    block[9] = 'x';
    ASSERT_TRUE(VirtualCommit(block, 2 * kReservationStep));
    EXPECT_EQ(block[9], 'x');
    EXPECT_EQ(block[2 * kReservationStep - 1], 0);
    // One step and a byte was reserved and rounded up to two steps, so the first byte past them is
    // refused.
    EXPECT_FALSE(VirtualCommit(block, 2 * kReservationStep + 1));
    VirtualFree(block);
}

} // namespace
} // namespace orvane::platform
