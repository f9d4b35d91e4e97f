/*
 * Derives a list's default row and header heights from the system's small-icon width, adding one
 * border unit to a row and two to the header.
 */
#include "skin/list/list_geometry.h"

#include "platform/window/metrics.h"

namespace orvane::skin {

ListGeometry ListGeometry::Preset()
{
    const int icon = platform::GetSystemMetrics(platform::SM_CXSMICON);
    const int row = icon + platform::BorderUnits(1);
    return {
        .item = PositionSpec::FromPixels(0, 0, 0, row),
        .image = PositionSpec::FromPixels(1, 0, icon, row),
        .text = PositionSpec::FromPixels(1, 0, 0, row),
        .header_height = icon + platform::BorderUnits(2),
    };
}

} // namespace orvane::skin
