#pragma once

#include "platform/window/types.h"

namespace orvane::platform {

inline constexpr int GN_CONTEXTMENU = 1000;
inline constexpr std::uint32_t kTapAndHoldMs = 500;

/// Called on `WM_LBUTTONDOWN` with its point. Answers `GN_CONTEXTMENU` when the stylus stays there for
/// `kTapAndHoldMs` (at once for the right mouse button), and 0 as soon as it moves away or is lifted; those
/// messages stay queued.
int SHRecognizeGesture(WindowHandle window, Point point);

} // namespace orvane::platform
