/*
 * Builds picture buffers and their user data in the pool's memory and lists them, so a buffer is
 * ended by an explicit destructor call and its memory comes back only when the whole pool is
 * reset.
 */
#include "imaging/image_buffer_pool.h"

#include <cstddef>
#include <memory>

namespace orvane::imaging {

CImageBuffer* CImageBufferPool::NewBuffer(std::size_t extra)
{
    void* const user_data = extra > 0 ? AllocZero(extra, alignof(std::max_align_t)) : nullptr;
    CImageBuffer* const buffer = extra == 0 || user_data ? New<CImageBuffer>() : nullptr;
    if (!buffer)
        return nullptr;
    if (!buffers_.Add(buffer)) {
        std::destroy_at(buffer);
        return nullptr;
    }
    buffer->SetUserData(user_data);
    return buffer;
}

bool CImageBufferPool::RemoveAt(int index)
{
    Destroy(GetBuffer(index));
    return buffers_.RemoveAt(index);
}

void CImageBufferPool::RemoveAll()
{
    for (CImageBuffer* buffer : buffers_)
        Destroy(buffer);
    buffers_.RemoveAll();
    // Comes last, because the buffers destroyed above live in the memory that this gives up.
    Reset();
}

void CImageBufferPool::Destroy(CImageBuffer* buffer) const
{
    if (!buffer)
        return;
    if (on_release_)
        on_release_(buffer->GetUserData());
    std::destroy_at(buffer);
}

} // namespace orvane::imaging
