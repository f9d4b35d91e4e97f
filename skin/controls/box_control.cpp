/*
 * Keeps up to twelve pages of caption and text and shows one of them, painted by the style.
 * `MeasurePage` turns the present page into a content height when a touch flag is set, and `Paint`
 * goes by that height: zero means a fixed row, more means text that moves inside a frame that
 * stays. Taps near the ends and the left and right keys turn pages through `SelectPage`, while the
 * scroll view sees each gesture first.
 */
#include "skin/controls/box_control.h"

#include "platform/window/keys.h"
#include "platform/window/metrics.h"
#include "skin/paint/canvas.h"

#include <algorithm>

namespace orvane::skin {

using namespace platform;

namespace {

constexpr int kMarginUnits = 4;
constexpr int kOverscrollUnits = 100;
constexpr int kPlainArrowZoneUnits = 10;

} // namespace

CBoxCtrl::CBoxCtrl(const Rect& rect, int id, std::u16string_view caption,
                   std::optional<std::u16string_view> text, ControlFlags flags)
    : CScrollView(rect, id)
{
    // The flags go in before the page, because `SetPage` measures and `MeasurePage` looks at the
    // touch flags.
    flags_ = flags;
    SetPage(0, caption, text);
}

bool CBoxCtrl::SetPage(int index, std::u16string_view caption, std::optional<std::u16string_view> text)
{
    if (index < 0 || index >= kMaxPages)
        return false;
    pages_[index].caption = caption;
    pages_[index].text = text;
    MeasurePage();
    Invalidate();
    return true;
}

int CBoxCtrl::GetPageCount() const
{
    // With texts in pages 0, 1 and 3 the count is 2; with all twelve filled, the search stops at
    // the array's end and gives 12.
    return static_cast<int>(std::ranges::find_if(pages_, [](const Page& page) { return !page.text; }) -
                            pages_.begin());
}

bool CBoxCtrl::SelectPage(int index)
{
    if (index < 0 || index >= kMaxPages || !pages_[index].text)
        return false;
    current_ = index;
    GetKinetic().Stop();
    // Back to the top before measuring, so that the new page does not start at the old one's
    // offset.
    GetKinetic().AssumePosition({});
    MeasurePage();
    Invalidate();
    return true;
}

BoxRow CBoxCtrl::DescribeRow(const CBoxStyle& style) const
{
    const Page& page = pages_[current_];
    // The views point into `pages_`, so a row must not outlive a change to its page.
    return {.look = style.GetLook() | (flags_ & (CTRLF_FOCUSED | CTRLF_DISABLED)),
            .caption = page.caption,
            .text = page.text ? *page.text : std::u16string_view(),
            .page = current_,
            .page_count = GetPageCount()};
}

void CBoxCtrl::MeasurePage()
{
    const auto* style = GetStyleAs<CBoxStyle>();
    if (!style || !flags_.HasAny(CTRLF_TOUCH_H | CTRLF_TOUCH_V))
        return;
    const int margin = BorderUnits(kMarginUnits);
    DeviceContext dc;
    const int height = pages_[current_].text
                           ? style->MeasureContent(dc, rect_.Inflated(-margin, -margin), DescribeRow(*style))
                           : 0;
    SetContentSize({0, height}, margin, BorderUnits(kOverscrollUnits));
    // A shorter text can leave the old position beyond its end, so the position is brought back
    // into range.
    GetKinetic().AssumePosition(GetKinetic().ClampToRange(GetScrollPosition()));
}

void CBoxCtrl::Layout(const Rect& parent_rect)
{
    CScrollView::Layout(parent_rect);
    MeasurePage();
}

void CBoxCtrl::Paint(CCanvas& canvas, const Rect& clip)
{
    if (auto* style = GetStyleAs<CBoxStyle>()) {
        if (GetContentSize().height == 0)
            MeasurePage();
        const BoxRow row = DescribeRow(*style);
        style->DrawFrame(canvas, rect_, clip, row.look);
        if (GetContentSize().height == 0) {
            style->DrawContent(canvas, rect_, clip, row);
        } else {
            const Rect& inner = GetInnerRect();
            // With the inner rect's top at 10 and a scroll of 30 the content starts at -20, and
            // the clip cuts off what lies outside the inner rect.
            const Rect content =
                Rect::At(inner.TopLeft() - GetScrollPosition(), {inner.Width(), GetContentSize().height});
            style->DrawContent(canvas, content, clip.Intersection(inner), row);
        }
    }
    CScrollView::Paint(canvas, clip);
}

// The frame's corners do not move with the text, so the pixels cannot simply be shifted.
void CBoxCtrl::ScrollContent(CCanvas* canvas, Point)
{
    if (canvas && IsDisplayed()) {
        const ClipScope within_box(*canvas, rect_);
        // Painting from the root also renews what shows behind rounded corners, which `DrawFrame`
        // leaves unfilled.
        GetRoot().Paint(*canvas, rect_);
    } else {
        Invalidate();
    }
}

int CBoxCtrl::GetArrowAt(Point point) const
{
    const auto* style = GetStyleAs<CBoxStyle>();
    const int zone = style ? style->GetArrowZone() : BorderUnits(kPlainArrowZoneUnits);
    if (!rect_.Contains(point))
        return 0;
    if (point.x < rect_.left + zone)
        return -1;
    return point.x >= rect_.right - zone ? 1 : 0;
}

// A release within an arrow's zone tries to turn the page and is not passed on as a tap, even on
// the last page, where `SelectPage` refuses.
Gestures CBoxCtrl::OnPointer(GestureCode code, Point point, Point down)
{
    const Gestures wanted = CScrollView::OnPointer(code, point, down);
    if (code.phase == GesturePhase::Query)
        return wanted | Gesture::Tap;
    if (code.phase != GesturePhase::Release || code.gestures.HasAny(kAllDrags))
        return {};
    // The scroll view has had the gesture already; only the control's own notice of a tap is still due.
    if (const int step = GetArrowAt(point); step != 0)
        SelectPage(current_ + step);
    else if (code.gestures.Has(Gesture::Tap))
        CControl::OnPointer(code, point, down); // NOLINT(bugprone-parent-virtual-call)
    return {};
}

LResult CBoxCtrl::OnMessage(MessageId message, WParam wparam, LParam lparam)
{
    // Left on page 0 asks for page -1, which is refused; the key then gives 0 and does not go on
    // to the base.
    if (message == WM_KEYDOWN && (wparam == VK_LEFT || wparam == VK_RIGHT))
        return SelectPage(current_ + (wparam == VK_LEFT ? -1 : 1));
    return CScrollView::OnMessage(message, wparam, lparam);
}

} // namespace orvane::skin
