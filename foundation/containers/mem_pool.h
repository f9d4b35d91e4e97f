#pragma once

#include <cstddef>
#include <new>
#include <string_view>
#include <utility>

namespace orvane::foundation {

/// Hands out memory by bumping an offset, and frees it all at once. It runs no destructors. Every call that
/// allocates returns null when there is no memory.
class CMemPool {
public:
    static constexpr std::size_t kDefaultBlockSize = 4096;
    static constexpr std::size_t kMinAlignment = 4;

    explicit CMemPool(std::size_t block_size = kDefaultBlockSize) : block_size_(block_size) {}
    CMemPool(const CMemPool&) = delete;
    CMemPool& operator=(const CMemPool&) = delete;
    virtual ~CMemPool() { Reset(); }

    void Reset();

    /// The default alignment suits bytes and text; `New` aligns for an object.
    void* Alloc(std::size_t size, std::size_t alignment = kMinAlignment);
    void* AllocZero(std::size_t size, std::size_t alignment = kMinAlignment);

    template <typename T, typename... Arguments>
    T* New(Arguments&&... arguments)
    {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        void* room = Alloc(sizeof(T), alignof(T));
        return room ? new (room) T(std::forward<Arguments>(arguments)...) : nullptr;
    }

    /// A copy with a terminator.
    char16_t* StrDup(std::u16string_view text);
    char* StrDup(std::string_view text);

    /// The sizes of all blocks together.
    std::size_t GetTotalBytes() const { return total_bytes_; }

private:
    struct Block;

    bool StartBlock(std::size_t size);

    std::size_t block_size_;
    std::size_t total_bytes_ = 0;
    Block* current_ = nullptr;
    std::size_t used_ = 0;
};

} // namespace orvane::foundation
