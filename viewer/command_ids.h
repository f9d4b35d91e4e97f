#pragma once

// The id of a command that the user can choose is also the id of its text, in resources/strings/viewer.txt.

namespace orvane::viewer {

inline constexpr int IDC_VIEWER = 19002;
/// The code with which `IDC_VIEWER` is told to show an entry. The data is its `ItemId`.
inline constexpr int VN_SHOWITEM = 100;

// The panes
inline constexpr int IDC_PANE_NOTES = 19050;
inline constexpr int IDC_PANE_EDIT = 19051;
inline constexpr int IDC_PANE_SLIDESHOW = 19052;
inline constexpr int IDC_EDIT_CONTRAST = 19053;
inline constexpr int IDC_EDIT_DRAWING = 19054;
inline constexpr int IDC_EDIT_NOTES = 19055;
inline constexpr int IDC_PANE_TOOLS = 19057;
inline constexpr int IDC_PANE_ONOPEN = 19058;
inline constexpr int IDC_PANE_PAGES = 19059;

// The controls
inline constexpr int IDC_SLIDE_PLAY = 1223;
inline constexpr int IDC_ROTATE_LEFT = 10001;
inline constexpr int IDC_ROTATE_RIGHT = 10002;
inline constexpr int IDC_SLIDE_PREV = 10003;
inline constexpr int IDC_SLIDE_NEXT = 10004;
inline constexpr int IDC_IMAGE_VIEW = 10006;
inline constexpr int IDC_ZOOM = 10007;
inline constexpr int IDC_PROGRESS = 10008;
inline constexpr int IDC_EDIT = 10013;
inline constexpr int IDC_IMG_NOTES = 10015;
inline constexpr int IDC_EDIT_MENUBAR = 10016;
inline constexpr int IDC_EDIT_DONE = 10017;
inline constexpr int IDC_GAMMA = 10020;
inline constexpr int IDC_CONTRAST = 10021;
inline constexpr int IDC_BRIGHTNESS = 10022;
inline constexpr int IDC_GAMMA_VALUE = 10024;
inline constexpr int IDC_CONTRAST_VALUE = 10025;
inline constexpr int IDC_BRIGHTNESS_VALUE = 10026;
inline constexpr int IDC_SLIDE_CLOSE = 10032;
inline constexpr int IDC_SLIDE_OPTIONS = 10033;
inline constexpr int IDC_BACK = 10034;
inline constexpr int IDC_PREV_PAGE = 10035;
inline constexpr int IDC_NEXT_PAGE = 10036;
inline constexpr int IDC_PAGE_INFO = 10037;
inline constexpr int IDC_ZOOM_INFO = 10038;
inline constexpr int IDC_DRAWING_MENUBAR = 10039;

/// Asked of the open edit pane; true agrees.
inline constexpr int CMD_MAY_CLOSE = 16;
inline constexpr int CMD_WEBPICTURE_DONE = 1000;
inline constexpr int CMD_PREV_PICTURE = 10030;
inline constexpr int CMD_NEXT_PICTURE = 10031;

// Shared with the browser
inline constexpr int CMD_CLOSE = 1102;
inline constexpr int CMD_OPTIONS = 1106;
inline constexpr int CMD_SEND_TO = 1107;
inline constexpr int CMD_SLIDESHOW = 1127;
inline constexpr int CMD_RESIZE_IMAGE = 1165;
inline constexpr int CMD_SAVE = 1360;
inline constexpr int CMD_MENU = 2008;
inline constexpr int CMD_PROPERTIES = 4350;
inline constexpr int CMD_FILE = 4393;

// Posted to the browser
inline constexpr int CMD_LEAVE_VIEWER = 19004;
inline constexpr int CMD_START_SLIDESHOW = 19007;
inline constexpr int CMD_STOP_SLIDESHOW = 19008;

inline constexpr int TIMER_SLIDESHOW = 77;
inline constexpr int TIMER_WEBPICTURE = 136;
inline constexpr int TIMER_PANE_AUTOHIDE = 19057;

} // namespace orvane::viewer
