#pragma once

#include "foundation/io/stream.h"

#include <optional>

namespace orvane::foundation {

/// The position that a seek aims at. Nothing when that lies before the start, or cannot be known.
inline std::optional<std::int64_t> GetSeekTarget(const CStream& stream, std::int64_t offset,
                                                 StreamOrigin origin)
{
    std::int64_t base = -1;
    if (origin == STREAM_SEEK_BEGIN)
        base = 0;
    else if (origin == STREAM_SEEK_CURRENT)
        base = stream.Tell();
    else if (origin == STREAM_SEEK_END)
        base = stream.GetSize();

    if (base < 0 || offset < -base || offset > INT64_MAX - base)
        return std::nullopt;
    return base + offset;
}

} // namespace orvane::foundation
