#pragma once

#include "platform/base/result.h"

#include <string>
#include <string_view>

// The device's camera is a desktop program, which is given the file to write as its last argument.
namespace orvane::platform {

bool HasCamera();

/// Takes a photo into a new file of the folder, or of My Documents when that is no folder, and answers its
/// path. Meanwhile the windows are painted and take no input. UI thread only.
Result<std::u16string> SHCameraCapture(std::u16string_view folder);

} // namespace orvane::platform
