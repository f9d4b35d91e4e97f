#pragma once

#include "shell/string_ids.h"
#include "skin/settings/settings_dialog.h"
#include "viewer/command_ids.h"

// The id of a command that the user can choose is also the id of its text.

namespace orvane::browser {

// The controls of the main screen
inline constexpr int IDC_TITLEBAR = 1003;
inline constexpr int IDC_ICON = 1005;
inline constexpr int IDC_MENUBAR = 1006;
inline constexpr int IDC_PATH = 1007;
inline constexpr int IDC_ACTIONSBAR = 1012;
using skin::IDC_LIST;
using skin::IDC_TITLE;

// The bars
inline constexpr int CMD_ACTION = 1013;
inline constexpr int CMD_ACTIONS_CLOSE = 1014;
using viewer::CMD_CLOSE;
inline constexpr int CMD_HOME = 1104;
inline constexpr int CMD_ACTIONS = 1112;
inline constexpr int CMD_UP = 1118;
inline constexpr int CMD_BROWSE_DEVICE = 2002;
inline constexpr int CMD_BROWSE = 2007;
using viewer::CMD_MENU;
inline constexpr int CMD_CAMERA = 2009;

// The main menu
inline constexpr int CMD_ADD_FAVORITE = 1105;
using viewer::CMD_OPTIONS;
using viewer::CMD_SLIDESHOW;
inline constexpr int CMD_VIEW_DETAILS = 1216;
inline constexpr int CMD_VIEW_ICONS = 1217;
inline constexpr int CMD_CREATE_ALBUM = 1218;
inline constexpr int CMD_SORT = 1219;
inline constexpr int CMD_SORT_NAME = 1220;
inline constexpr int CMD_SORT_DATE = 1221;
inline constexpr int CMD_SORT_SIZE = 1222;
inline constexpr int CMD_DELETE_CACHE = 1250;
inline constexpr int CMD_SETTINGS = 1291;

// The menu of an entry
using viewer::CMD_SEND_TO;
inline constexpr int CMD_SEND_IRDA = 1108;
inline constexpr int CMD_SEND_BLUETOOTH = 1109;
inline constexpr int CMD_SEND_MMS = 1110;
inline constexpr int CMD_SEND_EMAIL = 1125;
inline constexpr int CMD_UPLOAD_TO = 1159;
inline constexpr int CMD_UPLOAD_FACEBOOK = 1111;
inline constexpr int CMD_UPLOAD_FLICKR = 1158;
using viewer::CMD_FILE;
inline constexpr int CMD_COPY_TO_FOLDER = 1119;
inline constexpr int CMD_MOVE_TO_FOLDER = 1120;
inline constexpr int CMD_RENAME = 1122;
inline constexpr int CMD_DELETE = shell::IDS_DELETE;
using viewer::CMD_SAVE;
inline constexpr int CMD_SAVE_AS = 1114;
inline constexpr int CMD_SET_TO_CONTACT = 1116;
inline constexpr int CMD_SET_AS_HOME_SCREEN = 1117;
inline constexpr int CMD_EDIT = 1289;
inline constexpr int CMD_RESET_ITEM = 1280;
inline constexpr int CMD_ADD_GPS_POSITION = 1285;
inline constexpr int CMD_EDIT_NOTES = 1286;
inline constexpr int CMD_LOCATE_ON_MAP = 1283;
inline constexpr int CMD_DELETE_FAVORITE = 2006;
using viewer::CMD_PROPERTIES;

// Posted by the loader's thread
inline constexpr int CMD_REFRESH_VISIBLE = 1015;
/// With the `ItemId` of the picture that was decoded.
inline constexpr int CMD_ITEM_LOADED = 19003;
/// With a percentage, or `kLoadEnded`.
inline constexpr int CMD_LOAD_PROGRESS = 19005;
inline constexpr int CMD_LOADER_PROGRESS = 19006;
/// With the `ItemId` of the folder.
inline constexpr int CMD_FOLDER_THUMB_READY = 19009;

/// Posted by the registry's thread when the settings file could not be written, with the `ErrorCode`.
inline constexpr int CMD_SETTINGS_NOT_KEPT = 19010;

/// The decode has failed or was broken off.
inline constexpr int kLoadEnded = -1;

/// These reach the browser whatever screen is shown.
constexpr bool IsBrowserCommand(int id)
{
    return id >= 19000 && id <= 19010;
}

} // namespace orvane::browser
