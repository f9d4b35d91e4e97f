#pragma once

namespace orvane::imaging {

/// Raises or clears the program-wide flag that stops running decodes and transforms, from any thread.
/// Returns what it was.
bool SetImageAbort(bool abort);
bool IsImageAbort();

} // namespace orvane::imaging
