#pragma once

#include "skin/control/control.h"

namespace orvane::viewer {

/// Stands in for a "control" and covers its share of it with the fill named "Bar".
class CProgressBar : public skin::CControl {
public:
    static constexpr int kRange = 100;

    void SetPos(int position);
    int GetPos() const { return position_; }
    void Paint(skin::CCanvas& canvas, const Rect& clip) override;

private:
    int position_ = 0;
};

} // namespace orvane::viewer
