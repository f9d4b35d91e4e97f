#pragma once

#include "platform/base/error_code.h"

#include <string_view>

namespace orvane::platform {

/// Loads a module and starts the service in it through the entry `std::uintptr_t <prefix>_Init()`, which
/// answers 0 when it fails. The module stays loaded from then on.
ErrorCode RegisterService(std::u16string_view prefix, std::u16string_view module_path);

} // namespace orvane::platform
