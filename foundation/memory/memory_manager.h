#pragma once

#include "foundation/memory/allocator.h"

#include <mutex>

namespace orvane::foundation {

/// Blocks that take this much, or more, come from virtual memory: they count against the device's budget, and
/// freeing them leaves no holes in the heap.
inline constexpr std::size_t kLargeBlockSize = std::size_t{2} << 20;

/// One try for a block that `CMemoryManager::Free` takes back, without the low-memory handler.
void* RawAlloc(std::size_t size);

/// The built-in allocator. Any thread may use it, and any instance can free what another made.
class CMemoryManager : public CMemAllocator {
public:
    bool CreateDibBitmap(ImageDesc& picture, int width, int height, int bits_per_pixel,
                         const DibColors& colors = {}) override;
    void FreeDibBitmap(ImageDesc& picture) override;
    void* Alloc(std::size_t size) override;
    void* Realloc(void* block, std::size_t size) override;
    void Free(void* block) override;
    void* AlignedAlloc(std::size_t size, std::size_t alignment) override;
    void AlignedFree(void* block) override;
    void SetLowMemoryHandler(LowMemoryHandler handler, void* context) override;

private:
    template <typename Attempt>
    void* Retry(std::size_t size, Attempt attempt);
    bool AskForMemory(int attempt, std::size_t size);
    bool AttachDibSection(ImageDesc& picture);

    std::mutex handler_mutex_;
    LowMemoryHandler handler_ = nullptr;
    void* context_ = nullptr;
};

} // namespace orvane::foundation
