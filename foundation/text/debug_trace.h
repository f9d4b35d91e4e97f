#pragma once

#include "platform/text/convert.h"
#include "platform/text/format.h"
#include "platform/text/trace.h"

namespace orvane::foundation {

/// Sends a line to the debugger. It costs next to nothing while the trace is off.
template <typename... Arguments>
void DebugTrace(std::u16string_view format, const Arguments&... arguments)
{
    constexpr std::size_t kMaxLength = 1023;
    if (platform::IsTraceEnabled())
        platform::OutputDebugString(platform::Truncate(platform::Format(format, arguments...), kMaxLength));
}

} // namespace orvane::foundation
