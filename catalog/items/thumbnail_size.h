#pragma once

#include "catalog/settings/browser_settings.h"
#include "platform/base/geometry.h"

namespace orvane::catalog {

/// Whether cutting the picture to cover a square would leave out most of it.
bool IsPanorama(Size size);

/// The size that a decoded picture is to have in a cell: it covers the cell, or fits into it when the user
/// wants that or when covering would cut off most of it.
Size GetThumbnailSize(Size picture, Size box, BrowserFlags flags);

} // namespace orvane::catalog
