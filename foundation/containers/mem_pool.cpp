/*
 * Hands out memory by moving an offset through large blocks, and frees it all together in `Reset`.
 * The blocks form a list from the newest back; `current_` is the newest, and `used_` is the offset
 * in it. Room left in older blocks is not used again.
 */
#include "foundation/containers/mem_pool.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace orvane::foundation {

/// Stands in front of the bytes that it hands out.
struct alignas(std::max_align_t) CMemPool::Block {
    Block* previous;
    std::size_t size;

    // The alignment of `Block` makes its size a multiple of it, so the bytes behind it start
    // equally aligned.
    std::byte* Bytes() { return reinterpret_cast<std::byte*>(this + 1); }
};

namespace {

template <typename Char>
Char* CopyInto(CMemPool& pool, std::basic_string_view<Char> text)
{
    auto* copy = static_cast<Char*>(pool.Alloc((text.size() + 1) * sizeof(Char)));
    if (copy)
        *std::copy(text.begin(), text.end(), copy) = 0;
    return copy;
}

} // namespace

void CMemPool::Reset()
{
    // `previous` is read before the block that holds it is freed.
    while (current_)
        std::free(std::exchange(current_, current_->previous));
    total_bytes_ = 0;
    used_ = 0;
}

void* CMemPool::Alloc(std::size_t size, std::size_t alignment)
{
    // Keeps the header plus a huge size from wrapping round.
    if (size > PTRDIFF_MAX - sizeof(Block))
        return nullptr;

    alignment = std::max(alignment, kMinAlignment);
    // Rounds up to the alignment: 13 used bytes and an alignment of 8 give 20 / 8 * 8 = 16.
    std::size_t offset = (used_ + alignment - 1) / alignment * alignment;
    if (!current_ || offset + size >= current_->size) {
        // A request above the usual block size gets a block of its own size.
        if (!StartBlock(std::max(size, block_size_)))
            return nullptr;
        offset = 0;
    }
    used_ = offset + size;
    return current_->Bytes() + offset;
}

void* CMemPool::AllocZero(std::size_t size, std::size_t alignment)
{
    void* bytes = Alloc(size, alignment);
    return bytes ? std::memset(bytes, 0, size) : nullptr;
}

char16_t* CMemPool::StrDup(std::u16string_view text)
{
    return CopyInto(*this, text);
}

char* CMemPool::StrDup(std::string_view text)
{
    return CopyInto(*this, text);
}

bool CMemPool::StartBlock(std::size_t size)
{
    // A failure here leaves the list and all earlier allocations untouched.
    void* room = std::malloc(sizeof(Block) + size);
    if (!room)
        return false;
    current_ = new (room) Block{current_, size};
    total_bytes_ += size;
    return true;
}

} // namespace orvane::foundation
