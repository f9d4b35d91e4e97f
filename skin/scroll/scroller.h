#pragma once

#include "skin/control/control.h"
#include "skin/scroll/axis.h"
#include "skin/scroll/backdrop.h"
#include "skin/scroll/scroll_bar_listener.h"

namespace orvane::skin {

class CScrollerStyle;

/// In content pixels.
struct ScrollInfo {
    int range = 0;
    int page = 0;
    int position = 0;
};

/// The thin bar that a scroll view lays over the edge of its content. It shows only a thumb, which the finger
/// can drag. The view owns it, and places it.
class CScroller : public CControl {
public:
    CScroller(IScrollBarListener& listener, Axis axis);

    /// Without a style, that of the skin's first "scrollbar" element.
    void SetStyle(CScrollerStyle* style);
    /// Along the right edge of the rect, or its bottom edge.
    virtual void PlaceAlongEdge(const Rect& rect);
    void SetScrollInfo(const ScrollInfo& info);
    /// Redraws nothing: the view paints its children as it scrolls.
    void SetPos(int position);
    const Rect& GetThumb() const { return thumb_; }

    /// Empty for a range below 1.
    static Rect GetThumbRect(const Rect& track, const ScrollInfo& info, Axis axis, int tracker_size);

    /// Paints what the bar shows outside its own rect, after the view's other children.
    virtual void PaintOverhang(CCanvas& canvas);

    void Layout(const Rect& parent_rect) override;
    void Paint(CCanvas& canvas, const Rect& clip) override;
    void SaveBackground(CCanvas& canvas) override;
    void RestoreBackground(CCanvas& canvas) override;
    Gestures OnPointer(GestureCode code, Point point, Point down) override;

protected:
    void UpdateThumb(Redraw redraw);

    IScrollBarListener& listener_;

private:
    int ToContentDistance(int pixels) const;
    void Grab(Point point);

    Axis axis_;
    ScrollInfo info_;
    Rect thumb_;
    CBackdrop backdrop_;
    /// The position that goes with the point where the finger took the bar.
    int grab_position_ = 0;
    int grab_y_ = 0;
};

/// The style of the global skin's first top-level element of a type, whatever its name; null when it has
/// none.
CControlStyle* FindBarStyle(SkinElementType type);

} // namespace orvane::skin
