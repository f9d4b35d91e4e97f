#pragma once

#include "skin/controls/drag_notification.h"
#include "skin/controls/image_control.h"

namespace orvane::skin {

/// Stands in for an "imgctrl" and turns a vertical drag into `DragNotification`s. The data of a move is how
/// far the stylus is below where it went down.
class CDragGrip : public CImgCtrl {
public:
    CDragGrip();

    void Paint(CCanvas& canvas, const Rect& clip) override;
    Gestures OnPointer(GestureCode code, Point point, Point down) override;

private:
    int last_y_ = 0;
};

} // namespace orvane::skin
