#pragma once

#include "platform/base/color.h"
#include "skin/style/control_style.h"

namespace orvane::skin {

/// The "imageview" element. Its tracker is a frame to which the picture is fitted, with a shade around it.
class CImageViewStyle : public CControlStyle {
public:
    void CopyFrom(const CSkinStyle& source) override;
    bool SetAttribute(std::string_view name, std::string_view value) override;

    /// Empty without a tracker.
    Rect GetTrackerRect(const Rect& control) const { return RectFromSpec(tracker_, control); }
    std::optional<ColorRef> GetTrackerColor() const { return tracker_color_; }
    /// How many 256ths of the picture show through the shade.
    int GetOpacity() const { return opacity_; }
    void SetOpacity(int opacity) { opacity_ = opacity; }

private:
    PositionSpec tracker_;
    std::optional<ColorRef> tracker_color_;
    int opacity_ = 127;
};

} // namespace orvane::skin
