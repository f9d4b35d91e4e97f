#pragma once

#include "foundation/io/stream.h"
#include "foundation/memory/mem_buffer.h"
#include "imaging/formats/plugin_api.h"

#include <vector>

namespace orvane::pixfold {

using foundation::CStream;
using foundation::ImageDesc;
using foundation::RgbQuad;
using imaging::ImageLoadFlag;
using imaging::ImageLoadOptions;
using imaging::ImageResult;
using enum imaging::ImageResult;

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// The allocator that the program handed to the module.
foundation::CMemAllocator& Allocator();

bool IsAbortRequested();

/// A work area that counts against the program's picture memory. Anything whose size a file decides, beyond
/// one row, is one of these.
using WorkBuffer = foundation::MemBuffer<std::uint8_t>;

inline WorkBuffer MakeWorkBuffer(std::size_t size)
{
    return WorkBuffer(size, Allocator());
}

} // namespace orvane::pixfold
