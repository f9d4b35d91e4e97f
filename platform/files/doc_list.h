#pragma once

#include "platform/window/types.h"

namespace orvane::platform {

/// Hands the file whose device path (zero-terminated) is in `lparam` to the desktop's "Beam" program. The
/// answer is 1 when that has started, else 0. The file may be deleted as soon as the message returns.
inline constexpr MessageId DLM_SENDIR = 1641;

/// The system's document list, as a hidden child window: all that we ask of it is to beam a file.
WindowHandle DocList_Create(WindowHandle parent);

} // namespace orvane::platform
