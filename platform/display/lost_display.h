#pragma once

namespace orvane::platform {

/// Once the X server has gone, every further call to it fails, and Xlib's own way out runs the program's
/// destructors into calls that wait for it forever. This ends the program at once instead, with a line for
/// the user, a failure status and the settings' last changes written. For the X display only; the SDL display
/// calls it.
void EndProgramWhenX11DisplayIsLost();

} // namespace orvane::platform
