#pragma once

#include "imaging/effects/transition.h"

namespace orvane::catalog {
class CItem;
}

namespace orvane::viewer {

class CPictureWnd;

/// Opens the entry in the viewer, through the effect from what the screen shows now. The viewer's image
/// source has moved to it already. Without such an effect, or without memory for it, the picture just
/// appears.
void RunTransition(CPictureWnd& viewer, catalog::CItem* entry, imaging::TransitionEffect effect,
                   std::uint32_t duration_ms);

} // namespace orvane::viewer
