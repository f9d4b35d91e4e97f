#pragma once

#include "foundation/memory/image_desc.h"

#include <span>

namespace orvane::foundation {

/// Frees what it can spare, more with each attempt (counted from 1), and says whether to try again. It runs
/// on whichever thread failed to allocate.
using LowMemoryHandler = bool (*)(int attempt, std::size_t bytes_wanted, void* context);

/// What a new picture needs beside its depth. Both parts are optional.
struct DibColors {
    std::span<const RgbQuad> palette; ///< At most 8 bits per pixel. Default: see `SetDefaultPalette`.
    ColorMasks masks;                 ///< 16 or 32 bits per pixel. Default: RGB565, or plain BGRA bytes.
};

/// The allocator of pictures and large work areas. Before it fails, it lets the low-memory handler make room.
///
/// Format modules link none of our libraries, so this is a pure interface; `GetAllocator` gives the
/// program's.
class CMemAllocator {
public:
    virtual ~CMemAllocator() = default;

    /// Fills an empty descriptor with a new, zeroed picture. Fails for a size that is empty or 2 GiB and
    /// more.
    virtual bool CreateDibBitmap(ImageDesc& picture, int width, int height, int bits_per_pixel,
                                 const DibColors& colors = {}) = 0;

    /// Empties the descriptor, apart from its state flags.
    virtual void FreeDibBitmap(ImageDesc& picture) = 0;

    /// Aligned for any type; null when there is no memory.
    virtual void* Alloc(std::size_t size) = 0;

    /// On failure the old block stays valid.
    virtual void* Realloc(void* block, std::size_t size) = 0;
    virtual void Free(void* block) = 0;

    /// The alignment is a power of two.
    virtual void* AlignedAlloc(std::size_t size, std::size_t alignment) = 0;
    virtual void AlignedFree(void* block) = 0;

    virtual void SetLowMemoryHandler(LowMemoryHandler handler, void* context) = 0;
};

/// The program's current allocator. There always is one.
CMemAllocator& GetAllocator();

/// Publishes another allocator, which must be able to free the blocks of the built-in one. Null goes back to
/// that.
void SetCurrentAllocator(CMemAllocator* allocator);

} // namespace orvane::foundation
