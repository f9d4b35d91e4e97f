/*
 * Scrolls content by moving the pixels already drawn and painting only what comes into view.
 * `SetContentSizeWithin` derives the limits, hands them to `kinetic_`, which holds the position,
 * and then attaches and places the bar from them. Each move through `MoveContent` ends in
 * `ScrollContent`, with a canvas when it can draw at once and without one when the view is only
 * invalidated. The bar is an ordinary child that `bar_` points to; it learns of movement through
 * `OnScrollPhase` and asks for it through `ScrollTo`.
 */
#include "skin/scroll/scroll_view.h"

#include "platform/graphics/blit.h"
#include "platform/window/paint.h"
#include "platform/window/window.h"
#include "skin/paint/canvas.h"
#include "skin/scroll/letter_bar.h"
#include "skin/scroll/scroller_style.h"
#include "skin/window/skin_window.h"

namespace orvane::skin {

using namespace platform;

namespace {

bool IsAnimationRunning()
{
    return GetInputFlags().Has(InputFlag::Animation);
}

} // namespace

CScrollView::CScrollView(const Rect& rect, int id, CControlStyle* style) : CControl(rect, id, style) {}

bool CScrollView::SetContentSize(Size size, std::optional<int> margin, std::optional<int> overscroll)
{
    return SetContentSizeWithin(rect_, size, margin, overscroll);
}

bool CScrollView::SetContentSizeWithin(const Rect& frame, Size size, std::optional<int> margin,
                                       std::optional<int> overscroll)
{
    // Cleared before the test, so that a control without a touch direction reports no axes; its
    // margin, content size and limits stay as they were.
    scrollable_axes_ = {};
    if (!flags_.HasAny(CTRLF_TOUCH_H | CTRLF_TOUCH_V))
        return false;
    margin_ = margin.value_or(margin_);
    content_size_ = size;

    // Content 1000 high in a view of 400 can scroll to 600; content that fits has a maximum of 0.
    ScrollLimits limits{.view = frame.Inflated(-margin_, -margin_)};
    if (HasFlag(CTRLF_TOUCH_H))
        limits.maximum.x = std::max(size.width - limits.view.Width(), 0);
    if (HasFlag(CTRLF_TOUCH_V))
        limits.maximum.y = std::max(size.height - limits.view.Height(), 0);
    // A view 400 high gets 360 pixels of slack by default, on all four sides. A negative
    // overscroll counts as 0.
    const int slack = std::max(overscroll.value_or(9 * limits.view.Height() / 10), 0);
    limits.rubber_band = Rect::OfSize(size).Inflated(slack, slack);
    // Must come before the bar is placed, which reads the inner rect and the maximum back from
    // `kinetic_`.
    kinetic_.SetLimits(limits);
    scrollable_axes_ = kBothAxes;

    if (!bar_ && limits.maximum.y != 0)
        AttachScrollBar();
    // Also for content that has come to fit, or the bar would keep the thumb of the longer content.
    PlaceScrollBar();
    return true;
}

std::unique_ptr<CScroller> CScrollView::CreateScrollBar(Axis axis)
{
    const bool letters = scroll_flags_.Has(SVF_LETTERBAR) && axis == Axis::Vertical;
    auto* style = dynamic_cast<CScrollerStyle*>(
        FindBarStyle(letters ? SkinElementType::LetterBar : SkinElementType::ScrollBar));
    // A skin without a fitting style leaves the view without a bar, so `bar_` can stay null even
    // for long content.
    if (!style)
        return nullptr;
    auto bar = letters ? std::make_unique<CLetterBar>(*this, axis) : std::make_unique<CScroller>(*this, axis);
    bar->SetStyle(style);
    return bar;
}

void CScrollView::AttachScrollBar()
{
    if (std::unique_ptr<CScroller> bar = CreateScrollBar(Axis::Vertical))
        bar_ = &AddChild(std::move(bar), Visible::No);
}

void CScrollView::PlaceScrollBar()
{
    if (!bar_)
        return;
    const Rect& inner = GetInnerRect();
    // For content 1000 high in an inner rect of 400 this is 600, which makes the range 1000 and
    // the page 400. Content that fits gives a range equal to the page.
    const int maximum = GetMaxScrollPosition().y;
    RefreshLetterBar();
    bar_->PlaceAlongEdge({rect_.left, inner.top, rect_.right, inner.bottom});
    // Where the content is: content laid out again keeps its place, and nothing else would move the thumb.
    bar_->SetScrollInfo(
        {.range = maximum + inner.Height(), .page = inner.Height(), .position = GetScrollPosition().y});
    // It stays, even for content that has come to fit: its thumb then fills the track.
    bar_->Show(true);
}

void CScrollView::RefreshLetterBar()
{
    // The letters are written straight into the bar's own table, and `Refresh` only takes their
    // number. A plain scroll bar fails the cast and is left alone.
    if (auto* bar = dynamic_cast<CLetterBar*>(bar_))
        bar->Refresh(GetLetters(*bar, bar->GetLetterTable()));
}

void CScrollView::ShowScrollBars(bool show, Axes movement)
{
    if (show && bar_)
        bar_->Show(movement.Has(Axis::Vertical));
}

void CScrollView::SetScrollFlags(ScrollFlags clear, ScrollFlags set, Redraw redraw)
{
    const ScrollFlags before = std::exchange(scroll_flags_, (scroll_flags_ | set).Without(clear));
    if (scroll_flags_ == before)
        return;
    // The two kinds of bar are different classes, so a change of this flag replaces the child.
    if (scroll_flags_.Has(SVF_LETTERBAR) != before.Has(SVF_LETTERBAR)) {
        if (bar_) {
            // The rect is read while the bar is still a child, and `bar_` is null before
            // `RemoveChild` runs, so nothing reached from there finds the old bar.
            Invalidate(bar_->GetRect());
            RemoveChild(*std::exchange(bar_, nullptr));
        }
        if (GetMaxScrollPosition().y != 0)
            AttachScrollBar();
        PlaceScrollBar();
    }
    if (redraw == Redraw::Yes)
        Invalidate();
}

void CScrollView::Layout(const Rect& parent_rect)
{
    CControl::Layout(parent_rect);
    if (GetStyle() && GetStyle()->GetType() == SkinElementType::Control) {
        const Rect bounds = GetChildrenBounds();
        content_size_ = {bounds.right, bounds.bottom};
    }
    // Runs even for an unchanged size, as the limits depend on `rect_`. The margin is kept, but an
    // overscroll given earlier is not stored and falls back to the default.
    SetContentSize(content_size_);
}

// `DrawScroll` uses the window and the canvas without a test and relies on this one.
bool CScrollView::CanDrawNow() const
{
    const CSkinWindow* window = GetWindow();
    return window && IsVisible() && IsWindowVisible(window->GetHandle()) && !window->IsBuildingTree() &&
           GetCurrentCanvas();
}

bool CScrollView::MoveContent(Point position, Redraw redraw)
{
    const bool draw = redraw == Redraw::Yes && CanDrawNow();
    // What waits to be repainted would be scrolled away from under its invalid rect.
    if (draw && position != GetScrollPosition() && !IsAnimationRunning())
        Update();
    // Taken before the position changes. Going from 100 to 130 gives -30: the content moves up by
    // 30 pixels.
    const Point delta = GetScrollPosition() - position;
    // The qualified name calls the base class's function directly, without dispatch to an override
    // in the adaptor.
    if (!kinetic_.CKineticScroller::SetPosition(position, redraw))
        return false;
    if (draw)
        DrawScroll(delta);
    else
        ScrollContent(nullptr, delta);
    return true;
}

void CScrollView::DrawScroll(Point delta)
{
    CCanvas& canvas = *GetCurrentCanvas();
    const WindowHandle window = GetWindow()->GetHandle();
    if (!canvas.BeginOnWindow(window, rect_)) {
        ScrollContent(nullptr, delta);
        return;
    }
    {
        const ClipScope within_view(canvas, rect_);
        canvas.GetDC().SetBkMode(BkMode::Transparent);
        ScrollContent(&canvas, delta);
    }
    // An animation shows each frame itself.
    if (!IsAnimationRunning() && IsDisplayed()) {
        WindowDC screen(window);
        canvas.BlitToWindow(screen);
    }
    canvas.End();
}

void CScrollView::ScrollContent(CCanvas* canvas, Point delta)
{
    if (!IsDisplayed())
        return;
    if (!canvas) {
        Invalidate();
        return;
    }
    // The children's pixels must be off the canvas before it is scrolled, or a copy of the bar
    // would move along with the content. They are painted again at the end, over the whole view.
    RestoreChildBackgrounds(*canvas);
    const Region uncovered = ScrollDC(canvas->GetDC(), delta, GetInnerRect());
    // `Paint` runs once for each strip, and with this set the base's `Paint` leaves out the
    // children, which would otherwise be drawn in the strips and then again below.
    painting_uncovered_ = true;
    for (const Rect& strip : uncovered.GetRects()) {
        const ClipScope within_strip(*canvas, strip);
        Paint(*canvas, strip);
    }
    painting_uncovered_ = false;
    PaintChildren(*canvas, rect_);
}

void CScrollView::Paint(CCanvas& canvas, const Rect& clip)
{
    if (!painting_uncovered_)
        PaintChildren(canvas, clip);
}

void CScrollView::PaintChildren(CCanvas& canvas, const Rect& clip)
{
    const ClipScope repainted(canvas, clip);
    CControl::PaintChildren(canvas, clip);
    // Comes after all children, so that what the bar shows outside its rect lies on top of them.
    if (bar_ && bar_->IsVisible())
        bar_->PaintOverhang(canvas);
}

void CScrollView::RestoreBackground(CCanvas& canvas)
{
    RestoreChildBackgrounds(canvas);
}

void CScrollView::RestoreChildBackgrounds(CCanvas& canvas)
{
    for (const std::unique_ptr<CControl>& child : GetChildren()) {
        if (child->IsVisible())
            child->RestoreBackground(canvas);
    }
}

bool CScrollView::OnScrollPhase(Point position, ScrollPhase phase)
{
    if (phase == ScrollPhase::DragStart)
        ShowScrollBars(true, kinetic_.GetMovingAxes());
    // Uses the position passed in, because `GetScrollPosition` may still answer the old one at
    // this point.
    if (bar_)
        bar_->SetPos(position.y);
    return true;
}

void CScrollView::SetAxisPosition(int value, Axis axis)
{
    kinetic_.CKineticScroller::SetAxisPosition(value, axis);
}

int CScrollView::GetMetric(ScrollMetric metric, int) const
{
    if (metric == ScrollMetric::PositionY)
        return GetScrollPosition().y;
    return metric == ScrollMetric::PositionX ? GetScrollPosition().x : 1;
}

std::size_t CScrollView::GetLetters(CScroller&, std::span<LetterEntry>)
{
    // A subclass with an alphabetical list overrides this; no letters leave a letter bar working
    // as a plain scroll bar.
    return 0;
}

void CScrollView::OnScrollBarEvent(CScroller&, const LetterEntry*, ScrollBarEvent event)
{
    // Movement still under way would carry the content off the place chosen on the bar.
    kinetic_.Stop();
    if (event == ScrollBarEvent::LetterChosen)
        Invalidate();
}

void CScrollView::ScrollTo(Point position)
{
    kinetic_.Stop();
    MoveContent(kinetic_.ClampToRange(position), Redraw::Yes);
}

Gestures CScrollView::OnPointer(GestureCode code, Point point, Point down)
{
    kinetic_.CKineticScroller::OnInput(code, point);
    if (code.phase == GesturePhase::Query) {
        kinetic_.Catch();
        // Vertical drags are claimed on top of whatever the base control answers.
        return CControl::OnPointer(code, point, down) | kVerticalDrags;
    }
    // A finger that caught a bounce and did not drag has left the content beyond its end.
    if (code.phase == GesturePhase::Release && !code.gestures.HasAny(kAllDrags))
        kinetic_.Settle();
    return {};
}

LResult CScrollView::OnMessage(MessageId message, WParam wparam, LParam lparam)
{
    // Timer messages end here and do not reach `CControl`.
    return message == WM_TIMER ? 1 : CControl::OnMessage(message, wparam, lparam);
}

} // namespace orvane::skin
