/*
 * Hands out memory with a small header in front that records whether a block came from the heap or
 * from virtual memory, so that freeing and resizing need only the pointer. RawAlloc and RawRealloc
 * make single tries; Retry repeats them and asks the low-memory handler in between. Pictures keep
 * their header in such a block and their pixels in a DIB section or, failing that, in virtual
 * memory.
 */
#include "foundation/memory/memory_manager.h"

#include "foundation/memory/dib.h"
#include "platform/base/lasting.h"
#include "platform/graphics/bitmap.h"
#include "platform/system/memory.h"

#include <atomic>
#include <bit>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace orvane::foundation {

using namespace platform;

namespace {

constexpr int kBlockRetries = 3;
constexpr int kDibSectionTries = 4;

/// Stands in front of every block.
struct alignas(std::max_align_t) BlockHeader {
    std::size_t virtual_size; ///< With this header; 0 for a block from the heap.
};

constexpr std::size_t kMaxBlockSize = PTRDIFF_MAX - sizeof(BlockHeader);

/// What `ImageDesc::header` really points at.
struct DibHeader : BitmapInfo {
    void* virtual_pixels = nullptr; ///< Null when the pixels belong to a DIB section.
};

// Holds only for pointers from MakeBlock; what AlignedAlloc returns has the address of its block
// in front instead.
BlockHeader* HeaderOf(void* block)
{
    return static_cast<BlockHeader*>(block) - 1;
}

void* MakeBlock(void* memory, std::size_t virtual_size)
{
    return memory ? new (memory) BlockHeader{virtual_size} + 1 : nullptr;
}

// One try at resizing; on null the old block is untouched, which lets Retry call this again. A
// heap block stays in the heap however far it grows, while a virtual one that has to move goes
// where RawAlloc puts it.
void* RawRealloc(void* block, std::size_t size)
{
    BlockHeader* header = HeaderOf(block);
    const std::size_t total = size + sizeof(BlockHeader);
    if (header->virtual_size == 0)
        return MakeBlock(std::realloc(header, total), 0);
    if (VirtualCommit(header, total))
        return MakeBlock(header, total);

    void* moved = RawAlloc(size);
    if (moved) {
        // The recorded size includes the header, so that comes off before the sizes are compared.
        std::memcpy(moved, block, std::min(size, header->virtual_size - sizeof(BlockHeader)));
        VirtualFree(header);
    }
    return moved;
}

/// Nothing for a picture whose size or depth makes no sense, or whose bytes an `int` cannot count.
std::optional<BitmapInfo> DescribeDib(int width, int height, int bits_per_pixel, const DibColors& colors)
{
    if (width <= 0 || height == 0 || bits_per_pixel <= 0 || bits_per_pixel > 32)
        return std::nullopt;
    const std::int64_t stride = GetDibStride(width, bits_per_pixel);
    // A negative height is allowed. It is widened first because the magnitude of INT_MIN does not
    // fit an int.
    const std::int64_t rows = std::abs(std::int64_t{height});
    // At 32 bits, 30000 pixels take 120000 bytes a row; for 20000 rows the limit is 2147483647 /
    // 20000 = 107374, so that picture is refused.
    if (stride > INT_MAX / rows)
        return std::nullopt;

    BitmapInfo header{.width = width,
                      .height = height,
                      .bit_count = static_cast<std::uint16_t>(bits_per_pixel),
                      .size_image = static_cast<std::uint32_t>(stride * rows)};
    if (bits_per_pixel <= 8) {
        // Must be set first: SetDefaultPalette takes a count of 0 to mean that there is no table.
        header.colors_used = 1U << bits_per_pixel;
        SetDefaultPalette(header, colors.palette);
    } else if (const bool has_masks = colors.masks != ColorMasks{}; has_masks || bits_per_pixel == 16) {
        header.compression = BitmapCompression::BitFields;
        header.masks = has_masks ? colors.masks : kMasks565;
    }
    return IsValidDib(header) ? std::optional(header) : std::nullopt;
}

// The header owns these pixels, not the bitmap. Having no bitmap still counts as success, since
// the pixels can be used without one.
bool AttachVirtualPixels(ImageDesc& picture, DibHeader& header)
{
    header.virtual_pixels = VirtualAlloc(header.size_image);
    if (!header.virtual_pixels)
        return false;
    picture.pixels = static_cast<std::uint8_t*>(header.virtual_pixels);
    picture.bitmap = CreateBitmapFromPointer(header, picture.pixels).release();
    return true;
}

std::atomic<CMemAllocator*> published_allocator = nullptr;

} // namespace

CMemAllocator& GetAllocator()
{
    // Read once, so that a change by another thread cannot slip in between the test and the use.
    CMemAllocator* published = published_allocator;
    return published ? *published : Lasting<CMemoryManager>();
}

void SetCurrentAllocator(CMemAllocator* allocator)
{
    published_allocator = allocator;
}

void* RawAlloc(std::size_t size)
{
    if (size > kMaxBlockSize)
        return nullptr;
    const std::size_t total = size + sizeof(BlockHeader);
    return total >= kLargeBlockSize ? MakeBlock(VirtualAlloc(total), total)
                                    : MakeBlock(std::malloc(total), 0);
}

bool CMemoryManager::CreateDibBitmap(ImageDesc& picture, int width, int height, int bits_per_pixel,
                                     const DibColors& colors)
{
    const auto description = DescribeDib(width, height, bits_per_pixel, colors);
    void* room = description ? Alloc(sizeof(DibHeader)) : nullptr;
    if (!room)
        return false;

    // The low-memory handler may look at the caller's descriptor, so that changes only at the end.
    auto* header = new (room) DibHeader{*description};
    ImageDesc made{.header = header};
    if (!AttachDibSection(made) && !AttachVirtualPixels(made, *header)) {
        FreeDibBitmap(made);
        return false;
    }
    header->height = std::abs(height);
    made.state = picture.state;
    // Whatever the descriptor pointed at is overwritten, not freed, so it must come in empty.
    picture = made;
    return true;
}

// The bitmap goes before the pixels it may refer to. The cast holds only for a header that
// CreateDibBitmap made.
void CMemoryManager::FreeDibBitmap(ImageDesc& picture)
{
    delete picture.bitmap;
    if (auto* header = static_cast<DibHeader*>(picture.header)) {
        VirtualFree(header->virtual_pixels);
        Free(header);
    }
    Free(picture.palette565);
    picture = {.state = picture.state};
}

// Makes up to four tries, with at most three calls of the handler between them. When the handler
// says no, the loop ends, but the last try still runs and can use what that call freed. An
// oversized request fails at once, without asking the handler.
template <typename Attempt>
void* CMemoryManager::Retry(std::size_t size, Attempt attempt)
{
    if (size > kMaxBlockSize)
        return nullptr;
    for (int number = 1; number <= kBlockRetries; ++number) {
        if (void* block = attempt())
            return block;
        if (!AskForMemory(number, size))
            break;
    }
    return attempt();
}

void* CMemoryManager::Alloc(std::size_t size)
{
    return Retry(size, [size] { return RawAlloc(size); });
}

void* CMemoryManager::Realloc(void* block, std::size_t size)
{
    return block ? Retry(size, [block, size] { return RawRealloc(block, size); }) : Alloc(size);
}

void CMemoryManager::Free(void* block)
{
    if (!block)
        return;
    if (BlockHeader* header = HeaderOf(block); header->virtual_size != 0)
        VirtualFree(header);
    else
        std::free(header);
}

void* CMemoryManager::AlignedAlloc(std::size_t size, std::size_t alignment)
{
    // With both parts limited, the sum below cannot wrap; Alloc refuses one that is still too
    // large.
    if (!std::has_single_bit(alignment) || alignment > kMaxBlockSize || size > kMaxBlockSize)
        return nullptr;

    // The address of the whole block is kept just before the part that is handed out.
    alignment = std::max(alignment, sizeof(void*));
    auto* whole = static_cast<std::byte*>(Alloc(size + alignment));
    if (!whole)
        return nullptr;
    // With the block at 0x1010 and an alignment of 64, the remainder is 0x10 and the result
    // 0x1040. The step is never 0 and, as the block itself is aligned, leaves room for a pointer.
    std::byte* aligned = whole + alignment - reinterpret_cast<std::uintptr_t>(whole) % alignment;
    reinterpret_cast<void**>(aligned)[-1] = whole;
    return aligned;
}

void CMemoryManager::AlignedFree(void* block)
{
    if (block)
        Free(static_cast<void**>(block)[-1]);
}

void CMemoryManager::SetLowMemoryHandler(LowMemoryHandler handler, void* context)
{
    const std::lock_guard lock(handler_mutex_);
    handler_ = handler;
    context_ = context;
}

// The pair is copied under the lock but called outside it, so the handler may set another handler,
// or allocate, without a deadlock.
bool CMemoryManager::AskForMemory(int attempt, std::size_t size)
{
    std::unique_lock lock(handler_mutex_);
    const LowMemoryHandler handler = handler_;
    void* const context = context_;
    lock.unlock();
    return handler && handler(attempt, size, context);
}

bool CMemoryManager::AttachDibSection(ImageDesc& picture)
{
    // The handler's answer is ignored here. What it frees after the last try can still help the
    // virtual memory that CreateDibBitmap turns to next.
    for (int attempt = 1; attempt <= kDibSectionTries; ++attempt) {
        if (auto section = CreateDIBSection(*picture.header)) {
            picture.pixels = section->GetBits();
            picture.bitmap = section.release();
            return true;
        }
        AskForMemory(attempt, picture.header->size_image);
    }
    return false;
}

} // namespace orvane::foundation
