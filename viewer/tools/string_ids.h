/*
 * Names the numbers under which the texts of the picture tools are looked up. The numbers are
 * neither in order nor without gaps, so one can't be worked out from its neighbour.
 */
#pragma once

// The texts are in resources/strings/viewer_tools.txt.

namespace orvane::viewer {

inline constexpr int IDS_RESIZE_IMAGE = 2005;
inline constexpr int IDS_PERCENTAGE = 1174;
inline constexpr int IDS_PERCENT_MARK = 1175;
inline constexpr int IDS_HEIGHT = 1176;
inline constexpr int IDS_WIDTH = 1177;
inline constexpr int IDS_ORIGINAL_SIZE = 1169;
inline constexpr int IDS_NEW_SIZE = 1170;
inline constexpr int IDS_RESIZE_PORTRAIT = 1185;
inline constexpr int IDS_RESIZE_FOR_MMS = 1189;
// The viewer formats this text with the entry's name as its one argument.
inline constexpr int IDS_CANNOT_SAVE_COPY = 21004;
inline constexpr int IDS_CHOOSE_CONTACT = 21005;
inline constexpr int IDS_SET_TO_CONTACT = 1116;
inline constexpr int IDS_SET_AS_HOME_SCREEN = 1117;
inline constexpr int IDS_WALLPAPER_SET = 1296;
inline constexpr int IDS_WALLPAPER_NOT_SET = 1297;
inline constexpr int IDS_CONTACT_SAVED = 1355;
inline constexpr int IDS_CONTACT_NOT_SAVED = 1356;

} // namespace orvane::viewer
