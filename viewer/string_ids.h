#pragma once

// The texts are in resources/strings/viewer.txt.

namespace orvane::viewer {

/// Also the id of the program's icon.
inline constexpr int IDS_APP_TITLE = 101;
inline constexpr int IDS_NO_GPS_POSITION = 1284;
inline constexpr int IDS_NOT_IMPLEMENTED = 1292;
inline constexpr int IDS_NO_MAP = 21020;
inline constexpr int IDS_CANNOT_SHOW = 21021;

// The titles in the slide show's menu
inline constexpr int IDS_SLIDE_SETTINGS = 1150;
inline constexpr int IDS_SLIDE_DIRECTION = 1228;
inline constexpr int IDS_SLIDE_EFFECT = 1232;
inline constexpr int IDS_EFFECT_FADES = 1237;
inline constexpr int IDS_EFFECT_SPECIALS = 1241;

} // namespace orvane::viewer
