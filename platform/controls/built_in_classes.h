#pragma once

#include "platform/window/window.h"

namespace orvane::platform {

/// The window classes that need no registering. A new native control adds its row here.
std::vector<WindowClass> GetBuiltInClasses();

} // namespace orvane::platform
