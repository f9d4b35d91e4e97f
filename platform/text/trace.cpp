/*
 * Sends debug text to standard error as UTF-8, if the environment asks for it.
 */
#include "platform/text/trace.h"

#include "platform/text/convert.h"

#include <cstdio>
#include <cstdlib>

namespace orvane::platform {

bool IsTraceEnabled()
{
    // Read once; later changes have no effect.
    static const bool enabled = std::getenv("ORVANE_TRACE") != nullptr;
    return enabled;
}

void OutputDebugString(std::u16string_view text)
{
    if (IsTraceEnabled())
        std::fputs(ToUtf8(text).c_str(), stderr);
}

} // namespace orvane::platform
