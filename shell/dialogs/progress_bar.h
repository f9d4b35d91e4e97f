#pragma once

#include "skin/control/control.h"

#include <cstdint>

namespace orvane::skin {
class CPenStyle;
}

namespace orvane::shell {

/// Takes the place of a "control" element. Its "fill" is the empty part, the one named "Progress" the done
/// part; a "pen" named "Border" frames it, and a "text" shows the percentage.
class CProgressCtrl : public skin::CControl {
public:
    std::int64_t GetPos() const { return position_; }
    std::int64_t GetRange() const { return range_; }

    /// A negative range keeps the present one.
    void SetPos(std::int64_t position, std::int64_t range);

    void Paint(skin::CCanvas& canvas, const Rect& clip) override;

private:
    const skin::CPenStyle* GetBorder() const;
    Rect GetTrack() const;
    /// The position as a share of `whole`.
    int Scale(int whole) const;
    void ShowPercentage();

    std::int64_t position_ = 0;
    std::int64_t range_ = 100;
};

} // namespace orvane::shell
