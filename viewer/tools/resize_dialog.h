#pragma once

#include "platform/base/geometry.h"
#include "viewer/export/resize_options.h"

namespace orvane::skin {
class CControl;
}

namespace orvane::viewer {

/// A size for a copy of a picture: as a share of the picture, and in pixels.
struct ResizeChoice {
    Size size;
    /// The new size over the picture's, at most 1.
    double ratio = 1.0;
};

/// The smallest copy of the picture, in its proportions, that covers the box on both sides, but never larger
/// than the picture. Without a known picture size the box itself.
ResizeChoice CoverBox(Size picture, Size box);

/// Asks for the size of a resized copy. The options are changed only when the user chooses Resize: then they
/// hold the mode, the new size and its percentage.
bool RunResizeDlg(skin::CControl* owner, ResizeOptions& options, Size picture);

} // namespace orvane::viewer
