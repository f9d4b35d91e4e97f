#pragma once

#include "platform/graphics/device_context.h"

#include <span>

namespace orvane::platform {

/// Ignores the context's brush and raster operation.
void FillRect(DeviceContext& dc, const Rect& rect, Brush brush);
void InvertRect(DeviceContext& dc, const Rect& rect);

enum class GradientDirection { Vertical, Horizontal };

/// From the top or left to the bottom or right; dithered, so that 16-bit pixels show no bands.
void GradientFill(DeviceContext& dc, const Rect& rect, ColorRef from, ColorRef to,
                  GradientDirection direction);

// Shapes are outlined with the pen and filled with the brush. A pen of one pixel stays inside the rectangle;
// a wider one is centred on that outline. Curves and slanted lines are anti-aliased, except with `R2_NOT`.
void Rectangle(DeviceContext& dc, const Rect& rect);
void RoundRect(DeviceContext& dc, const Rect& rect, Size corner_ellipse);
void Ellipse(DeviceContext& dc, const Rect& rect);

/// With a pen of one pixel the last point is left out; wider pens have round ends and joins.
void Polyline(DeviceContext& dc, std::span<const Point> points);
void DrawLine(DeviceContext& dc, Point from, Point to);

} // namespace orvane::platform
