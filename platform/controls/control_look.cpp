/*
 * Shared colour arithmetic and drawing for the native controls. Sizes mostly go through
 * BorderUnits, and colours through the system colour table. The helpers leave the pens, brushes
 * and text colours they select in the device context, so a caller must select its own after
 * calling them.
 */
#include "platform/controls/control_look.h"

#include "platform/graphics/drawing.h"
#include "platform/window/messages.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/window.h"

namespace orvane::platform {
namespace {

Size GetCornerEllipse()
{
    return {BorderUnits(8), BorderUnits(8)};
}

} // namespace

bool IsLight(ColorRef color)
{
    // The weights add up to 10, so white scores 2550 and the limit is about half. Pure green, at
    // 1530, is light; pure red, at 765, is dark.
    return RedOf(color) * 3 + GreenOf(color) * 6 + BlueOf(color) > 1280;
}

ColorRef Mix(ColorRef base, ColorRef tint, int percent)
{
    // Works on one channel and goes down as well as up: from 200 to 100 at 28 percent gives 172.
    const auto mix = [percent](int from, int to) { return from + (to - from) * percent / 100; };
    return Rgb(mix(RedOf(base), RedOf(tint)), mix(GreenOf(base), GreenOf(tint)),
               mix(BlueOf(base), BlueOf(tint)));
}

ColorRef GetSelectedRowColor(ColorRef background)
{
    return Mix(background, GetSysColor(COLOR_HIGHLIGHT), 28);
}

void FillSysColor(DeviceContext& dc, const Rect& rect, int color_index)
{
    FillRect(dc, rect, CreateSolidBrush(GetSysColor(color_index)));
}

void FillRounded(DeviceContext& dc, const Rect& rect, int color_index)
{
    // Without a pen the shape has no outline, only its fill.
    dc.SelectPen(kNullPen);
    dc.SelectBrush(CreateSolidBrush(GetSysColor(color_index)));
    RoundRect(dc, rect, GetCornerEllipse());
}

void DrawMark(DeviceContext& dc, Point center, std::initializer_list<Point> shape)
{
    std::vector<Point> points;
    for (const Point point : shape)
        points.push_back(center + Point{BorderUnits(point.x), BorderUnits(point.y)});
    Polyline(dc, points);
}

void DrawCheckMark(DeviceContext& dc, Point center)
{
    DrawMark(dc, center, {{-4, 0}, {-1, 3}, {4, -3}});
}

void PaintScrollThumb(DeviceContext& dc, const Rect& view, int content_height, int offset, ColorRef color)
{
    constexpr int kShortestUnits = 16;
    // 64 bits wide so that the products below do not overflow for long content.
    const std::int64_t height = view.Height();
    // Also keeps the divisor below above zero.
    if (content_height <= height)
        return;
    const int length =
        std::max(static_cast<int>(height * height / content_height), BorderUnits(kShortestUnits));
    // Spreads the scroll range over the room left by the thumb. A view of 200 over content of 800
    // has a thumb of 50, if that is not under the minimum; the last offset, 600, puts it at 150,
    // so it ends at the view's bottom.
    const int top = view.top + static_cast<int>((height - length) * offset / (content_height - height));
    FillRect(dc, Rect::At({view.right - BorderUnits(5), top}, {BorderUnits(3), length}),
             CreateSolidBrush(color));
}

void PaintStaticBackground(DeviceContext& dc, WindowHandle control)
{
    // Set before the parent is asked, so that the parent can replace it through the context it
    // receives.
    dc.SetTextColor(GetSysColor(COLOR_STATICTEXT));
    const LResult answer =
        SendMessage(GetParent(control), WM_CTLCOLORSTATIC, ToLParam(&dc), ToLParam(control));
    const ColorRef background = BrushFrom(answer).color.value_or(GetSysColor(COLOR_STATIC));
    FillRect(dc, GetClientRect(control), CreateSolidBrush(background));

    dc.SetBkMode(BkMode::Transparent);
    // A colour that was chosen for a light theme could not be read on ours.
    if (IsLight(dc.GetState().text_color) == IsLight(background))
        dc.SetTextColor(GetSysColor(IsLight(background) ? COLOR_STATIC : COLOR_STATICTEXT));
    // Comes last, so that grey wins over the parent's colour and the contrast correction.
    if (!IsWindowEnabled(control))
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
}

void PaintFocusRing(DeviceContext& dc, WindowHandle control)
{
    // The flag is read from the active window, not from the control.
    if (GetFocus() != control || !(GetWindowLong(GetActiveWindow(), GWL_EXSTYLE) & WS_EX_SHOWFOCUS))
        return;
    dc.SelectPen(CreatePen(1, GetSysColor(COLOR_WINDOWTEXT)));
    dc.SelectBrush(kNullBrush);
    RoundRect(dc, GetClientRect(control), GetCornerEllipse());
}

} // namespace orvane::platform
