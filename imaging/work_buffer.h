#pragma once

#include "foundation/memory/mem_buffer.h"

namespace orvane::imaging {

/// Makes a work buffer hold at least `count` values, which are undefined afterwards. It only ever grows, so
/// that a run of like pictures allocates once. False when there is no memory.
template <typename T>
bool Reserve(foundation::MemBuffer<T>& buffer, std::size_t count)
{
    if (buffer.size() < count) {
        buffer = {};
        buffer = foundation::MemBuffer<T>(count);
    }
    return buffer.size() >= count;
}

} // namespace orvane::imaging
