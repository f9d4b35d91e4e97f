#pragma once

#include "platform/base/color.h"
#include "platform/base/geometry.h"

#include <vector>

namespace orvane::skin {

class CCanvas;

/// The content beneath something that is drawn over it, so that the content can be scrolled without it.
class CBackdrop {
public:
    /// Brings the copy of `area` up to date within the canvas's clip. Beyond the clip the canvas has not been
    /// repainted, and still shows what lies on top.
    void Save(const CCanvas& canvas, const Rect& area);
    void Restore(CCanvas& canvas) const;
    void Clear() { *this = {}; }

private:
    std::size_t OffsetOf(Point point) const;

    Rect area_;
    std::vector<Pixel565> pixels_;
};

} // namespace orvane::skin
