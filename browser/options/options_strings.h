/*
 * Gives names to the text numbers that the options dialog passes on as plain ints, so the compiler
 * cannot catch a label used where a second line is meant.
 */
#pragma once

// The texts of Options & Settings, in resources/strings/options.txt. A few ids have no text: those rows have
// one line only.

namespace orvane::browser::options_text {

inline constexpr int IDS_OPTIONS_TITLE = 1129;
inline constexpr int IDS_CLOSE = 4485;
inline constexpr int IDS_GENERAL_SETTINGS = 1298;
inline constexpr int IDS_GENERAL_SETTINGS_INFO = 1299;
inline constexpr int IDS_THUMBNAILS = 1300;
inline constexpr int IDS_THUMBNAILS_INFO = 1301;
inline constexpr int IDS_IMAGE_LOADING = 1302;
inline constexpr int IDS_IMAGE_LOADING_INFO = 1303;
inline constexpr int IDS_VIEWER_SETTINGS = 1140;
inline constexpr int IDS_VIEWER_SETTINGS_INFO = 1141;
inline constexpr int IDS_FILE_SETTINGS = 1306;
inline constexpr int IDS_FILE_SETTINGS_INFO = 1307;
inline constexpr int IDS_FILE_ASSOCIATIONS = 1154;
inline constexpr int IDS_FILE_ASSOCIATIONS_INFO = 1155;
// The list follows the pages and their rows, not the numbers. An _INFO id is the second line of
// the row with the same name; here it is the label plus one, 1320 and 1321, but that is no rule to
// compute with.
inline constexpr int IDS_SLIDESHOW_FOR_ALBUMS = 1320;
inline constexpr int IDS_SLIDESHOW_FOR_ALBUMS_INFO = 1321;
inline constexpr int IDS_CLOSE_VIEWER_AFTER = 1322;
inline constexpr int IDS_CLOSE_VIEWER_AFTER_INFO = 1323;
inline constexpr int IDS_SHOW_HIDDEN = 1326;
inline constexpr int IDS_SHOW_HIDDEN_INFO = 1327;
inline constexpr int IDS_USE_GSENSOR = 1361;
inline constexpr int IDS_USE_GSENSOR_INFO = 1362;
inline constexpr int IDS_DONT_CUT_THUMBNAILS = 1324;
inline constexpr int IDS_DONT_CUT_THUMBNAILS_INFO = 1325;
inline constexpr int IDS_ENLARGE_THUMBNAILS = 1328;
inline constexpr int IDS_REMOVE_BLACK_BORDER = 1330;
inline constexpr int IDS_REMOVE_BLACK_BORDER_INFO = 1331;
inline constexpr int IDS_LOAD_FULL_IMAGE = 1332;
inline constexpr int IDS_LOAD_FULL_IMAGE_INFO = 1333;
inline constexpr int IDS_DITHER = 1334;
inline constexpr int IDS_DITHER_INFO = 1335;
inline constexpr int IDS_DONT_REDUCE_FAXES = 1336;
inline constexpr int IDS_DONT_REDUCE_FAXES_INFO = 1337;
// Neither this row nor the rotation row has an _INFO id: GetZoomText and GetRotationText pick
// their second lines from the present setting.
inline constexpr int IDS_DEFAULT_ZOOM = 1338;
inline constexpr int IDS_DEFAULT_ROTATION = 1339;
inline constexpr int IDS_BEST_QUALITY_SHRINK = 1340;
inline constexpr int IDS_ENLARGE_IMAGES = 1342;
inline constexpr int IDS_ENLARGE_IMAGES_INFO = 1343;
inline constexpr int IDS_ZOOM_FIT = 1344;
// The three zoom _INFO texts serve twice: on the zoom page, and under Default zoom for the mode in
// use.
inline constexpr int IDS_ZOOM_FIT_INFO = 1345;
inline constexpr int IDS_ZOOM_FILL = 1346;
inline constexpr int IDS_ZOOM_FILL_INFO = 1347;
inline constexpr int IDS_ZOOM_ACTUAL = 1348;
inline constexpr int IDS_ZOOM_ACTUAL_INFO = 1349;
// The rotation labels double as the second line of the Default rotation row.
inline constexpr int IDS_ROTATE_NEVER = 1350;
inline constexpr int IDS_AUTO_LANDSCAPE_LEFT = 1351;
inline constexpr int IDS_AUTO_LANDSCAPE_RIGHT = 1352;
inline constexpr int IDS_LANDSCAPE_LEFT = 1353;
inline constexpr int IDS_LANDSCAPE_RIGHT = 1354;
// Here the second lines lie four above their labels: 1313 goes with 1317, 1314 with 1318 and 1315
// with 1319.
inline constexpr int IDS_CONFIRM_OVERWRITE = 1313;
inline constexpr int IDS_CONFIRM_DELETE = 1314;
inline constexpr int IDS_CONFIRM_READ_ONLY = 1315;
inline constexpr int IDS_CONFIRM_OVERWRITE_INFO = 1317;
inline constexpr int IDS_CONFIRM_DELETE_INFO = 1318;
inline constexpr int IDS_CONFIRM_READ_ONLY_INFO = 1319;

// Second lines that have no text of their own, so that their rows show one line; a language may give them
// one.
inline constexpr int kEnlargeThumbnailsInfo = 1329;
// Goes with IDS_BEST_QUALITY_SHRINK, 1340.
inline constexpr int kBestQualityShrinkInfo = 1341;

} // namespace orvane::browser::options_text
