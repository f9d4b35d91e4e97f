#pragma once

#include "platform/base/error_code.h"

#include <string>

namespace orvane::platform {

/// The system's own sentence for an error; empty for a code that has none.
std::u16string GetSystemMessage(ErrorCode error);

} // namespace orvane::platform
