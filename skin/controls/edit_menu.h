#pragma once

#include "platform/window/types.h"

namespace orvane::skin {

/// Offers undo and the clipboard commands at a point of a native edit window, and carries out the chosen one.
void RunEditMenu(platform::WindowHandle edit, Point point);

} // namespace orvane::skin
