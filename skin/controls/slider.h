#pragma once

#include "skin/control/control.h"
#include "skin/controls/drag_notification.h"
#include "skin/style/control_style.h"

namespace orvane::skin {

/// The "slider" element.
class CSliderStyle : public CControlStyle {
public:
    CImageStyle* GetTrack() const { return GetImageStyle(); }
    CImageStyle* GetThumb() const { return GetImageStyle("Slider"); }
};

/// A horizontal track with a thumb. It sends a `DragNotification` with the position as the data.
class CSlider : public CControl {
public:
    explicit CSlider(const Rect& rect = {}, int id = 0);
    ~CSlider() override;

    /// 0 to 100 at first. The position moves into the range.
    void SetRange(int minimum, int maximum);
    int GetPos() const { return position_; }
    /// Clamps it, and sends nothing.
    void SetPos(int position);
    Rect GetThumbRect() const;

    void Paint(CCanvas& canvas, const Rect& clip) override;
    Gestures OnPointer(GestureCode code, Point point, Point down) override;

private:
    int GetThumbWidth() const;
    int GetTrackLength() const;
    int GetPositionAt(int x) const;

    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
    bool dragged_ = false;
};

} // namespace orvane::skin
