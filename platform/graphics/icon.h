#pragma once

#include "platform/base/geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvane::platform {

/// Rows from the top, each pixel 0xAARRGGBB.
struct Icon {
    Size size;
    std::vector<std::uint32_t> pixels;
};

/// An icon of the program's resources, in the size that it is stored in: the desktop scales it.
std::optional<Icon> LoadIcon(int id);

} // namespace orvane::platform
