/*
 * Checks how the memory manager behaves when memory runs out. The fixture sets a budget that
 * leaves exactly 8 MiB free, and a test can take all of it with a hog charge. Large allocations
 * then call the low-memory handler, which logs each attempt and drops the hog at a chosen one, so
 * that a test decides when room appears. What a test allocates must be given back, because the
 * fixture compares the free amount again at the end.
 */
#include "foundation/memory/dib.h"
#include "foundation/memory/mem_buffer.h"
#include "foundation/memory/memory_manager.h"
#include "platform/graphics/bitmap.h"
#include "platform/system/memory.h"
#include "tests/support/platform/test_device.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstring>

namespace orvane::foundation {
namespace {

using testing::ElementsAre;

constexpr std::size_t kMiB = 1 << 20;

class Memory : public testing::Test {
protected:
    Memory()
    {
        const auto status = platform::GlobalMemoryStatus();
        // Total minus available is what is already in use, so 8 MiB on top of it leaves just that
        // much free.
        platform::SetMemoryBudget(status.total_physical - status.available_physical + 8 * kMiB);
        manager_.SetLowMemoryHandler(OnLowMemory, this);
    }
    // Runs after TearDown has dropped the hog and while the manager still exists, so a charge that
    // a test did not give back shows up here.
    ~Memory() override { EXPECT_EQ(Available(), 8 * kMiB); }

    static std::uint64_t Available() { return platform::GlobalMemoryStatus().available_physical; }

    static bool OnLowMemory(int attempt, std::size_t /*bytes_wanted*/, void* context)
    {
        auto& self = *static_cast<Memory*>(context);
        self.attempts_.push_back(attempt);
        // Attempts count from 1, so the default yields_at_ of 0 never drops the hog.
        if (attempt == self.yields_at_)
            self.hog_.reset();
        return self.answer_;
    }

    void UseUpTheBudget() { hog_ = platform::MemoryCharge::Take(Available()); }
    void TearDown() override { hog_.reset(); }

    test::TestDevice device_;
    CMemoryManager manager_;
    std::optional<platform::MemoryCharge> hog_;
    std::vector<int> attempts_;
    int yields_at_ = 0;
    bool answer_ = true;
};

TEST_F(Memory, AsksTheHandlerUntilThereIsRoom)
{
    // The manager asks at most three times, so making room at attempt 4 comes too late. An answer
    // of false ends the asking, but the allocation is still tried once more: with {1, false} the
    // room made during that call is enough.
    const struct {
        int yields_at;
        bool answer;
        bool succeeds;
        std::vector<int> attempts;
    } cases[] = {
        {2, true, true, {1, 2}}, {3, true, true, {1, 2, 3}}, {4, true, false, {1, 2, 3}},
        {1, false, true, {1}},   {2, false, false, {1}},
    };
    for (const auto& expected : cases) {
        // The old hog must go first. Otherwise Available() would give 0 while it is still held,
        // and assigning the new, empty charge would free the whole budget.
        hog_.reset();
        UseUpTheBudget();
        attempts_.clear();
        yields_at_ = expected.yields_at;
        answer_ = expected.answer;
        EXPECT_EQ(static_cast<bool>(MemBuffer<char>(3 * kMiB, manager_)), expected.succeeds) << yields_at_;
        EXPECT_EQ(attempts_, expected.attempts);
    }
}

TEST_F(Memory, OnlyLargeBlocksCountAgainstTheBudget)
{
    UseUpTheBudget();
    EXPECT_TRUE(MemBuffer<char>(kLargeBlockSize - 64, manager_));
    EXPECT_FALSE(MemBuffer<char>(kLargeBlockSize, manager_));
    // Anything added to this size would wrap round to a tiny one.
    EXPECT_EQ(manager_.Alloc(SIZE_MAX), nullptr);
}

TEST_F(Memory, ReallocKeepsTheContentsAlsoWhenItFails)
{
    for (const std::size_t first_size : {std::size_t{100}, 2 * kMiB}) {
        auto* block = static_cast<char*>(manager_.Realloc(nullptr, first_size));
        std::strcpy(block, "kept");
        // From 100 bytes the block grows to 200 and to 3 MiB, then shrinks to 50. From 2 MiB, the
        // old and the new block fit into 8 MiB even if both exist during the move.
        for (const std::size_t size : {first_size + 100, 3 * kMiB, std::size_t{50}}) {
            block = static_cast<char*>(manager_.Realloc(block, size));
            ASSERT_STREQ(block, "kept");
            block[size - 1] = 1;
        }
        // 9 MiB is more than the whole budget. After a failure the old block is unchanged and is
        // still the caller's to free.
        EXPECT_EQ(manager_.Realloc(block, first_size < kMiB ? SIZE_MAX : 9 * kMiB), nullptr);
        EXPECT_STREQ(block, "kept");
        manager_.Free(block);
    }
}

TEST_F(Memory, AlignsBlocks)
{
    for (const std::size_t alignment : {1, 4, 16, 64, 4096}) {
        void* block = manager_.AlignedAlloc(3072, alignment);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignment, 0U);
        // Filling the whole block would destroy bookkeeping kept inside it, which AlignedFree
        // would then trip over.
        std::memset(block, 0xFF, 3072);
        manager_.AlignedFree(block);
    }
    // Rounding up by 3 would turn SIZE_MAX - 2 into 0.
    EXPECT_EQ(manager_.AlignedAlloc(SIZE_MAX - 2, 4), nullptr);
}

TEST_F(Memory, MakesAPictureAfterTheHandlerHasMadeRoom)
{
    // The answer does not matter here. After the last call, the pixels come from virtual memory.
    answer_ = false;
    // Room made in the fourth call still helps. With 5 the hog stays, so the creation fails after
    // four calls.
    for (const int yields_at : {2, 4, 5}) {
        UseUpTheBudget();
        attempts_.clear();
        yields_at_ = yields_at;
        ImageDesc picture{.state = ImageStateFlag::Changed};
        EXPECT_EQ(manager_.CreateDibBitmap(picture, 500, 400, 24), yields_at <= 4);
        EXPECT_EQ(std::ssize(attempts_), std::min(yields_at, 4));
        if (picture.header) {
            picture.Row(0)[2] = 0xFF;
            EXPECT_EQ(picture.bitmap->GetPixel({0, 0}), Rgb(255, 0, 0));
        }
        // This must work after a failed creation too. It clears the picture but leaves its state
        // flags.
        manager_.FreeDibBitmap(picture);
        EXPECT_FALSE(picture.header || picture.pixels || picture.bitmap);
        EXPECT_EQ(picture.state, ImageStateFlag::Changed);
    }
}

TEST_F(Memory, RefusesImpossiblePicturesWithoutEmptyingTheCaches)
{
    // Sizes that overflow 32 bits come first: 65536 x 65536 x 4 bytes is 2^34, and a row of 1 <<
    // 27 pixels has 2^32 bits. INT_MIN has no positive counterpart. Then follow empty and negative
    // widths and unknown depths.
    const std::array<int, 3> cases[] = {
        {65536, 65536, 32}, {INT_MAX, INT_MAX, 32}, {1 << 27, 8, 32}, {1, INT_MIN, 8},
        {0, 10, 16},        {-4, 10, 16},           {10, 10, 7},      {10, 10, 0}};
    for (const auto& [width, height, depth] : cases) {
        ImageDesc picture;
        EXPECT_FALSE(manager_.CreateDibBitmap(picture, width, height, depth)) << width << 'x' << height;
    }
    EXPECT_THAT(attempts_, ElementsAre());
}

TEST_F(Memory, GivesEachDepthItsColours)
{
    OwnedDib picture;
    ASSERT_TRUE(picture.Create({3, -100}, 16));
    EXPECT_EQ(picture.GetSize(), (Size{3, 100}));
    // Three 16-bit pixels take 6 bytes, rounded up to a stride of 8, and 100 rows make 800. The
    // negative height counts as 100 rows.
    EXPECT_EQ(picture.header->size_image, 800U);
    EXPECT_TRUE(picture.bitmap->Is565());
    EXPECT_EQ(GetDibPalette565(picture), nullptr);

    // Colours are in 5-6-5 form. For example, a half blue of 128 gives 128 >> 3 = 16 = 0x0010, and
    // a mid grey gives 16, 32 and 16 = 0x8410.
    const std::array<int, 3> depth_index_color[] = {
        {1, 1, 0xFFFF}, {4, 9, 0xF800}, {4, 4, 0x0010}, {8, 128, 0x8410}};
    for (const auto& [depth, index, color] : depth_index_color) {
        ASSERT_TRUE(picture.Create({3, 3}, depth));
        EXPECT_EQ(GetDibPalette(picture).size(), 1U << depth);
        EXPECT_EQ(static_cast<int>(GetDibPalette565(picture)[index]), color) << depth;
    }

    const RgbQuad two_colors[] = {{.blue = 255}, {.green = 255}};
    ASSERT_TRUE(picture.Create({3, 3}, 8, {.palette = two_colors}));
    EXPECT_THAT(GetDibPalette(picture), testing::ElementsAreArray(two_colors));
    // Indices beyond the two given colours read as black from the converted table, although the
    // palette itself has only two entries.
    EXPECT_EQ(GetDibPalette565(picture)[255], 0U);
}

} // namespace
} // namespace orvane::foundation
