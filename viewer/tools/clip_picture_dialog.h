#pragma once

#include "viewer/export/clip_result.h"

namespace orvane::viewer {

class IViewerHost;

// The controls of the clip dialog.
inline constexpr int IDC_CLIP_SAVE = 100;
inline constexpr int IDC_CLIP_LEFT = 101;
inline constexpr int IDC_CLIP_RIGHT = 102;
inline constexpr int IDC_CLIP_ZOOM = 103;
inline constexpr int IDC_CLIP_VIEW = 104;
inline constexpr int IDC_CLIP_TRANSPARENCY = 105;

/// Lets the user pan, zoom and turn the entry's picture under a frame of the target's shape and, where the
/// result offers it, choose its transparency. True when the user chose Save; then the result holds the clip.
bool RunClipPictureDlg(IViewerHost& host, int index, int title_id, ClipResult& result);

} // namespace orvane::viewer
