#pragma once

#include <string_view>

namespace orvane::platform {

/// Whether `ORVANE_TRACE` is set. Ask before formatting a trace on a busy path.
bool IsTraceEnabled();

/// The debugger's output: standard error when the trace is enabled, else nowhere.
void OutputDebugString(std::u16string_view text);

} // namespace orvane::platform
