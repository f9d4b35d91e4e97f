/*
 * Gives the export code and its users their string resource numbers.
 */
#pragma once

namespace orvane::viewer {

inline constexpr int IDS_APP_TITLE = 101;
inline constexpr int IDS_RESIZE = 1257;
inline constexpr int IDS_RESIZING = 21000;
inline constexpr int IDS_USE_SMALLER_PICTURE = 21001;

} // namespace orvane::viewer
