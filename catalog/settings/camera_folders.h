#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane::catalog {

/// Stores the folder, without a trailing backslash, as the camera folder of that index (from 0).
void SaveCameraFolder(std::u16string_view path, int index);

std::optional<std::u16string> GetStoredCameraFolder(int index);

/// The stored folder. Asking for the first while none is stored looks for the camera folders of the device
/// and its cards, and stores those that exist.
std::optional<std::u16string> GetCameraFolder(int index);

} // namespace orvane::catalog
