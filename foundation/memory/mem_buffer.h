/*
 * Ties a block from a CMemAllocator to a scope: the constructor takes it, the destructor gives it
 * back, and a move passes it on by swapping. A failed allocation shows as a buffer that converts
 * to false and has size 0, so test it before indexing.
 */
#pragma once

#include "foundation/memory/allocator.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace orvane::foundation {

/// Owns an array of plain values from an allocator. It is empty when the memory could not be had.
template <typename T>
class MemBuffer {
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= alignof(std::max_align_t));

public:
    MemBuffer() = default;

    /// The values start out undefined.
    explicit MemBuffer(std::size_t count, CMemAllocator& allocator = GetAllocator()) : allocator_(&allocator)
    {
        // Keeps the product below from wrapping round to a small block; a larger count leaves the
        // buffer empty.
        if (count <= PTRDIFF_MAX / sizeof(T))
            data_ = static_cast<T*>(allocator.Alloc(count * sizeof(T)));
        size_ = data_ ? count : 0;
    }
    MemBuffer(MemBuffer&& other) noexcept { swap(other); }
    // The old block ends up in the parameter and is freed along with it.
    MemBuffer& operator=(MemBuffer other) noexcept
    {
        swap(other);
        return *this;
    }
    ~MemBuffer()
    {
        if (data_)
            allocator_->Free(data_);
    }

    explicit operator bool() const { return data_ != nullptr; }
    T* data() const { return data_; }
    std::size_t size() const { return size_; }
    T* begin() const { return data_; }
    T* end() const { return data_ + size_; }
    T& operator[](std::size_t index) const { return data_[index]; }
    std::span<T> Span() const { return {data_, size_}; }
    void Fill(const T& value) { std::fill(begin(), end(), value); }

private:
    void swap(MemBuffer& other) noexcept
    {
        std::swap(allocator_, other.allocator_);
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
    }

    // Kept with the block, because the current allocator may have changed by the time it is freed.
    CMemAllocator* allocator_ = nullptr;
    T* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace orvane::foundation
