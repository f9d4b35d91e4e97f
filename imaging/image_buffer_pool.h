#pragma once

#include "foundation/containers/dyn_array.h"
#include "foundation/containers/mem_pool.h"
#include "imaging/image_buffer.h"

namespace orvane::imaging {

/// A pool that also keeps a list of picture buffers built in its memory.
class CImageBufferPool : public foundation::CMemPool {
public:
    /// Gets a buffer's user data just before the buffer is destroyed.
    using ReleaseCallback = void (*)(void* user_data);

    explicit CImageBufferPool(std::size_t block_size = kDefaultBlockSize,
                              ReleaseCallback on_release = nullptr)
        : CMemPool(block_size), on_release_(on_release)
    {
    }
    ~CImageBufferPool() override { RemoveAll(); }

    /// Appends an empty buffer; with `extra`, its user data points at so many zeroed bytes of the pool. Null
    /// when there is no memory.
    CImageBuffer* NewBuffer(std::size_t extra = 0);

    /// False for an index outside the list. The buffer's room in the pool stays taken.
    bool RemoveAt(int index);

    /// Destroys every buffer and resets the pool.
    void RemoveAll();

    int GetCount() const { return buffers_.GetCount(); }

    /// Null for an index outside the list.
    CImageBuffer* GetBuffer(int index) const
    {
        return buffers_.IsValidIndex(index) ? buffers_[index] : nullptr;
    }

    /// For walking and sorting the list.
    std::span<CImageBuffer*> GetBuffers() { return {buffers_.begin(), buffers_.end()}; }
    std::span<CImageBuffer* const> GetBuffers() const { return {buffers_.begin(), buffers_.end()}; }

private:
    void Destroy(CImageBuffer* buffer) const;

    ReleaseCallback on_release_;
    foundation::CPtrArray<CImageBuffer> buffers_;
};

} // namespace orvane::imaging
