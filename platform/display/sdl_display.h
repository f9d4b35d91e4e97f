#pragma once

#include "platform/base/result.h"
#include "platform/display/display.h"

#include <memory>

namespace orvane::platform {

/// One resizable desktop window, which appears when it is first given pixels. The error is a line for the
/// user.
Result<std::unique_ptr<Display>, std::string> OpenSdlDisplay(Size size);

} // namespace orvane::platform
