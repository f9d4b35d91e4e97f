#pragma once

#include "skin/control/control.h"
#include "skin/scroll/kinetic_adaptor.h"
#include "skin/scroll/scroll_bar_listener.h"

#include <optional>

namespace orvane::skin {

enum ScrollFlag : std::uint32_t {
    /// A list's rows take turns between two fills.
    SVF_STRIPES = 0x20,
    /// A list shows check boxes, and a tap toggles one.
    SVF_CHECKBOXES = 0x40,
    /// A letter bar stands in for the scroll bar.
    SVF_LETTERBAR = 0x10000000,
};
using ScrollFlags = Flags<ScrollFlag>;

/// The base of the controls whose content is larger than their rect. It keeps the position, lays a bar over
/// the content's right edge, and lets the finger drag and fling. A subclass paints its content moved by minus
/// `GetScrollPosition()`, and then calls this class's `Paint` for the bar.
class CScrollView : public CControl, public IScrollBarListener {
public:
    explicit CScrollView(const Rect& rect = {}, int id = 0, CControlStyle* style = nullptr);

    Point GetScrollPosition() const { return kinetic_.GetPosition(); }
    Point GetMaxScrollPosition() const { return kinetic_.GetLimits().maximum; }
    /// The control's rect without the margin, as of the last `SetContentSize`.
    const Rect& GetInnerRect() const { return kinetic_.GetLimits().view; }
    Size GetContentSize() const { return content_size_; }
    CKineticScroller& GetKinetic() { return kinetic_; }
    const CKineticScroller& GetKinetic() const { return kinetic_; }
    /// Null until the content first needs one.
    CScroller* GetScrollBar() const { return bar_; }
    /// Both after `SetContentSize`; a subclass may take one away.
    Axes GetScrollableAxes() const { return scrollable_axes_; }

    /// Without a margin the present one stays. The overscroll is how far a drag may pull the content beyond
    /// its ends, by default most of the view's height. False when the control takes no touch direction.
    bool SetContentSize(Size size, std::optional<int> margin = {}, std::optional<int> overscroll = {});

    ScrollFlags GetScrollFlags() const { return scroll_flags_; }
    /// Clearing wins over setting.
    virtual void SetScrollFlags(ScrollFlags clear, ScrollFlags set, Redraw redraw);

    /// With `Redraw::Yes` the screen follows at once; otherwise the view is invalidated. The position is not
    /// clamped. False when nothing changed.
    bool MoveContent(Point position, Redraw redraw);
    /// Stops any movement and shows the content from there, or from as near as it can rest.
    void ScrollTo(Point position) override;

    /// With `show`, the bar is shown for a vertical movement and hidden for another.
    void ShowScrollBars(bool show, Axes movement);
    void PlaceScrollBar();
    /// Asks `GetLetters` anew.
    void RefreshLetterBar();

    std::size_t GetLetters(CScroller& bar, std::span<LetterEntry> entries) override;
    void OnScrollBarEvent(CScroller& bar, const LetterEntry* letter, ScrollBarEvent event) override;

    void Layout(const Rect& parent_rect) override;
    void Paint(CCanvas& canvas, const Rect& clip) override;
    void PaintChildren(CCanvas& canvas, const Rect& clip) override;
    void RestoreBackground(CCanvas& canvas) override;
    Gestures OnPointer(GestureCode code, Point point, Point down) override;
    platform::LResult OnMessage(platform::MessageId message, platform::WParam wparam,
                                platform::LParam lparam) override;

protected:
    friend class CKineticAdaptor;

    /// `SetContentSize` for a view that takes up only `frame` of the control.
    bool SetContentSizeWithin(const Rect& frame, Size size, std::optional<int> margin = {},
                              std::optional<int> overscroll = {});
    void SetScrollableAxes(Axes axes) { scrollable_axes_ = axes; }
    void RestoreChildBackgrounds(CCanvas& canvas);

    /// Null for a view without a bar.
    virtual std::unique_ptr<CScroller> CreateScrollBar(Axis axis);
    /// The content has moved by `delta` on the screen. Without a canvas the view is only invalidated.
    virtual void ScrollContent(CCanvas* canvas, Point delta);
    /// Comes before the position is taken.
    virtual bool OnScrollPhase(Point position, ScrollPhase phase);
    virtual void SetAxisPosition(int value, Axis axis);
    virtual int GetMetric(ScrollMetric metric, int direction) const;

private:
    void AttachScrollBar();
    bool CanDrawNow() const;
    void DrawScroll(Point delta);

    CKineticAdaptor kinetic_{*this};
    /// One of the children.
    CScroller* bar_ = nullptr;
    Size content_size_;
    Axes scrollable_axes_;
    ScrollFlags scroll_flags_;
    int margin_ = 0;
    bool painting_uncovered_ = false;
};

} // namespace orvane::skin
