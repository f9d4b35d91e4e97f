#pragma once

#include "viewer/export/clip_result.h"

namespace orvane::viewer {

class IViewerHost;

/// Lets the user pan, zoom and turn the entry's picture under a frame of the target's shape and, where the
/// result offers it, choose its transparency. True when the user chose Save; then the result holds the clip.
bool RunClipPictureDlg(IViewerHost& host, int index, int title_id, ClipResult& result);

} // namespace orvane::viewer
