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

/// Top-level elements of a description: `levels` templates of `width` controls each, every one of which takes
/// after the template before, and a "control" with those contents that takes after the last.
std::string MakeChainedTemplates(int levels, int width, std::string_view screen = "screen",
                                 std::string_view contents = {});

/// The same with templates that are `depth` controls deep, the innermost taking after the template before.
std::string MakeNestedTemplates(int levels, int depth);

} // namespace orvane::test
