#pragma once

#include "platform/base/color.h"

#include <cstddef>

namespace orvane::imaging {

class CImageBuffer;

/// Whether `count` pixels, `step` pixels apart, are mostly black with hardly a bright one among them.
bool IsDarkLine(const Pixel565* first, int count, std::ptrdiff_t step);

/// Cuts the bars off a 16-bit picture that has them above and below, or left and right, equally much at both
/// ends. Other pictures are left alone.
void TrimBlackBorders(CImageBuffer& picture);

} // namespace orvane::imaging
