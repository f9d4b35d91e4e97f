#pragma once

#include "platform/base/color.h"
#include "platform/base/geometry.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace orvane::test {

struct PackageEntry {
    std::u16string name;
    std::string data;
};

/// The bytes of a skin package.
std::string MakePackage(std::vector<PackageEntry> entries);

/// The bytes of a BMP file of 8 bits per pixel. Without a palette, a pixel's value is its grey level.
std::string MakePaletteBitmap(Size size, const std::function<int(Point)>& pixel,
                              std::span<const ColorRef> palette = {});

} // namespace orvane::test
