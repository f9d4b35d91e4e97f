#pragma once

#include "platform/window/window.h"

namespace orvane::foundation {

/// The system's document list, hidden; no window when it cannot be made.
platform::OwnedWindow CreateDocList(platform::WindowHandle parent);

/// Has the system beam one file, and says whether that has begun. The file may be deleted afterwards.
bool SendViaDocList(platform::WindowHandle parent, std::u16string_view path);

} // namespace orvane::foundation
