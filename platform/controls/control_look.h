#pragma once

#include "platform/graphics/device_context.h"
#include "platform/window/types.h"

// What the native controls share of the default skin's look.
namespace orvane::platform {

bool IsLight(ColorRef color);
ColorRef Mix(ColorRef base, ColorRef tint, int percent);

/// Only a tint of the highlight colour, so that a row's icon and text can stay as they are.
ColorRef GetSelectedRowColor(ColorRef background);

void FillSysColor(DeviceContext& dc, const Rect& rect, int color_index);
void FillRounded(DeviceContext& dc, const Rect& rect, int color_index);

/// With the context's pen; the shape is in border units around the centre.
void DrawMark(DeviceContext& dc, Point center, std::initializer_list<Point> shape);
void DrawCheckMark(DeviceContext& dc, Point center);

/// A thin bar at the right edge of the view, unless all of the content shows.
void PaintScrollThumb(DeviceContext& dc, const Rect& view, int content_height, int offset, ColorRef color);

/// Fills a control with the background that its parent gives in `WM_CTLCOLORSTATIC`, and leaves the context
/// ready for its text.
void PaintStaticBackground(DeviceContext& dc, WindowHandle control);

/// Outlines the control if it has the focus and the user steers with the keys.
void PaintFocusRing(DeviceContext& dc, WindowHandle control);

} // namespace orvane::platform
