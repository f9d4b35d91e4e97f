#pragma once

#include "platform/base/flags.h"
#include "platform/base/geometry.h"

#include <cstdint>

namespace orvane::platform {
class DeviceContext;
}

// The eight squares around a selected note, by which it is resized.
namespace orvane::viewer {

enum class Edge : std::uint32_t { Left = 0x1, Bottom = 0x2, Right = 0x4, Top = 0x8 };
/// A handle is known by the edges that it moves.
using Edges = Flags<Edge>;

void DrawHandles(platform::DeviceContext& dc, const Rect& selection);
/// All that `DrawHandles` may draw on.
Rect GetHandlesBounds(const Rect& selection);
/// No edges when the point is on no handle.
Edges HitHandle(const Rect& selection, Point point);

/// The edges of the upright picture that a view, turned counter-clockwise, shows as these.
Edges TurnEdgesBack(Edges edges, int rotation);

/// Moves the edges. One that passes its opposite changes places with it, in `edges` too.
Rect DragEdges(Rect rect, Edges& edges, Point delta);

} // namespace orvane::viewer
